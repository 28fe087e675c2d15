// The level check of the real game program: "--check-level=FILE" with
// "--check-runs=N" prints one line per run, or one error line and status 1,
// and never needs a display or a sound card, nor plays a sound.
#include "BuildVariant.h"
#include "GameProcess.h"
#include "LevelFormat.h"
#include "LevelRunner.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr auto Deadline = std::chrono::seconds(60);

// The level text of rows of brick codes, one character a cell from column 0.
std::string Level(std::initializer_list<const char*> rows)
{
    LevelGrid grid;
    int row = 0;
    for (const std::string cells : rows) {
        for (int column = 0; column < LevelColumns && column < int(cells.size()); ++column) {
            const BrickCode* brick = FindBrickByCode(cells[column]);
            grid.cells[row][column].brick = brick ? brick->kind : 0;
        }
        ++row;
    }
    return FormatLevel(grid);
}

// A folder with the shipped media as links and levels of the test's own.
void MakeData(const TempDir& dir)
{
    const fs::path shipped = fs::path(TARVOLIN_SOURCE_DIR) / "data";
    fs::create_directories(dir.File("data/levels"));
    for (const char* folder : {"fonts", "images", "music", "sounds"})
        fs::create_directory_symlink(shipped / folder, dir.Path() / "data" / folder);
    // One row of one-hit bricks: every climb of the ball breaks one.
    dir.Write("data/levels/row.lvl", Level({"33333333333333333333"}));
    fs::copy_file(shipped / "levels" / "level1.txt", dir.File("data/levels/level1.txt"));
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A run's line read back: it matches only when writing its fields again in
// the form the level editor reads gives the same line, character for
// character.
struct RunLine {
    int run = 0;
    long start = 0;
    char result[16] = {};
    double time = 0;
    int hits = 0;
    int untouched = 0;
    double sinceHit = 0;
};

bool ReadRunLine(const std::string& line, RunLine& r)
{
    if (std::sscanf(line.c_str(),
                    "check run=%d start=%ld result=%15[a-z] time=%lf hits=%d untouched=%d "
                    "since-hit=%lf",
                    &r.run, &r.start, r.result, &r.time, &r.hits, &r.untouched, &r.sinceHit) != 7)
        return false;
    char again[256];
    std::snprintf(again, sizeof again,
                  "check run=%d start=%ld result=%s time=%.1f hits=%d untouched=%d since-hit=%.1f",
                  r.run, r.start, r.result, r.time, r.hits, r.untouched, r.sinceHit);
    return line == again;
}

struct RunsCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* result;
    int runs;
    // Hits and untouched bricks of each run.
    int hits;
    int untouched;
    friend void PrintTo(const RunsCase& c, std::ostream* out) { *out << c.name; }
};

class CheckLevelRunsTest : public testing::TestWithParam<RunsCase> {};

