/*
 * Owns the surface the game draws into and shows it on SDL's display surface, enlarged by a
 * whole-number factor. MeasureDesktop (or SetDesktopSize and SetDesktopDepth) and then
 * ChooseWindowFactor must run before Open, which uses their size, depth and window factor. Open
 * sets the video mode and the factor in use, centres the picture, and decides whether Present
 * copies pixels or converts them through the colour table. Toggle reopens in the other mode, and
 * PictureX and PictureY map display coordinates back into the picture.
 */
#include "DesktopWindow.h"

#include "RegularFile.h"
#include "RegularFileRW.h"
#include "ScreenScaler.h"
#include "fwLog.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

const char* const Title = "Tarvolin";
const char* const IconFile = "data/images/icon.png";

} // namespace

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow()
{
    // Only the picture is freed here; the display surface is left to SDL.
    if (picture)
        SDL_FreeSurface(picture);
}

void DesktopWindow::MeasureDesktop()
{
    // Before the first video mode SDL reports the desktop's own resolution.
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    // No video information reads as an unknown 0 x 0 desktop.
    SetDesktopSize(info ? info->current_w : 0, info ? info->current_h : 0);
    // A 15-bit desktop reads as 16 bits a pixel; its masks tell, and the
    // table is made from the format the display then has.
    SetDesktopDepth(info && info->vfmt ? info->vfmt->BitsPerPixel : 0);
}

void DesktopWindow::SetDesktopDepth(int bits)
{
    // Only these depths are opened directly; for example, an 8-bit desktop gets the picture's 16
    // bits.
    const bool direct = bits == 15 || bits == 16 || bits == 24 || bits == 32;
    depth = direct ? bits : ColourTable::PictureDepth;
}

void DesktopWindow::SetDesktopSize(int width, int height)
{
    // Negative sizes become 0. When either side is 0 the window factor falls back to 1.
    desktopWidth = std::max(0, width);
    desktopHeight = std::max(0, height);
    windowFactor =
        desktopWidth > 0 && desktopHeight > 0 ? ScreenScaler::WindowFactor(width, height) : 1;
}

const char* DesktopWindow::ChooseWindowFactor(int wanted)
{
    // Static buffer: the returned text holds until the next failing call overwrites it.
    static char message[160];
    // 0 keeps the factor that SetDesktopSize chose.
    if (wanted == 0)
        return nullptr;
    if (wanted < ScreenScaler::MinFactor || wanted > ScreenScaler::MaxFactor) {
        std::snprintf(message, sizeof message, "--scale must be a whole number from %d to %d",
                      ScreenScaler::MinFactor, ScreenScaler::MaxFactor);
        return message;
    }
    // Checked only for a known desktop. For example, asking for 8 where 4 fits returns a message
    // naming 4.
    if (desktopWidth > 0 && wanted > ScreenScaler::WindowFactor(desktopWidth, desktopHeight)) {
        std::snprintf(message, sizeof message,
                      "--scale=%d does not fit this %d x %d desktop; the largest that fits is %d",
                      wanted, desktopWidth, desktopHeight,
                      ScreenScaler::WindowFactor(desktopWidth, desktopHeight));
        return message;
    }
    // Takes effect at the next Open; the factor in use stays as it is until then.
    windowFactor = wanted;
    return nullptr;
}

