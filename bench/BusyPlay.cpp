#include "BusyPlay.h"

#include "GameClock.h"
#include "LevelFormat.h"
#include "PlayField.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int Balls = 3;
// Below this many bricks the whole level comes back.
constexpr int FewestBricks = 190;
constexpr int LevelBricks = LevelColumns * LevelRows;

struct BallStart {
    int x;
    int y;
    float angle;
};

// Just below the bricks, flying up into them at different angles: where a
// lost ball is served again.
constexpr BallStart BallStarts[Balls] = {{70, 130, 60}, {160, 125, 120}, {250, 135, 75}};
constexpr int ShotColumns[] = {40, 120, 200, 280};
// Power-ups fall from just below the bricks, in turn at these distances
// from the paddle's left end: most are caught, some missed.
constexpr int DropOffsets[] = {10, -60, 0, 20, 90, 5};
constexpr int DropY = 120;
constexpr int FramesBetweenDrops = 40;
constexpr int ShotStartY = 200;
// The fire key lets a shot go every 100 ms at most: every seventh frame.
constexpr int FramesBetweenShots = 7;

// The three kinds that run for a while once caught, with their counts.
struct Running {
    int kind;
    int count;
};
constexpr Running RunningKinds[BusyPlay::RunningPowerUps] = {
    {SingleShot, 10}, {LowerSpeed, 30}, {IronBall, 30}};

} // namespace

std::string BusyPlay::LevelText()
{
    LevelGrid grid;
    for (int row = 0; row < LevelRows; ++row)
        for (int column = 0; column < LevelColumns; ++column)
            grid.cells[row][column].brick = 1 + (row + column) % FixedBrickKind;
    grid.name = "busy";
    return FormatLevel(grid);
}

BusyPlay::BusyPlay(PlayField& playField)
    : field(playField)
{
}

bool BusyPlay::Start()
{
    field.ResetGame();
    if (!field.LoadNamedLevel(LevelFile) || !field.BeginLevel(false))
        return false;
    field.SetComputerPlayer(true);
    field.Serve();

    // Running as caught ones run, with their effect on the first ball.
    for (int i = 0; i < RunningPowerUps; ++i)
        running[i] = field.RunPowerUp(RunningKinds[i].kind, RunningKinds[i].count);
    if (taBall* first = field.Balls().BallAt(0)) {
        first->speedDelta = -1.0f;
        first->iron = 1;
    }
    KeepBusy();
    return true;
}

bool BusyPlay::KeepBusy()
{
    RestoreBricks();
    while (field.Balls().Count() < Balls)
        PlaceBall(*field.SpawnBall(0, 0), field.Balls().Count() - 1);

    ++frames;
    millisecond += FrameMilliseconds;
    const bool second = millisecond >= 1000;
    if (second)
        millisecond -= 1000;
    // The timed counters tick in this frame's Step exactly when a second of
    // play's clock passed.
    const Uint32 now = GameClock::Ticks();
    for (CustomPowerUp* powerUp : running) {
        if (powerUp->Remaining() <= 1)
            powerUp->Refresh();
        if (powerUp->powerUpKind != SingleShot)
            powerUp->periodStart = second ? now - 1000 : now;
    }
    if (frames % FramesBetweenShots == 0)
        FireShot();
    if (frames % FramesBetweenDrops == 0)
        DropPowerUp();
    return second;
}

void BusyPlay::RestoreBricks()
{
    int present = 0;
    for (int i = 0; i < LevelBricks; ++i)
        if (field.Brick(i).present == 1)
            ++present;
    if (present < FewestBricks)
        field.RestoreBricks();
}

void BusyPlay::PlaceBall(taBall& ball, int index)
{
    const BallStart& start = BallStarts[index % Balls];
    ball.x = static_cast<float>(start.x);
    ball.y = static_cast<float>(start.y);
    ball.SetAngle(start.angle);
}

// A shot as the fire key makes one, from its own column, counted off the
// shot power-up.
void BusyPlay::FireShot()
{
    field.AddShot(ShotColumns[nextShot++ % std::size(ShotColumns)], ShotStartY);
    running[0]->UseOne();
}

void BusyPlay::DropPowerUp()
{
    const int column =
        std::clamp(field.PaddleRect().x + DropOffsets[nextDrop % std::size(DropOffsets)], 0, 300);
    field.SpawnPowerUp(RunningKinds[nextDrop % RunningPowerUps].kind, column, DropY);
    ++nextDrop;
}
