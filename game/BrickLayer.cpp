#include "BrickLayer.h"

#include "ScreenClear.h"
#include "fwSDLImage.h"

#include <algorithm>
#include <cstring>

namespace {

// The rectangles' common pixels; false when they share none.
bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& common)
{
    const int x0 = std::max<int>(a.x, b.x);
    const int y0 = std::max<int>(a.y, b.y);
    const int x1 = std::min<int>(a.x + a.w, b.x + b.w);
    const int y1 = std::min<int>(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0)
        return false;
    common = SDL_Rect{static_cast<Sint16>(x0), static_cast<Sint16>(y0),
                      static_cast<Uint16>(x1 - x0), static_cast<Uint16>(y1 - y0)};
    return true;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameFormat(const SDL_PixelFormat* a, const SDL_PixelFormat* b)
{
    return a->BitsPerPixel == b->BitsPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask && a->Amask == b->Amask;
}

// Copies the rectangle's pixels from one surface to another of the same
// size and format.
void CopyRect(const SDL_Surface* from, SDL_Surface* to, const SDL_Rect& rect)
{
    const int pixelBytes = from->format->BytesPerPixel;
    const size_t rowBytes = static_cast<size_t>(rect.w) * pixelBytes;
    const Uint8* source =
        static_cast<const Uint8*>(from->pixels) + rect.y * from->pitch + rect.x * pixelBytes;
    Uint8* target = static_cast<Uint8*>(to->pixels) + rect.y * to->pitch + rect.x * pixelBytes;
    for (int row = 0; row < rect.h; ++row, source += from->pitch, target += to->pitch)
        std::memcpy(target, source, rowBytes);
}

// Locks a surface that needs it for as long as the guard lives.
class PixelAccess {
public:
    explicit PixelAccess(SDL_Surface* s)
        : surface(s)
        , granted(SDL_MUSTLOCK(s) ? SDL_LockSurface(s) == 0 : true)
    {
    }
    ~PixelAccess()
    {
        if (granted && SDL_MUSTLOCK(surface))
            SDL_UnlockSurface(surface);
    }
    PixelAccess(const PixelAccess&) = delete;
    PixelAccess& operator=(const PixelAccess&) = delete;

    bool Granted() const { return granted; }

private:
    SDL_Surface* surface;
    bool granted;
};

} // namespace

BrickLayer::BrickLayer()
{
    Forget();
}

BrickLayer::~BrickLayer()
{
    FreeSurfaces();
}

void BrickLayer::Changed(int slot)
{
    changed.Add(slot);
}

void BrickLayer::Forget()
{
    FreeSurfaces();
    for (int slot = 0; slot < SlotCount; ++slot)
        changed.Add(slot);
    std::fill(std::begin(drawnKinds), std::end(drawnKinds), 0);
    std::fill(std::begin(areas), std::end(areas), SDL_Rect{0, 0, 0, 0});
    std::fill(std::begin(imageVersions), std::end(imageVersions), 0);
    for (auto& row : cells)
        for (BrickGrid::Slots& cell : row)
            cell = BrickGrid::Slots{};
    spans.clear();
    std::fill(std::begin(bandMoved), std::end(bandMoved), false);
    dirty.clear();
    dirtyAreas.clear();
    anyDirty = false;
}

bool BrickLayer::Prepare(SDL_Surface* screen, fwSDLImage* images)
{
    // SDL refuses to blit onto a locked screen; blits onto palette screens
    // map colours; a clip rectangle would cut the bricks.
    if (!screen || screen->locked || screen->format->BytesPerPixel < 2 || screen->format->palette ||
        screen->clip_rect.x != 0 || screen->clip_rect.y != 0 || screen->clip_rect.w != screen->w ||
        screen->clip_rect.h != screen->h)
        return false;
    // Bricks drawn over the layer's picture would cover what the play field
    // draws before them even where a brick's picture lets it show (a colour
    // key, alpha): such pictures are drawn the plain way, and the layer
    // makes nothing for them, frame after frame.
    bool sameImages = true;
    for (int kind = 0; kind < Kinds; ++kind) {
        if (images[kind].DisplaySurface() && !images[kind].Opaque()) {
            if (picture)
                Forget();
            return false;
        }
        sameImages = sameImages && images[kind].Version() == imageVersions[kind];
    }
    if (!sameImages || !FitsScreen(screen)) {
        if (!MakeSurfaces(screen))
            return false;
        for (int kind = 0; kind < Kinds; ++kind)
            imageVersions[kind] = images[kind].Version();
    }
    return true;
}

