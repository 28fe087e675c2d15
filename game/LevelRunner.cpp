#include "LevelRunner.h"

#include "BallSpeed.h"
#include "GameClock.h"
#include "LevelFormat.h"
#include "PlayField.h"
#include "SDLApp.h"

namespace {

// The game clock runs on game time while a run lasts, even when the run ends
// early.
class GameTime {
public:
    explicit GameTime(time_t start) { GameClock::Simulate(start); }
    ~GameTime() { GameClock::UseSystem(); }
    GameTime(const GameTime&) = delete;
    GameTime& operator=(const GameTime&) = delete;
};

// Hits a brick of that kind still takes before it goes; 0 for none.
int Strength(int kind)
{
    const BrickCode* code = FindBrickByKind(kind);
    return code ? code->hits : 0;
}

} // namespace

LevelRunner::LevelRunner(PlayField& field, SDLApp& app, const volatile std::sig_atomic_t* stop)
    : field(field)
    , app(app)
    , stop(stop)
    , ballSpeed(BallSpeed::Default())
{
}

bool LevelRunner::Play(const char* fileName, time_t start, Run& run)
{
    GameTime time(start);
    field.ResetGame();
    field.SetBallSpeed(BallSpeed::PixelsPerFrame(ballSpeed));
    if (!field.LoadNamedLevel(fileName))
        return false;
    field.BeginLevel(false);
    field.SetComputerPlayer(true);

    run = Run{};
    for (run.steps = 1; run.steps <= StepLimit; ++run.steps) {
        if (stop && *stop) {
            run.result = Result::Stopped;
            break;
        }
        // A ball waiting on the paddle is served as soon as the frame sees
        // the key; let go while it flies.
        app.HoldKey(PlayField::KeyStart, field.State() == PlayState::Ready);
        GameClock::Advance(StepMilliseconds);
        field.Update(app);
        if (field.State() == PlayState::LoadingLevel) {
            run.result = Result::Cleared;
            break;
        }
        if (field.State() == PlayState::GameOver) {
            run.result = Result::Lost;
            break;
        }
    }
    app.HoldKey(PlayField::KeyStart, false);
    if (run.result == Result::Timeout)
        run.steps = StepLimit;
    run.milliseconds = static_cast<int>(GameClock::Ticks());
    run.stepsSinceHit = field.StepsSinceHit();
    CountHits(run);
    return true;
}

// Every hit on a breakable brick takes one from its strength (a kind 7 brick
// becomes kind 4, then 1, then goes), so the hits are the strength the
// level's bricks lost.
void LevelRunner::CountHits(Run& run) const
{
    run.hits = 0;
    run.untouched = 0;
    for (int i = 0; i < PlayField::BrickCount; ++i) {
        const BrickSlot& before = field.Level().slots[i];
        if (before.present != 1 || before.kind == 0 || before.breakable != 1)
            continue;
        const BrickSlot& now = field.Brick(i);
        const int left = now.present == 1 ? Strength(now.kind) : 0;
        run.hits += Strength(before.kind) - left;
        if (now.present == 1 && now.kind == before.kind)
            ++run.untouched;
    }
}

time_t LevelRunner::StartTime(int index)
{
    return 1000 + static_cast<time_t>(index) * 9973;
}

double LevelRunner::Seconds(int steps)
{
    return steps * (StepMilliseconds / 1000.0);
}
