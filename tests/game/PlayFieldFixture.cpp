/*
 * Builds and drives a play field for the tests. SetUp opens audio, moves into the temporary
 * folder, writes the media files there and loads them into a fresh field and test app. TearDown
 * releases the field and the app before audio and the screen close. The helpers build bricks from
 * the code table and write them through the probe, place balls and power-ups, and run Step or
 * Update against the test app.
 */
#include "PlayFieldFixture.h"

#include "LevelFormat.h"
#include "PlayFieldMedia.h"

#include <SDL_mixer.h>

#include <stdexcept>

void PlayFieldTest::SetUp()
{
    ScreenTest::SetUp();
    // Opens audio at 22050 Hz, 16-bit, stereo, with a 512-sample buffer; Mix_OpenAudio returns 0
    // on success.
    ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512)) << Mix_GetError();
    // Recorded before Enter changes the working folder.
    startFolder = std::filesystem::current_path();
    dir.Enter();
    // The media must exist before LoadMedia("") reads it from the working folder.
    PlayFieldMedia::WriteAll(dir.Path().string());
    app = std::make_unique<TestApp>();
    field = std::make_unique<PlayField>();
    ASSERT_TRUE(field->LoadMedia(""));
    field->ResetGame();
}

void PlayFieldTest::TearDown()
{
    // The play field's surfaces, fonts and samples go before SDL does.
    field.reset();
    app.reset();
    Mix_CloseAudio();
    ScreenTest::TearDown();
}

std::string PlayFieldTest::Level(std::initializer_list<const char*> rows, const std::string& name)
{
    LevelGrid grid;
    int row = 0;
    // A column is read only when both of its characters exist, so a trailing odd character is
    // ignored. Unknown codes give 0, so "1.4." yields kind 1 and then kind 4, both without a
    // power-up.
    for (const std::string cells : rows) {
        for (int column = 0; column < LevelColumns && 2 * column + 1 < int(cells.size());
             ++column) {
            const BrickCode* brick = FindBrickByCode(cells[2 * column]);
            const PowerUpCode* powerUp = FindPowerUpByCode(cells[2 * column + 1]);
            grid.cells[row][column].brick = brick ? brick->kind : 0;
            grid.cells[row][column].powerUp = powerUp ? powerUp->value : 0;
        }
        ++row;
    }
    grid.name = name;
    return FormatLevel(grid);
}

void PlayFieldTest::WriteLevel(int number, std::initializer_list<const char*> rows)
{
    dir.Write("data/levels/level" + std::to_string(number) + ".txt", Level(rows));
}

void PlayFieldTest::StartScene()
{
    // The level begins, then its balls are dropped and the state set to Running, so the scene
    // holds no ball.
    ASSERT_TRUE(field->BeginLevel(false));
    Probe().Balls().Clear();
    Probe().SetState(PlayState::Running);
}

BrickSlot PlayFieldTest::MakeBrick(int kind, int x, int y, int powerUp)
{
    const BrickCode* code = FindBrickByKind(kind);
    BrickSlot slot;
    slot.present = 1;
    slot.kind = kind;
    // A kind missing from the code table counts as breakable and is worth 0 points.
    slot.breakable = code && !code->breakable ? 0 : 1;
    slot.points = code ? code->points : 0;
    slot.powerUp = powerUp;
    slot.rect = SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), 15, 9};
    return slot;
}

const BrickSlot& PlayFieldTest::PutBrick(int entry, const BrickSlot& brick)
{
    Probe().PutBrick(entry, brick);
    // The returned reference points into the field's own table.
    return field->Brick(entry);
}

const BrickSlot& PlayFieldTest::PutBrick(int entry, int kind, int x, int y, int powerUp)
{
    return PutBrick(entry, MakeBrick(kind, x, y, powerUp));
}

void PlayFieldTest::RemoveBrick(int entry)
{
    // The copy keeps every other field of the brick; only present changes.
    BrickSlot gone = field->Brick(entry);
    gone.present = 0;
    PutBrick(entry, gone);
}

taBall& PlayFieldTest::PlaceBall(float x, float y, float angle)
{
    taBall* ball = field->SpawnBall(0, 0);
    ball->x = x;
    ball->y = y;
    ball->SetAngle(angle);
    return *ball;
}

CustomPowerUp& PlayFieldTest::DropPowerUp(int kind, int x, int y)
{
    return *field->SpawnPowerUp(kind, x, y);
}

taBall& PlayFieldTest::Ball(int index)
{
    taBall* ball = field->Balls().BallAt(index);
    // A missing ball throws instead of returning a null reference.
    if (!ball)
        throw std::runtime_error("no ball at " + std::to_string(index));
    return *ball;
}

CustomPowerUp* PlayFieldTest::RunningPowerUp(int kind)
{
    return Probe().RunningPowerUps().FindKind(kind);
}

void PlayFieldTest::Catch(int kind)
{
    // The power-up is dropped at the paddle's top-left corner, and one Step takes it in.
    DropPowerUp(kind, PaddleX(), PaddleY());
    Step();
}

void PlayFieldTest::Step(int times)
{
    for (int i = 0; i < times; ++i)
        field->Step(*app);
}

void PlayFieldTest::Update(int times)
{
    for (int i = 0; i < times; ++i)
        field->Update(*app);
}