bool BrickLayer::Compose(SDL_Surface* screen, const BrickSlot* bricks, fwSDLImage* images,
                         fwSDLImage* ground)
{
    // A ground with see-through pixels would be blitted onto the layer's
    // own surface, and SDL would prepare its blits onto the screen again in
    // the first frame: that frame makes the picture then.
    if ((ground && !ground->Opaque()) || !Prepare(screen, images))
        return false;
    TakeBricks(bricks, images);
    // The whole picture is made below, every change pending included.
    std::fill(dirty.begin(), dirty.end(), Span{});
    anyDirty = false;
    dirtyAreas.clear();
    ScreenClear::Clear(under);
    if (ground)
        ground->Draw(under, 0, 0);
    CopyRect(under, picture,
             SDL_Rect{0, 0, static_cast<Uint16>(under->w), static_cast<Uint16>(under->h)});
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (areas[slot].w > 0)
            DrawBrickPart(slot, bricks, images, areas[slot]);
    }
    return true;
}

bool BrickLayer::Draw(SDL_Surface* screen, const BrickSlot* bricks, fwSDLImage* images)
{
    if (!Prepare(screen, images))
        return false;
    TakeBricks(bricks, images);

    PixelAccess access(screen);
    if (!access.Granted())
        return false;
    FindChangedRows(screen);
    if (anyDirty || !dirtyAreas.empty())
        Remake(screen, bricks, images);
    const int pixelBytes = screen->format->BytesPerPixel;
    for (int y = 0; y < screen->h; ++y) {
        const Span& span = spans[y];
        if (span.Empty())
            continue;
        std::memcpy(static_cast<Uint8*>(screen->pixels) + y * screen->pitch + span.x0 * pixelBytes,
                    static_cast<const Uint8*>(picture->pixels) + y * picture->pitch +
                        span.x0 * pixelBytes,
                    static_cast<size_t>(span.x1 - span.x0) * pixelBytes);
    }
    return true;
}

void BrickLayer::Cover(SDL_Surface* screen, const SDL_Rect& area)
{
    if (!picture || screen != screenSeen)
        return;
    const BrickGrid::Slots near = SlotsNear(area);
    PixelAccess access(screen);
    if (!access.Granted())
        return;
    near.ForEach([&](int slot) {
        SDL_Rect common;
        if (Intersect(areas[slot], area, common))
            CopyRect(picture, screen, common);
    });
}

bool BrickLayer::FitsScreen(const SDL_Surface* screen) const
{
    return picture && screen == screenSeen && picture->w == screen->w && picture->h == screen->h &&
           SameFormat(picture->format, screen->format);
}

bool BrickLayer::MakeSurfaces(SDL_Surface* screen)
{
    Forget();
    const SDL_PixelFormat* format = screen->format;
    picture = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, format->BitsPerPixel,
                                   format->Rmask, format->Gmask, format->Bmask, format->Amask);
    under = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, format->BitsPerPixel,
                                 format->Rmask, format->Gmask, format->Bmask, format->Amask);
    if (!picture || !under) {
        FreeSurfaces();
        return false;
    }
    // Both start as the same pixels and no brick: the picture is what lies
    // under it, as everywhere afterwards. SDL makes new surfaces zeroed.
    screenSeen = screen;
    spans.assign(static_cast<size_t>(screen->h), Span{});
    dirty.assign(static_cast<size_t>(screen->h), Span{});
    return true;
}

void BrickLayer::FreeSurfaces()
{
    if (picture)
        SDL_FreeSurface(picture);
    if (under)
        SDL_FreeSurface(under);
    picture = nullptr;
    under = nullptr;
    screenSeen = nullptr;
}