bool DesktopWindow::Open(bool wantFullScreen)
{
    // Before SDL_SetVideoMode, since SDL takes the icon only before the first window opens.
    SetIcon();
    int width = ScreenScaler::PictureWidth * windowFactor;
    int height = ScreenScaler::PictureHeight * windowFactor;
    Uint32 flags = SDL_SWSURFACE;
    factor = windowFactor;
    if (wantFullScreen && desktopWidth > 0) {
        width = desktopWidth;
        height = desktopHeight;
        flags |= SDL_FULLSCREEN;
        // At least 1, so a desktop smaller than the picture still gets factor 1.
        factor = std::max(1, ScreenScaler::LargestFactor(width, height));
    } else if (wantFullScreen) {
        // A desktop of unknown size: full screen at the window's size.
        flags |= SDL_FULLSCREEN;
    }
    // On failure SDL has already closed the display that was open.
    display = SDL_SetVideoMode(width, height, depth, flags);
    if (!display)
        return false;
    // The colour table is built only for a foreign format, and Make reuses it when the format is
    // unchanged.
    sameFormat = ColourTable::IsPictureFormat(*display->format);
    if (!sameFormat)
        colours.Make(*display->format);
    fullScreen = wantFullScreen;
    // Centres the picture. For a 1920 x 1080 full screen at factor 4, the 1280 x 960 picture lands
    // at (320, 60). A window of exactly the picture's size gives (0, 0).
    originX = (display->w - ScreenScaler::PictureWidth * factor) / 2;
    originY = (display->h - ScreenScaler::PictureHeight * factor) / 2;
    // Created on the first Open only and kept across every later Open, so a switch leaves the
    // game's drawing intact.
    if (!picture) {
        picture = SDL_CreateRGBSurface(SDL_SWSURFACE, ScreenScaler::PictureWidth,
                                       ScreenScaler::PictureHeight, ColourTable::PictureDepth,
                                       ColourTable::PictureRmask, ColourTable::PictureGmask,
                                       ColourTable::PictureBmask, 0);
        if (!picture)
            return false;
    }
    SDL_WM_SetCaption(Title, Title);
    // Reapplied because each new video mode starts with SDL's own cursor setting.
    SDL_ShowCursor(pointerShown ? SDL_ENABLE : SDL_DISABLE);
    // Black around the picture; Present updates the picture's area only.
    SDL_FillRect(display, nullptr, SDL_MapRGB(display->format, 0, 0, 0));
    SDL_Flip(display);
    return true;
}

bool DesktopWindow::Toggle()
{
    // fullScreen changes only when Open succeeds, so the retry below asks for the old mode.
    if (Open(!fullScreen))
        return true;
    theLog.Write("DesktopWindow::Toggle", SDL_GetError());
    if (!Open(fullScreen))
        theLog.Write("DesktopWindow::Toggle", SDL_GetError());
    return false;
}

void DesktopWindow::Present()
{
    // Nothing to show before Open, or after a failed reopen left no display.
    if (!display || !picture)
        return;
    if (sameFormat)
        ScreenScaler::Scale(picture, display, factor, originX, originY);
    else
        ScreenScaler::ScaleConverting(picture, display, factor, originX, originY,
                                      colours.Pixels());
    // Only the picture's rectangle is updated; the border was painted once in Open.
    SDL_UpdateRect(display, originX, originY, ScreenScaler::PictureWidth * factor,
                   ScreenScaler::PictureHeight * factor);
}

int DesktopWindow::PictureX(int displayX) const
{
    // Integer division truncates toward zero, then the result is clamped. For example, at factor 3
    // with origin 0, x 959 gives column 319 and x -2 gives 0.
    const int x = (displayX - originX) / std::max(1, factor);
    return std::clamp(x, 0, ScreenScaler::PictureWidth - 1);
}

int DesktopWindow::PictureY(int displayY) const
{
    const int y = (displayY - originY) / std::max(1, factor);
    return std::clamp(y, 0, ScreenScaler::PictureHeight - 1);
}

void DesktopWindow::ShowPointer(bool shown)
{
    // Without a display the value is only stored, and Open applies it.
    if (shown == pointerShown)
        return;
    pointerShown = shown;
    if (display)
        SDL_ShowCursor(pointerShown ? SDL_ENABLE : SDL_DISABLE);
}

void DesktopWindow::SetIcon()
{
    // SDL takes the icon only before the first window opens.
    if (iconSet)
        return;
    // Marked before loading, so a missing or broken icon is neither retried nor logged twice.
    iconSet = true;
    std::string problem;
    SDL_RWops* stream = OpenRegularFileRW(IconFile, problem);
    if (!stream) {
        theLog.Write("DesktopWindow::SetIcon", FileProblem(IconFile, problem).c_str());
        return;
    }
    // With freesrc set to 1, SDL_image closes the stream whether or not the load succeeds.
    SDL_Surface* icon = IMG_Load_RW(stream, 1);
    if (!icon) {
        theLog.Write("DesktopWindow::SetIcon", FileProblem(IconFile, IMG_GetError()).c_str());
        return;
    }
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);
}
