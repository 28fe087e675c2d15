// What the play field draws, pixel for pixel, against the same scene drawn
// the plain way: every text rendered afresh and blitted with its alpha, every
// brick blitted one by one in slot order with the outline of a touched brick
// before it, the sprites, the paddle and the message. On random scenes, over
// a black screen, over noise and over a picture, frame after frame while the
// scene changes: hits, broken bricks, a wall, bricks written directly, a
// changed background, another skin.
#include "PlayFieldFixture.h"

#include "LevelFormat.h"
#include "PlayFieldMedia.h"

#include <SDL_gfxPrimitives.h>
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <random>

namespace {

enum class Background { Black, Noise, Picture };

class PlayFieldPixelsTest : public PlayFieldTest {
protected:
    void SetUp() override
    {
        PlayFieldTest::SetUp();
        bigFont = TTF_OpenFont("data/fonts/nocontrol.ttf", 14);
        smallFont = TTF_OpenFont("data/fonts/arial.ttf", 10);
        ASSERT_TRUE(bigFont && smallFont);
        expected = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
        backdrop = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    }
    void TearDown() override
    {
        TTF_CloseFont(bigFont);
        TTF_CloseFont(smallFont);
        SDL_FreeSurface(expected);
        SDL_FreeSurface(backdrop);
        PlayFieldTest::TearDown();
    }

    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    void SetBackground(Background kind)
    {
        for (int y = 0; y < backdrop->h; ++y) {
            Uint16* row = reinterpret_cast<Uint16*>(static_cast<Uint8*>(backdrop->pixels) +
                                                    y * backdrop->pitch);
            for (int x = 0; x < backdrop->w; ++x) {
                switch (kind) {
                case Background::Black: row[x] = 0; break;
                case Background::Noise: row[x] = static_cast<Uint16>(random()); break;
                case Background::Picture:
                    row[x] = static_cast<Uint16>(
                        SDL_MapRGB(backdrop->format, x * 4 / 5, y, (x + y) / 3));
                    break;
                }
            }
        }
    }