SDL_Rect BrickLayer::AreaOf(const BrickSlot& brick, fwSDLImage* images) const
{
    if (brick.present != 1 || brick.kind < 1 || brick.kind > Kinds)
        return SDL_Rect{0, 0, 0, 0};
    const SDL_Surface* image = images[brick.kind - 1].DisplaySurface();
    if (!image)
        return SDL_Rect{0, 0, 0, 0};
    const SDL_Rect whole = {brick.rect.x, brick.rect.y, static_cast<Uint16>(image->w),
                            static_cast<Uint16>(image->h)};
    const SDL_Rect screen = {0, 0, static_cast<Uint16>(picture->w),
                             static_cast<Uint16>(picture->h)};
    SDL_Rect area;
    if (!Intersect(whole, screen, area))
        area = SDL_Rect{0, 0, 0, 0};
    return area;
}

void BrickLayer::TakeBricks(const BrickSlot* bricks, fwSDLImage* images)
{
    bool moved = false;
    changed.ForEach([&](int slot) {
        const SDL_Rect area = AreaOf(bricks[slot], images);
        const SDL_Rect old = areas[slot];
        const bool sameArea = SameRect(old, area);
        // The same place and size still shows another image when the kind
        // changed.
        if (!sameArea || (area.w > 0 && drawnKinds[slot] != bricks[slot].kind)) {
            MarkDirty(old);
            MarkDirty(area);
        }
        if (!sameArea) {
            Move(slot, area);
            moved = true;
        }
        drawnKinds[slot] = bricks[slot].kind;
    });
    changed = BrickGrid::Slots{};
    if (moved)
        MakeSpans();
}

void BrickLayer::Move(int slot, const SDL_Rect& area)
{
    auto enter = [&](const SDL_Rect& rect, bool add) {
        if (rect.w == 0)
            return;
        const BrickGrid::CellRange range = BrickGrid::CellsOf(rect);
        for (int row = range.row0; row <= range.row1; ++row) {
            for (int column = range.column0; column <= range.column1; ++column) {
                if (add)
                    cells[row][column].Add(slot);
                else
                    cells[row][column].Remove(slot);
            }
        }
        for (int row = range.row0; row <= range.row1; ++row)
            bandMoved[row] = true;
    };
    enter(areas[slot], false);
    enter(area, true);
    areas[slot] = area;
}

BrickGrid::Slots BrickLayer::SlotsNear(const SDL_Rect& area) const
{
    BrickGrid::Slots near;
    if (area.w == 0 || area.h == 0)
        return near;
    const BrickGrid::CellRange range = BrickGrid::CellsOf(area);
    for (int row = range.row0; row <= range.row1; ++row)
        for (int column = range.column0; column <= range.column1; ++column)
            near.AddAll(cells[row][column]);
    return near;
}

// The rows of one row of cells share the bricks that may cross them, so
// they are made together.
void BrickLayer::MakeSpans()
{
    const int height = static_cast<int>(spans.size());
    for (int cellRow = 0; cellRow < BrickGrid::Rows; ++cellRow) {
        if (!bandMoved[cellRow])
            continue;
        bandMoved[cellRow] = false;
        const int top = std::min(height, cellRow * BrickGrid::CellHeight);
        // The last row of cells takes every row below it.
        const int bottom =
            cellRow == BrickGrid::Rows - 1 ? height : std::min(height, top + BrickGrid::CellHeight);
        std::fill(spans.begin() + top, spans.begin() + bottom, Span{});
        BrickGrid::Slots near;
        for (const BrickGrid::Slots& cell : cells[cellRow])
            near.AddAll(cell);
        near.ForEach([&](int slot) {
            const SDL_Rect& area = areas[slot];
            const int x1 = area.x + area.w;
            const int to = std::min<int>(bottom, area.y + area.h);
            for (int y = std::max<int>(top, area.y); y < to; ++y) {
                Span& span = spans[y];
                if (span.Empty())
                    span = Span{area.x, x1};
                else
                    span = Span{std::min<int>(span.x0, area.x), std::max(span.x1, x1)};
            }
        });
    }
}

void BrickLayer::MarkDirty(const SDL_Rect& area)
{
    if (area.w > 0 && area.h > 0)
        dirtyAreas.push_back(area);
}

void BrickLayer::MarkDirtyRow(int y, const Span& span)
{
    if (span.Empty())
        return;
    Span& row = dirty[y];
    row = row.Empty() ? span : Span{std::min(row.x0, span.x0), std::max(row.x1, span.x1)};
    anyDirty = true;
}

