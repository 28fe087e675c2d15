// The play field's bricks drawn as one picture. Copying some two hundred
// small brick images onto the screen one by one costs more each frame than
// the rest of the play field's drawing, yet the bricks change only when a
// ball or a shot hits one, a wall is built or a level begins. The layer keeps
// a picture of the screen with the bricks drawn over what lies under them
// (the cleared screen or a background), and copies its rows onto the screen.
//
// Exactness: the picture is what drawing each present brick in slot order
// over the same pixels draws. Each frame the layer compares the pixels under
// the bricks on the screen with the ones its picture was made over, and the
// play field tells it which slots of its table changed (Changed); where
// either changed it makes that part of the picture again. The play field
// draws its HUD and running power-ups before
// the bricks, and bricks cover them where they meet: it draws those after
// the layer and then has Cover copy the bricks back over them.
#pragma once

#include "BrickGrid.h"
#include "BrickSlot.h"
#include "LevelData.h"

#include <SDL.h>

#include <vector>

class fwSDLImage;

class BrickLayer {
public:
    static constexpr int SlotCount = LevelData::SlotCount;
    // Brick kinds with an image: kind k draws images[k - 1].
    static constexpr int Kinds = 10;

    BrickLayer();
    ~BrickLayer();

    BrickLayer(const BrickLayer&) = delete;
    BrickLayer& operator=(const BrickLayer&) = delete;

    // The brick in that slot changed since the layer last drew: its place,
    // its kind, or whether it is there at all.
    void Changed(int slot);
    // Makes the picture's surfaces for the screen and the images ahead of
    // the first Draw, as when a level's media load, so that frame does not
    // pay for them. False when the layer cannot serve that screen or those
    // images (as Draw says).
    bool Prepare(SDL_Surface* screen, fwSDLImage* images);
    // Makes the whole picture ahead of the next Draw, as when a level's
    // bricks are taken: the bricks over what the screen will hold under them
    // then, the cleared screen with the ground drawn at its top-left corner
    // (none: the cleared screen alone). The next Draw finds those pixels
    // under the bricks and copies the picture; where the screen holds others
    // it makes that part again, as ever. False, and nothing made, when the
    // layer cannot serve that screen or those images (as Draw says) or the
    // ground has see-through pixels.
    bool Compose(SDL_Surface* screen, const BrickSlot* bricks, fwSDLImage* images,
                 fwSDLImage* ground);
    // Draws every present brick with the image of its kind at its
    // rectangle's top-left corner over what the screen holds now, as drawing
    // them one by one in slot order would. False, and nothing drawn nor
    // made, when the screen or an image is one the layer cannot copy exactly
    // (a palette, a clip rectangle, a colour key or alpha); the caller then
    // draws the bricks itself. An image is known by its version, so one
    // changed in place (a colour key set) is drawn afresh.
    bool Draw(SDL_Surface* screen, const BrickSlot* bricks, fwSDLImage* images);
    // After a Draw that returned true: copies the bricks back over the area,
    // on which something was drawn since that the bricks cover.
    void Cover(SDL_Surface* screen, const SDL_Rect& area);
    // Forgets the picture, as when the images are loaded again: the next
    // Draw takes every slot afresh.
    void Forget();

private:
    // The pixels of one row a span covers: x0 to x1 - 1.
    struct Span {
        int x0 = 0;
        int x1 = 0;
        bool Empty() const { return x1 <= x0; }
    };

    bool FitsScreen(const SDL_Surface* screen) const;
    bool MakeSurfaces(SDL_Surface* screen);
    void FreeSurfaces();
    // Where the brick's image lands on the screen; empty when it draws
    // nothing.
    SDL_Rect AreaOf(const BrickSlot& brick, fwSDLImage* images) const;
    // Takes the changed slots' bricks.
    void TakeBricks(const BrickSlot* bricks, fwSDLImage* images);
    // Moves the slot's brick from its area to another.
    void Move(int slot, const SDL_Rect& area);
    // The slots whose bricks lie in the cells the area touches.
    BrickGrid::Slots SlotsNear(const SDL_Rect& area) const;
    // Makes the spans of the rows whose bricks moved afresh.
    void MakeSpans();
    void MarkDirty(const SDL_Rect& area);
    void MarkDirtyRow(int y, const Span& span);
    // Rows whose pixels under the bricks changed on the screen.
    void FindChangedRows(const SDL_Surface* screen);
    // Takes the screen's pixels under the dirty rows and places and draws
    // the bricks over them, as the table holds them now.
    void Remake(const SDL_Surface* screen, const BrickSlot* bricks, fwSDLImage* images);
    void RemakeBand(const SDL_Surface* screen, const BrickSlot* bricks, fwSDLImage* images,
                    const SDL_Rect& band);
    // Draws the part of the slot's brick inside the rectangle onto the
    // picture.
    void DrawBrickPart(int slot, const BrickSlot* bricks, fwSDLImage* images,
                       const SDL_Rect& part);

    SDL_Surface* picture = nullptr; // bricks over `under`, the screen's size and format
    SDL_Surface* under = nullptr;   // the screen's pixels the picture was made over
    // The screen the surfaces fit.
    const SDL_Surface* screenSeen = nullptr;
    // The versions of the images the picture was drawn with.
    Uint32 imageVersions[Kinds] = {};
    // The slots changed since the last Draw took them; the kind each slot's
    // brick was drawn as, and where it lies.
    BrickGrid::Slots changed;
    int drawnKinds[SlotCount] = {};
    SDL_Rect areas[SlotCount] = {};
    // The slots whose bricks lie in each cell of the screen.
    BrickGrid::Slots cells[BrickGrid::Rows][BrickGrid::Columns];
    // Per screen row: the pixels from the first brick to the last; per row
    // of cells: whether a brick in it moved since its spans were made.
    std::vector<Span> spans;
    bool bandMoved[BrickGrid::Rows] = {};
    // Per screen row: pixels whose background changed; and the places of
    // bricks that changed. Both are made again.
    std::vector<Span> dirty;
    bool anyDirty = false;
    std::vector<SDL_Rect> dirtyAreas;
};