    // Today's drawing of the scene, from SDL's own blits.
    void DrawExpected()
    {
        SDL_BlitSurface(backdrop, nullptr, expected, nullptr);
        auto text = [&](TTF_Font* font, int x, int y, const std::string& s) {
            SDL_Surface* rendering =
                TTF_RenderText_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 0});
            SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
            SDL_UpperBlit(rendering, nullptr, expected, &at);
            SDL_FreeSurface(rendering);
        };
        auto image = [&](fwSDLImage& picture, int x, int y) {
            SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
            SDL_UpperBlit(picture.DisplaySurface(), nullptr, expected, &at);
        };
        for (const PlayField::HudField& hud : PlayField::HudFields())
            if (hud.caption)
                text(bigFont, hud.captionX, PlayField::HudY, hud.caption);
        for (const PlayField::HudField& hud : PlayField::HudFields())
            if (!hud.shown || field.get()->*hud.shown)
                text(bigFont, hud.numberX, PlayField::HudY,
                     std::to_string(field.get()->*hud.number) +
                         (hud.unit ? std::string(" ") + hud.unit : std::string()));
        if (field->State() == PlayState::LoadingLevel) {
            for (const PlayField::PlacedText& message : PlayField::Message(field->State()))
                text(bigFont, message.x, message.y, field->MessageText(message));
            return;
        }
        for (int i = 0; i < Probe().RunningPowerUps().Count(); ++i) {
            CustomPowerUp* powerUp = Probe().RunningPowerUps().PowerUpAt(i);
            const int y = PlayField::RunningY(i);
            powerUp->SetPosition(PlayField::RunningX, y);
            powerUp->Draw(expected);
            text(smallFont, PlayField::RunningCountX, y + PlayField::RunningCountDrop,
                 std::to_string(powerUp->Remaining()));
        }
        for (int slot = 0; slot < PlayField::BrickCount; ++slot) {
            const BrickSlot& brick = field->Brick(slot);
            if (brick.present != 1 || brick.kind == 0)
                continue;
            const SDL_Rect& r = brick.rect;
            for (int i = 0; i < field->Balls().Count(); ++i)
                if (field->Balls().BallAt(i)->HitSide(r) != BallSide::NoHit)
                    rectangleColor(expected, r.x, r.y, static_cast<Sint16>(r.x + r.w),
                                   static_cast<Sint16>(r.y + r.h), 0xFFFF0000);
            if (brick.kind >= 1 && brick.kind <= FixedBrickKind)
                image(Probe().BrickImage(brick.kind), r.x, r.y);
        }
        for (int i = 0; i < Probe().Shots().Count(); ++i) {
            fwSDLSprite* shot = Probe().Shots().SpriteAt(i);
            if (shot->state == fwSDLSprite::Alive)
                shot->Draw(expected);
        }
        for (int i = 0; i < Probe().FallingPowerUps().Count(); ++i) {
            CustomPowerUp* powerUp = Probe().FallingPowerUps().PowerUpAt(i);
            if (powerUp->state == fwSDLSprite::Alive)
                powerUp->Draw(expected);
        }
        for (int i = 0; i < field->Balls().Count(); ++i)
            field->Balls().BallAt(i)->Draw(expected);
        image(Probe().PaddleImage(), PaddleX(), PaddleY());
        for (const PlayField::PlacedText& message : PlayField::Message(field->State()))
            text(bigFont, message.x, message.y, field->MessageText(message));
    }

    // Paints a frame over the background as the game does and compares it
    // with the plain drawing.
    void ExpectFrameAsDrawnPlainly(const std::string& where)
    {
        DrawExpected();
        SDL_BlitSurface(backdrop, nullptr, screen, nullptr);
        field->Paint(screen);
        for (int y = 0; y < screen->h; ++y) {
            const Uint8* a = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
            const Uint8* b = static_cast<const Uint8*>(expected->pixels) + y * expected->pitch;
            if (std::memcmp(a, b, static_cast<size_t>(screen->w) * 2) != 0) {
                int x = 0;
                while (reinterpret_cast<const Uint16*>(a)[x] ==
                       reinterpret_cast<const Uint16*>(b)[x])
                    ++x;
                SDL_SaveBMP(screen, (startFolder / "pixels-drawn.bmp").c_str());
                SDL_SaveBMP(expected, (startFolder / "pixels-expected.bmp").c_str());
                FAIL() << where << ": first difference at " << x << "," << y;
            }
        }
    }

    // A level with most cells filled, a few bricks anywhere (under the HUD
    // and the power-ups' column too), balls and shots among them, running and
    // falling power-ups.
    void MakeScene()
    {
        Probe().Balls().Clear();
        Probe().Shots().Clear();
        Probe().FallingPowerUps().Clear();
        Probe().RunningPowerUps().Clear();
        for (int slot = 0; slot < PlayField::BrickCount; ++slot) {
            BrickSlot brick;
            if ((slot < 200 && Pick(6) != 0) || Pick(50) == 0) {
                brick.present = 1;
                brick.kind = Pick(12);
                brick.breakable = brick.kind == FixedBrickKind ? 0 : 1;
                brick.points = 15;
                brick.rect = slot < 200
                                 ? SDL_Rect{static_cast<Sint16>(16 * (slot % 20) + 1),
                                            static_cast<Sint16>(21 + 10 * (slot / 20)), 15, 9}
                                 : SDL_Rect{static_cast<Sint16>(Pick(360) - 20),
                                            static_cast<Sint16>(Pick(280) - 20), 15, 9};
            }
            PutBrick(slot, brick);
        }
        for (int i = 1 + Pick(4); i > 0; --i)
            PlaceBall(static_cast<float>(Pick(300) + 10), static_cast<float>(Pick(120) + 25),
                      static_cast<float>(Pick(360)));
        for (int i = Pick(5); i > 0; --i) {
            const int x = Pick(320);
            field->AddShot(x, Pick(200) + 20);
        }
        for (int i = Pick(5); i > 0; --i) {
            const int kind = 1 + Pick(6);
            field->RunPowerUp(kind, Pick(40));
        }
        for (int i = Pick(3); i > 0; --i)
            DropPowerUp(1 + Pick(6), Pick(300), Pick(200) + 20);
        Probe().SetScore(Pick(100000));
        Probe().SetLevelNumber(1 + Pick(30));
        Probe().SetLives(Pick(5));
        field->ShowFrameRate(Pick(70), true);
        Probe().SetState(PlayState::Running);
    }

    // One of the ways a scene changes between frames.
    void Change()
    {
        switch (Pick(8)) {
        case 0:
        case 1:
        case 2: Step(); break; // balls and shots hit bricks
        case 3: {              // a brick written directly, elsewhere
            const int slot = Pick(PlayField::BrickCount);
            BrickSlot brick = field->Brick(slot);
            brick.present = 1;
            brick.kind = 1 + Pick(10);
            brick.rect.x = static_cast<Sint16>(Pick(340) - 10);
            brick.rect.y = static_cast<Sint16>(Pick(250) - 10);
            PutBrick(slot, brick);
            break;
        }
        case 4: RemoveBrick(Pick(200)); break;
        case 5: SetBackground(static_cast<Background>(Pick(3))); break;
        case 6: Probe().SetScore(field->Score() + 15 * Pick(3)); break;
        default: {
            static const PlayState states[] = {PlayState::Running, PlayState::Ready,
                                               PlayState::Paused, PlayState::GameOver,
                                               PlayState::LoadingLevel};
            Probe().SetState(states[Pick(5)]);
            break;
        }
        }
    }

    // Frames of random scenes, each changing as it goes.
    void RunScenes(int scenes, int frames, const std::string& name)
    {
        for (int scene = 0; scene < scenes; ++scene) {
            MakeScene();
            SetBackground(static_cast<Background>(scene % 3));
            for (int frame = 0; frame < frames; ++frame) {
                ExpectFrameAsDrawnPlainly(name + " scene " + std::to_string(scene) + ", frame " +
                                          std::to_string(frame));
                if (HasFatalFailure())
                    return;
                if (field->State() == PlayState::Running || Pick(3) == 0)
                    Change();
                if (field->State() != PlayState::Running && Pick(2) == 0)
                    Probe().SetState(PlayState::Running);
            }
        }
    }

    TTF_Font* bigFont = nullptr;
    TTF_Font* smallFont = nullptr;
    SDL_Surface* expected = nullptr;
    SDL_Surface* backdrop = nullptr;
    std::mt19937 random{4242};
};

} // namespace