// The runs' lines, exactly in the form the level editor reads. The program
// is told to use a display that is not there: the check runs headless all
// the same.
TEST_P(CheckLevelRunsTest, PrintsOneLinePerRun)
{
    const RunsCase& c = GetParam();
    TempDir dir;
    MakeData(dir);
    GameProcess game(dir.Path(), c.arguments, {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ":4711"}});
    ASSERT_TRUE(game.WaitUntil(game.Started() + Deadline)) << c.name << ": still running";
    EXPECT_EQ(0, game.ExitStatus()) << c.name << ": " << game.Output();

    const std::vector<std::string> lines = Lines(game.Output());
    ASSERT_EQ(size_t(c.runs), lines.size()) << c.name << ": " << game.Output();
    // Every run a game of its own: no two from one start time, nor two with
    // the same outcome.
    std::set<std::string> outcomes;
    long lastStart = -1;
    for (int k = 1; k <= c.runs; ++k) {
        const std::string& line = lines[k - 1];
        RunLine run;
        ASSERT_TRUE(ReadRunLine(line, run)) << c.name << ": " << line;
        EXPECT_EQ(k, run.run) << line;
        EXPECT_GT(run.start, lastStart) << line;
        lastStart = run.start;
        EXPECT_TRUE(outcomes.insert(line.substr(line.find(" result="))).second)
            << c.name << ": the same run twice: " << line;
        EXPECT_EQ(std::string(c.result), run.result) << c.name << ": " << line;
        EXPECT_EQ(c.hits, run.hits) << c.name << ": " << line;
        EXPECT_EQ(c.untouched, run.untouched) << c.name << ": " << line;
        EXPECT_LE(run.sinceHit, run.time) << line;
        EXPECT_GT(run.time, 0) << line;
        EXPECT_LT(run.time, LevelRunner::LimitSeconds) << line;
    }
    // Nothing to say in the log: no sound plays, so no mixer runs short of
    // channels while the runs go many times faster than play.
    EXPECT_EQ((std::vector<std::string>{"starting application", "stopping application"}),
              game.LogLines())
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    CheckLevelTest, CheckLevelRunsTest,
    testing::Values(RunsCase{.name = "five runs unless told",
                             .arguments = {"--check-level=row.lvl"},
                             .result = "cleared",
                             .runs = 5,
                             .hits = 20,
                             .untouched = 0},
                    RunsCase{.name = "at a ball speed",
                             .arguments = {"--check-level=row.lvl", "--check-runs=1",
                                           "--check-speed=classic"},
                             .result = "cleared",
                             .runs = 1,
                             .hits = 20,
                             .untouched = 0},
                    // At the classic pace, five start times play one game
                    // twice (the fifth as the first).
                    RunsCase{.name = "different runs",
                             .arguments = {"--check-level=level1.txt", "--check-speed=classic"},
                             .result = "cleared",
                             .runs = 5,
                             .hits = 42,
                             .untouched = 0},
                    RunsCase{.name = "runs as told",
                             .arguments = {"--check-level=row.lvl", "--check-runs=2"},
                             .result = "cleared",
                             .runs = 2,
                             .hits = 20,
                             .untouched = 0}));

// The level editor asks for a check of a copy in a folder of its own, by its
// full path, from wherever it was started: a folder without the game's data.
TEST(CheckLevelPathTest, ALevelNamedByItsFullPathIsCheckedFromAnyFolder)
{
    SKIP_ON_CONSOLE();
    TempDir dir;
    dir.Write("copies/check.lvl", Level({"33333333333333333333"}));
    fs::create_directory(dir.File("started here"));
    GameProcess game(dir.File("started here"),
                     {"--check-level=" + dir.File("copies/check.lvl"), "--check-runs=1"});
    ASSERT_TRUE(game.WaitUntil(game.Started() + Deadline)) << "still running";
    EXPECT_EQ(0, game.ExitStatus()) << game.Output();
    const std::vector<std::string> lines = Lines(game.Output());
    ASSERT_EQ(1u, lines.size()) << game.Output();
    RunLine run;
    ASSERT_TRUE(ReadRunLine(lines[0], run)) << lines[0];
    EXPECT_STREQ("cleared", run.result) << lines[0];
    EXPECT_EQ(20, run.hits) << lines[0];
}

struct ErrorCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* says;
    friend void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }
};

class CheckLevelErrorTest : public testing::TestWithParam<ErrorCase> {};

