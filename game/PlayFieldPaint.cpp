// Drawing the play field: the HUD, running power-ups, bricks, sprites, the
// paddle and the message of the state, in that order, with the HUD's and the
// messages' texts and places.
#include "PlayField.h"

#include "LevelFormat.h"
#include "SDLApp.h"

#include <algorithm>
#include <cstdio>

std::span<const PlayField::HudField> PlayField::HudFields()
{
    static constexpr HudField fields[] = {
        {&PlayField::levelLabel, "Level", 10, &PlayField::levelNumber, 55},
        {&PlayField::ballsLabel, "Balls", 80, &PlayField::lives, 130},
        {&PlayField::pointsLabel, "Points", 160, &PlayField::score, 210},
        {nullptr, nullptr, 0, &PlayField::shownFps, 268, &PlayField::fpsShown, "fps"},
    };
    return fields;
}

std::span<const PlayField::PlacedText> PlayField::Message(PlayState state)
{
    static constexpr PlacedText cleared[] = {
        {100, 160, "Level %d cleared", &PlayField::levelNumber},
        {100, 180, "%d points", &PlayField::levelScore},
    };
    static constexpr PlacedText paused[] = {{100, 160, "Paused"}};
    static constexpr PlacedText asking[] = {{80, 160, "Leave this game? Y / N"}};
    static constexpr PlacedText ready[] = {
        {80, 160, "press select to start", nullptr, "press space to start"},
        {80, 180, "press start key for menu", nullptr, "Esc: menu"},
    };
    static constexpr PlacedText gameOver[] = {
        {100, 160, "GAME OVER"},
        {100, 180, "Final score %d", &PlayField::score},
        {100, 200, "Level reached %d", &PlayField::levelNumber},
    };
    switch (state) {
    case PlayState::LoadingLevel: return cleared;
    case PlayState::Paused: return paused;
    case PlayState::Asking: return asking;
    case PlayState::Ready: return ready;
    case PlayState::GameOver: return gameOver;
    default: return {};
    }
}

void PlayField::Paint(SDL_Surface* screen)
{
    // The background first: the brick layer draws over what the screen holds.
    if (backgroundImage)
        backgroundImage->Draw(screen, 0, 0);
    if (playState == PlayState::LoadingLevel) {
        // While the next level loads, only the HUD and the message show.
        PaintHud(screen);
        PaintMessage(screen);
        return;
    }
    // The layer draws the bricks over what the screen holds before anything
    // of the play field is drawn; what the play field draws before the
    // bricks then gets the bricks copied back over it.
    const bool layered = brickLayer.Draw(screen, bricks, brickImages);
    PaintHud(screen);
    const SDL_Rect powerUps = PaintActivePowerUps(screen);
    if (layered) {
        brickLayer.Cover(screen, SDL_Rect{0, HudY, static_cast<Uint16>(screen->w),
                                          static_cast<Uint16>(bigFont.TallestRendering())});
        brickLayer.Cover(screen, powerUps);
    } else {
        PaintBricks(screen);
    }
    PaintSprites(screen);
    paddleImage.Draw(screen, paddleX, paddleY);
    effects.Paint(screen);
    PaintMessage(screen);
}

bool PlayField::CoversScreen() const
{
    // A picture with see-through pixels (a colour key, alpha) leaves there
    // what the screen held, which without the clear is the frame before.
    return backgroundImage && backgroundImage->Opaque() && backgroundImage->Width() >= ScreenWidth &&
           backgroundImage->Height() >= ScreenBottom;
}

void PlayField::PaintHud(SDL_Surface* screen)
{
    for (const HudField& field : HudFields()) {
        if (field.label)
            (this->*field.label).Draw(screen, field.captionX, HudY);
    }
    for (const HudField& field : HudFields()) {
        if (field.shown && !(this->*field.shown))
            continue;
        if (field.unit)
            bigFont.DrawText(screen, field.numberX, HudY, HudNumber(field).c_str());
        else
            bigFont.DrawInt(screen, field.numberX, HudY, this->*field.number);
    }
}