TEST_F(PlayFieldPixelsTest, FramesOfRandomScenesAsDrawnPlainly)
{
    StartScene();
    RunScenes(12, 25, "");
}

// A wall built by a caught power-up, and a level of its own drawn afterwards.
TEST_F(PlayFieldPixelsTest, WallAndNextLevelAsDrawnPlainly)
{
    WriteLevel(
        1, {"1.2.3.4.5.6.7.8.9.#.", "..1.1.1.", "", "4.4.4.4.4.4.4.4.4.4.4.4.4.4.4.4.4.4.4.4."});
    WriteLevel(2, {"", "", "", "", "", "", "", "", "", "9.9.9.9.9.#.#.#.#.#."});
    ASSERT_TRUE(field->BeginLevel(true));
    SetBackground(Background::Noise);
    ExpectFrameAsDrawnPlainly("ready");
    Probe().SetState(PlayState::Running);
    Catch(Wall);
    ExpectFrameAsDrawnPlainly("wall");
    field->NextLevel(*app);
    ExpectFrameAsDrawnPlainly("level 2");
    field->BeginLevel(false);
    ExpectFrameAsDrawnPlainly("wall gone");
}

// A level's bricks are composed when its file is read, over what the screen
// is to hold under them then: the skin's picture, or the cleared screen. The
// frames that follow show them as drawn plainly, whether the screen holds
// those pixels or, the picture gone or the screen not cleared, others.
TEST_F(PlayFieldPixelsTest, LevelComposedAtItsStartAsDrawnPlainly)
{
    struct Case {
        const char* name;
        bool picture;
        bool pictureDropped; // after the level began, before its first frame
        Background screenHolds; // where no picture covers it
    };
    const Case cases[] = {
        {"over the skin's picture", true, false, Background::Black},
        {"the picture gone", true, true, Background::Black},
        {"the picture gone, noise", true, true, Background::Noise},
        {"over the cleared screen", false, false, Background::Black},
        {"over another screen than the cleared one", false, false, Background::Picture},
    };
    app.reset();
    app = std::make_unique<ScreenApp>(screen);
    WriteLevel(1, {"1.2.3.4.5.6.7.8.9.#.1.2.3.4.5.6.7.8.9.#.",
                   "2.3.4.5.6.7.8.9.#.1.2.3.4.5.6.7.8.9.#.1.", "", "..5.5.5.5.5.5.5.5.5.",
                   "9.8.7.6.5.4.3.2.1.#.9.8.7.6.5.4.3.2.1.#."});
    const std::string pictureFile = "data/images/background.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.picture)
            WriteBmp(pictureFile, 24, 320, 240,
                     [](int x, int y) -> Uint32 { return x * 0x010305 ^ y * 0x070201; });
        else
            std::filesystem::remove(pictureFile);
        ASSERT_TRUE(field->LoadMedia(""));
        field->ResetGame();
        ASSERT_TRUE(field->BeginLevel(true));
        if (c.pictureDropped)
            field->DropBackground();
        SetBackground(c.screenHolds);
        if (c.picture && !c.pictureDropped) {
            fwSDLImage picture;
            ASSERT_TRUE(picture.LoadFromFile(pictureFile.c_str()));
            SDL_BlitSurface(picture.DisplaySurface(), nullptr, backdrop, nullptr);
        }
        ExpectFrameAsDrawnPlainly("first frame");
        Probe().SetState(PlayState::Running);
        for (int frame = 0; frame < 3 && !HasFatalFailure(); ++frame) {
            Step(4);
            ExpectFrameAsDrawnPlainly("frame " + std::to_string(frame + 2));
        }
        if (HasFatalFailure())
            return;
    }
}

