// The desktop's picture: the game draws into one 320 x 240, 16-bit surface,
// and this shows it in a window, or on the whole screen, enlarged by a whole
// number with square pixels.
//
// A window is titled "Tarvolin" and carries the game's icon; full screen
// keeps the desktop's own resolution (no mode change), centres the largest
// picture that fits and keeps black around it. The mouse pointer shows over
// either until the game hides it (ShowPointer). Switching between the two keeps the game's surface, and so
// everything drawn and loaded for it.
//
// The window opens at the desktop's own pixel format, so that SDL has nothing
// to convert when it hands the pixels to the display: the enlargement writes
// each game pixel in the display's format (ColourTable), or copies it as it
// is where the display is 16-bit like the game.
#pragma once

#include "ColourTable.h"

#include <SDL.h>

class DesktopWindow {
public:
    DesktopWindow();
    ~DesktopWindow();

    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Takes the desktop's size and depth from SDL's video information; call
    // it after SDL's video has started and before the first Open. A size SDL
    // does not know reads as 0 x 0, and then every window factor is taken as
    // it comes.
    void MeasureDesktop();
    // Takes the desktop's size as given (0 x 0 for unknown), and the largest
    // window factor that fits it.
    void SetDesktopSize(int width, int height);
    // Takes the desktop's bits a pixel as given: 15, 16, 24 and 32 open the
    // display at that depth; any other (a palette, or unknown) at the game's
    // 16 bits, which SDL then converts.
    void SetDesktopDepth(int bits);
    int DesktopWidth() const { return desktopWidth; }
    int DesktopHeight() const { return desktopHeight; }

    // The window's factor asked for on the command line (1 to 8), or an error
    // text when it does not fit the desktop with room for the window frame.
    // 0 asks for the largest that fits.
    const char* ChooseWindowFactor(int factor);

    // Opens the window or the full screen; false with SDL's error text set
    // when the video mode cannot be had, and then no display is left
    // (SDL has closed the one before).
    bool Open(bool fullScreen);
    // Switches between window and full screen; on failure the old mode is
    // set again. False when the switch failed; if the old mode could not be
    // had again either, Display() is null and nothing is shown any more.
    bool Toggle();
    // Shows the game's picture: enlarges it onto the display and updates it.
    void Present();

    // The surface the game draws into.
    SDL_Surface* Picture() const { return picture; }
    // The window's or full screen's surface; null when none is open.
    SDL_Surface* Display() const { return display; }
    bool FullScreen() const { return fullScreen; }
    int WindowFactor() const { return windowFactor; }
    // The factor in use now, and where the picture's top left corner lies.
    int Factor() const { return factor; }
    int OriginX() const { return originX; }
    int OriginY() const { return originY; }
    // The game's x for a display x: the picture column under it, kept within
    // the picture.
    int PictureX(int displayX) const;
    // The game's y for a display y, kept within the picture likewise.
    int PictureY(int displayY) const;
    // Shows or hides the mouse pointer, now and after every switch.
    void ShowPointer(bool shown);

private:
    void SetIcon();

    SDL_Surface* picture = nullptr; // owned
    SDL_Surface* display = nullptr; // SDL's
    // The display pixel of each of the picture's colours; unused when the
    // display's format is the picture's.
    ColourTable colours;
    bool sameFormat = true;
    int desktopWidth = 0;
    int desktopHeight = 0;
    int depth = ColourTable::PictureDepth;
    int windowFactor = 1;
    bool fullScreen = false;
    bool iconSet = false;
    bool pointerShown = true;
    int factor = 1;
    int originX = 0;
    int originY = 0;
};