std::string PlayField::HudNumber(const HudField& field) const
{
    std::string shown = std::to_string(this->*field.number);
    if (field.unit)
        shown += std::string(" ") + field.unit;
    return shown;
}

// Running power-ups are not animated: each shows the frame it was caught in.
// Returns the area they were drawn in, their counters included.
SDL_Rect PlayField::PaintActivePowerUps(SDL_Surface* screen)
{
    int shown = 0;
    int top = 0;
    int bottom = 0;
    for (int i = 0; i < activePowerUps.Count(); ++i) {
        CustomPowerUp* powerUp = activePowerUps.PowerUpAt(i);
        if (!powerUp)
            continue;
        const int y = RunningY(shown++);
        powerUp->SetPosition(RunningX, y);
        powerUp->Draw(screen);
        smallFont.DrawInt(screen, RunningCountX, y + RunningCountDrop, powerUp->Remaining());
        if (bottom == 0)
            top = y;
        bottom = std::max({bottom, y + powerUp->GetRect().h,
                           y + RunningCountDrop + smallFont.TallestRendering()});
    }
    // Icons from RunningX, counters right of them, both running on to the
    // screen's right edge at most.
    return SDL_Rect{RunningX, static_cast<Sint16>(top),
                    static_cast<Uint16>(std::max(0, screen->w - RunningX)),
                    static_cast<Uint16>(bottom - top)};
}

// Drawing brick by brick, for screens the brick layer cannot draw on. A ball
// touching a brick would outline it in a colour that SDL_gfx reads as fully
// transparent, which changes no pixel, so no outline is drawn.
void PlayField::PaintBricks(SDL_Surface* screen)
{
    for (const BrickSlot& entry : bricks) {
        if (entry.present != 1 || entry.kind == 0)
            continue;
        if (fwSDLImage* image = BrickImage(entry.kind))
            image->Draw(screen, entry.rect.x, entry.rect.y);
    }
}

void PlayField::PaintSprites(SDL_Surface* screen)
{
    for (int i = 0; i < shots.Count(); ++i) {
        fwSDLSprite* shot = shots.SpriteAt(i);
        if (shot && shot->state == fwSDLSprite::Alive)
            shot->Draw(screen);
    }
    for (int i = 0; i < fallingPowerUps.Count(); ++i) {
        CustomPowerUp* powerUp = fallingPowerUps.PowerUpAt(i);
        if (powerUp && powerUp->state == fwSDLSprite::Alive) {
            powerUp->Draw(screen);
            powerUp->Animate();
        }
    }
    for (int i = 0; i < balls.Count(); ++i) {
        if (taBall* ball = balls.BallAt(i))
            ball->Draw(screen);
    }
}

void PlayField::PaintMessage(SDL_Surface* screen)
{
    for (const PlacedText& text : Message(playState))
        bigFont.DrawText(screen, text.x, text.y, MessageText(text).c_str());
}

// SDL_ttf loads a character's glyph the first time a text shows it, some
// thousands of instructions each: without this, the first frame with the
// frame rate, or with a message, would load them. Each character is
// rendered once, in one short text.
void PlayField::LoadGlyphs()
{
    std::string texts;
    for (const HudField& field : HudFields()) {
        if (field.unit)
            texts += std::string(" ") + field.unit;
    }
    for (PlayState state : {PlayState::LoadingLevel, PlayState::Ready, PlayState::Paused,
                            PlayState::GameOver, PlayState::Asking}) {
        for (const PlacedText& text : Message(state)) {
            texts += text.text;
            if (text.desktopText)
                texts += text.desktopText;
        }
    }
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    SDL_FreeSurface(bigFont.Render(texts.c_str()));
}

std::string PlayField::MessageText(const PlacedText& text) const
{
    const char* words = text.desktopText && SDLApp::DesktopEdition() ? text.desktopText : text.text;
    if (!text.number)
        return words;
    char shown[64];
    std::snprintf(shown, sizeof shown, words, this->*text.number);
    return shown;
}

fwSDLImage* PlayField::BrickImage(int kind)
{
    if (kind < 1 || kind > FixedBrickKind)
        return nullptr;
    return &brickImages[kind - 1];
}