// Bricks of another size overlap their neighbours: the later slot's brick
// shows where they meet. Patterned, so that a brick drawn one pixel off shows.
TEST_F(PlayFieldPixelsTest, OtherSkinWithOverlappingBricksAsDrawnPlainly)
{
    PlayFieldMedia::WriteSkin("data/images/big");
    static const char* const names[10] = {
        "brick001.png", "brick002.png", "brick003.png", "brick004.png", "brick005.png",
        "brick006.png", "brick007.png", "brick008.png", "brick009.png", "brick501.png"};
    for (int kind = 1; kind <= 10; ++kind)
        WriteBmp("data/images/big/" + std::string(names[kind - 1]), 24, 20, 12,
                 [kind](int x, int y) -> Uint32 {
                     return (x * 12 + kind * 40) << 16 | (y * 20) << 8 | kind * 25;
                 });
    StartScene();
    RunScenes(2, 10, "default skin");
    ASSERT_TRUE(field->LoadMedia("big"));
    RunScenes(4, 15, "big skin");
    ASSERT_TRUE(field->LoadMedia(""));
    RunScenes(2, 10, "default skin again");
}

// A brick image with a colour key cannot be copied as a picture; the play
// field then draws the bricks one by one, still as SDL's blits do.
TEST_F(PlayFieldPixelsTest, ColourKeyedBrickImageAsDrawnPlainly)
{
    StartScene();
    RunScenes(1, 5, "plain");
    Probe().BrickImage(1).SetColorKey(0xF0, 0, 0);
    RunScenes(2, 10, "keyed");
}

// A brick picture changed after the layer drew it, while no brick changed,
// is drawn as it is now: another file loaded into it, then a colour key.
TEST_F(PlayFieldPixelsTest, BrickPictureChangedInPlaceIsDrawnAsItIsNow)
{
    StartScene();
    MakeScene();
    Probe().SetState(PlayState::Running);
    SetBackground(Background::Noise);
    ExpectFrameAsDrawnPlainly("before");
    for (int reload = 0; reload < 4; ++reload) {
        const std::string file = "data/images/other" + std::to_string(reload) + ".png";
        WriteSolidBmp(file, PlayFieldMedia::BrickWidth, PlayFieldMedia::BrickHeight,
                      0x203040 * (reload + 1));
        ASSERT_TRUE(Probe().BrickImage(2).LoadFromFile(file.c_str()));
        ExpectFrameAsDrawnPlainly("reloaded " + std::to_string(reload));
    }
    const Uint32 color = PlayFieldMedia::BrickColor(1);
    Probe().BrickImage(1).SetColorKey(color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF);
    ExpectFrameAsDrawnPlainly("keyed");
}

// The outline that the rules draw around a touched brick is red 255, green
// 255, blue 0 with alpha 0 in SDL_gfx's byte order: it changes no pixel,
// over any background, so the play field does not draw it.
TEST_F(PlayFieldPixelsTest, OutlineColourChangesNoPixel)
{
    for (Background kind : {Background::Black, Background::Noise, Background::Picture}) {
        SetBackground(kind);
        SDL_BlitSurface(backdrop, nullptr, expected, nullptr);
        for (int i = 0; i < 50; ++i)
            rectangleColor(expected, static_cast<Sint16>(Pick(330) - 5),
                           static_cast<Sint16>(Pick(250) - 5), static_cast<Sint16>(Pick(330) - 5),
                           static_cast<Sint16>(Pick(250) - 5), 0xFFFF0000);
        EXPECT_EQ(0, std::memcmp(backdrop->pixels, expected->pixels,
                                 static_cast<size_t>(backdrop->pitch) * backdrop->h));
    }
}