void BrickLayer::FindChangedRows(const SDL_Surface* screen)
{
    const int pixelBytes = screen->format->BytesPerPixel;
    for (int y = 0; y < screen->h; ++y) {
        const Span& span = spans[y];
        if (span.Empty())
            continue;
        if (std::memcmp(static_cast<const Uint8*>(screen->pixels) + y * screen->pitch +
                            span.x0 * pixelBytes,
                        static_cast<const Uint8*>(under->pixels) + y * under->pitch +
                            span.x0 * pixelBytes,
                        static_cast<size_t>(span.x1 - span.x0) * pixelBytes) != 0)
            MarkDirtyRow(y, span);
    }
}

// Rows whose pixels under the bricks changed are made again together with
// the dirty rows next to them, as one band as wide as the widest of them:
// drawing a brick costs the same for one row as for all of it. Bricks that
// changed are made again each on its own, unless a band made them already.
void BrickLayer::Remake(const SDL_Surface* screen, const BrickSlot* bricks, fwSDLImage* images)
{
    int y = 0;
    while (anyDirty && y < screen->h) {
        if (dirty[y].Empty()) {
            ++y;
            continue;
        }
        Span wide = dirty[y];
        const int first = y;
        for (; y < screen->h && !dirty[y].Empty(); ++y)
            wide = Span{std::min(wide.x0, dirty[y].x0), std::max(wide.x1, dirty[y].x1)};
        // Each row of the band keeps the band's width until the bricks'
        // places are seen to.
        std::fill(dirty.begin() + first, dirty.begin() + y, wide);
        RemakeBand(screen, bricks, images,
                   SDL_Rect{static_cast<Sint16>(wide.x0), static_cast<Sint16>(first),
                            static_cast<Uint16>(wide.x1 - wide.x0),
                            static_cast<Uint16>(y - first)});
    }
    for (const SDL_Rect& area : dirtyAreas) {
        bool made = anyDirty;
        for (int row = area.y; made && row < area.y + area.h; ++row)
            made = dirty[row].x0 <= area.x && area.x + area.w <= dirty[row].x1;
        if (!made)
            RemakeBand(screen, bricks, images, area);
    }
    dirtyAreas.clear();
    if (anyDirty)
        std::fill(dirty.begin(), dirty.end(), Span{});
    anyDirty = false;
}

void BrickLayer::RemakeBand(const SDL_Surface* screen, const BrickSlot* bricks, fwSDLImage* images,
                            const SDL_Rect& band)
{
    CopyRect(screen, under, band);
    CopyRect(under, picture, band);
    SlotsNear(band).ForEach([&](int slot) {
        SDL_Rect common;
        if (Intersect(areas[slot], band, common))
            DrawBrickPart(slot, bricks, images, common);
    });
}

// Prepare let only opaque images through: one in the picture's format is
// copied row by row, as SDL's blit would copy it, without SDL's setting up
// of a blit for each part.
void BrickLayer::DrawBrickPart(int slot, const BrickSlot* bricks, fwSDLImage* images,
                               const SDL_Rect& part)
{
    const BrickSlot& brick = bricks[slot];
    fwSDLImage& image = images[brick.kind - 1];
    const SDL_Surface* from = image.DisplaySurface();
    const int column = part.x - brick.rect.x;
    const int row = part.y - brick.rect.y;
    if (SDL_MUSTLOCK(from) || !SameFormat(from->format, picture->format) || column < 0 ||
        row < 0 || column + part.w > from->w || row + part.h > from->h) {
        SDL_Rect clip = part;
        SDL_SetClipRect(picture, &clip);
        image.Draw(picture, brick.rect.x, brick.rect.y);
        SDL_SetClipRect(picture, nullptr);
        return;
    }
    const int pixelBytes = from->format->BytesPerPixel;
    const size_t rowBytes = static_cast<size_t>(part.w) * pixelBytes;
    const Uint8* source =
        static_cast<const Uint8*>(from->pixels) + row * from->pitch + column * pixelBytes;
    Uint8* target =
        static_cast<Uint8*>(picture->pixels) + part.y * picture->pitch + part.x * pixelBytes;
    for (int y = 0; y < part.h; ++y, source += from->pitch, target += picture->pitch)
        std::memcpy(target, source, rowBytes);
}