// One error line that names the fault, status 1 and no run.
TEST_P(CheckLevelErrorTest, PrintsOneErrorLine)
{
    const ErrorCase& c = GetParam();
    TempDir dir;
    MakeData(dir);
    GameProcess game(dir.Path(), c.arguments);
    ASSERT_TRUE(game.WaitUntil(game.Started() + Deadline)) << c.name << ": still running";
    EXPECT_EQ(1, game.ExitStatus()) << c.name;
    const std::vector<std::string> lines = Lines(game.Output());
    ASSERT_EQ(1u, lines.size()) << c.name << ": " << game.Output();
    EXPECT_EQ(0u, lines[0].rfind("check error ", 0)) << c.name << ": " << lines[0];
    EXPECT_NE(std::string::npos, lines[0].find(c.says)) << c.name << ": " << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    CheckLevelTest, CheckLevelErrorTest,
    testing::Values(ErrorCase{.name = "missing level",
                              .arguments = {"--check-level=none.lvl"},
                              .says = "none.lvl"},
                    ErrorCase{.name = "no level name",
                              .arguments = {"--check-level="},
                              .says = "--check-level"},
                    ErrorCase{.name = "runs not a number",
                              .arguments = {"--check-level=row.lvl", "--check-runs=five"},
                              .says = "five"},
                    ErrorCase{.name = "speed without a name",
                              .arguments = {"--check-level=row.lvl", "--check-speed=warp"},
                              .says = "warp"},
                    ErrorCase{.name = "no runs",
                              .arguments = {"--check-level=row.lvl", "--check-runs=0"},
                              .says = "--check-runs"},
                    ErrorCase{.name = "runs beyond the most",
                              .arguments = {"--check-level=row.lvl", "--check-runs=1001"},
                              .says = "1001"},
                    ErrorCase{.name = "runs with a tail",
                              .arguments = {"--check-level=row.lvl", "--check-runs=3x"},
                              .says = "3x"},
                    ErrorCase{.name = "runs with a blank",
                              .arguments = {"--check-level=row.lvl", "--check-runs= 5"},
                              .says = "\" 5\""},
                    ErrorCase{.name = "runs with a sign",
                              .arguments = {"--check-level=row.lvl", "--check-runs=+5"},
                              .says = "+5"},
                    // Neither of these may start the game itself.
                    ErrorCase{.name = "runs without a level",
                              .arguments = {"--check-runs=5"},
                              .says = "--check-level"},
                    ErrorCase{.name = "level option without its value",
                              .arguments = {"--check-level"},
                              .says = "--check-level"}));

struct StopCase {
    const char* name;
    int signal;
    friend void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }
};

class CheckLevelStopTest : public testing::TestWithParam<StopCase> {};

// A check asked to stop, as a terminal's Ctrl+C or a process manager asks,
// stops within moments, says so, and ends with the status a shell gives a
// program the signal ended. The level here is never cleared (its one brick
// that can break is walled in), so each run lasts the whole limit.
TEST_P(CheckLevelStopTest, SignalStopsTheCheckAtOnce)
{
    const StopCase& c = GetParam();
    TempDir dir;
    MakeData(dir);
    dir.Write("data/levels/closed.lvl", Level({"#3#", "###"}));
    GameProcess game(dir.Path(), {"--check-level=closed.lvl", "--check-runs=60"});
    // The first run's line: the check is under way.
    for (auto until = game.Started() + Deadline;
         Lines(game.Output()).empty() && GameProcess::Clock::now() < until;)
        game.WaitUntil(GameProcess::Clock::now() + std::chrono::milliseconds(20));
    ASSERT_FALSE(Lines(game.Output()).empty()) << "no run ended";
    ASSERT_TRUE(game.Send(c.signal, std::chrono::seconds(5))) << "still running";
    EXPECT_EQ(128 + c.signal, game.ExitStatus());
    const std::vector<std::string> lines = Lines(game.Output());
    ASSERT_LT(lines.size(), 60u);
    EXPECT_EQ(std::string("check error stopped by ") + c.name, lines.back());
}

INSTANTIATE_TEST_SUITE_P(CheckLevelTest, CheckLevelStopTest,
                         testing::Values(StopCase{"SIGTERM", SIGTERM}, StopCase{"SIGINT", SIGINT}),
                         [](const testing::TestParamInfo<StopCase>& info) {
                             return std::string(info.param.name);
                         });

// A FIFO where the log belongs is no log: the check neither waits for a
// reader nor writes into it, and runs as ever.
TEST(CheckLevelTest, LogThatIsAFifoIsLeftAlone)
{
    TempDir dir;
    MakeData(dir);
    ASSERT_EQ(mkfifo(dir.File("log.txt").c_str(), 0644), 0);
    GameProcess game(dir.Path(), {"--check-level=row.lvl", "--check-runs=1"});
    ASSERT_TRUE(game.WaitUntil(game.Started() + Deadline)) << "still running";
    EXPECT_EQ(0, game.ExitStatus());
    EXPECT_EQ(1u, Lines(game.Output()).size()) << game.Output();
}

} // namespace
