// Every file the game loads, broken in turn: empty, and cut to its first half,
// in place of the shipped one. The real program runs on each broken copy of
// the data with the dummy drivers. It must never crash (a crash ends it by a
// signal); it ends after the loading screen or keeps running as the loading
// rules say, and the log or standard error names what failed:
//   - a broken loading or progress picture skips the rest of the loading, and
//     the menus still run;
//   - a broken font, menu arrow or play-field picture or sound ends the
//     program after the loading screen (the game-over sound is a play-field
//     sound as well as the menu's volume sample);
//   - a broken music track fails to load with a log line, and the game runs
//     on (a module cut in half lacks samples its header promises);
//   - a broken picture of a skin ends the program when a new game with that
//     skin starts.
// A program that keeps running is ended with SIGTERM, which SDL turns into a
// quit event. The programs of a test run side by side to keep it short.
#include "GameProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Empty, cut to its first half, or a FIFO that nothing writes to.
enum class Break { Empty, Half, Fifo };

enum class Outcome {
    EndsAfterLoading, // the program ends by itself
    KeepsRunning,     // it runs until asked to quit
};

struct Case {
    const char* file; // under data/
    Outcome outcome;
    // What log.txt or standard error holds about the file, emptied, cut in
    // half and made a FIFO: a text, OwnLogLine, or null when nothing is to
    // be said.
    const char* said[3];
};

// SDL_image's reason, which the image loader logs as a line of its own.
const char* const OwnLogLine = "";
// The log lines of every run.
// The window's icon is no evidence either: a tree without it yet logs that.
const char* const UsualLines[] = {
    "starting application",       "  SDLApp::InitSDL: ",
    "  DesktopWindow::SetIcon: ", "Config file reader: unable to open",
    "  ConfigFile::Read: ",       "stopping application"};

// How long a program that should keep running is watched before SIGTERM,
// and how long a program that should end is waited for at most.
// Under an emulator the programs start and load several times slower.
#ifdef TARVOLIN_EMULATED
constexpr int Slowdown = 5;
#else
constexpr int Slowdown = 1;
#endif
constexpr auto Watch = std::chrono::milliseconds(2500) * Slowdown;
constexpr auto Deadline = std::chrono::seconds(15) * Slowdown;
// Programs started side by side.
constexpr size_t Batch = 8;

const fs::path Shipped = fs::path(TARVOLIN_SOURCE_DIR) / "data";

std::string Describe(const Case& c, Break kind)
{
    switch (kind) {
    case Break::Empty: return std::string(c.file) + " (empty)";
    case Break::Half: return std::string(c.file) + " (half)";
    case Break::Fifo: return std::string(c.file) + " (FIFO)";
    }
    return c.file;
}

// One run of the program on a copy of the data with one file broken. The
// copy is made of links to the shipped files, in folders of its own.
class BrokenRun {
public:
    BrokenRun(const Case& c, Break kind, std::vector<std::string> args = {},
              const std::string& settings = "")
        : name(Describe(c, kind))
        , expected(c)
        , kind(kind)
    {
        for (const auto& entry : fs::recursive_directory_iterator(Shipped)) {
            const fs::path copy = dir.Path() / "data" / fs::relative(entry.path(), Shipped);
            if (entry.is_directory())
                fs::create_directories(copy);
            else
                fs::create_symlink(entry.path(), copy);
        }
        const fs::path broken = dir.Path() / "data" / c.file;
        // The track that plays at start-up is the music folder's first, so
        // a broken track is the only one there.
        if (broken.parent_path().filename() == "music")
            for (const auto& track : fs::directory_iterator(broken.parent_path()))
                fs::remove(track.path());
        fs::remove(broken);
        const std::string whole = TempDir::Read((Shipped / c.file).string());
        if (kind == Break::Fifo)
            EXPECT_EQ(mkfifo(broken.c_str(), 0644), 0) << name;
        else
            dir.Write(fs::path("data") / c.file,
                      kind == Break::Empty ? "" : whole.substr(0, whole.size() / 2));
        if (!settings.empty())
            dir.Write("tarvolin.cfg", settings);
        game = std::make_unique<GameProcess>(dir.Path(), args);
    }

    // Waits for the end the case expects and checks how the program ended.
    void Finish()
    {
        const bool ended = game->WaitUntil(
            game->Started() + (expected.outcome == Outcome::KeepsRunning ? Watch : Deadline));
        if (expected.outcome == Outcome::EndsAfterLoading && !ended) {
            ADD_FAILURE() << name << ": still running";
            game->Kill();
            return;
        }
        if (expected.outcome == Outcome::KeepsRunning) {
            EXPECT_FALSE(ended) << name << ": ended by itself";
            if (!ended)
                game->Stop(Deadline);
        }

        EXPECT_EQ(game->Signal(), 0) << name << ": ended by signal " << game->Signal();
        // A program that ends for a broken file has failed, and says so.
        EXPECT_EQ(game->ExitStatus(), expected.outcome == Outcome::EndsAfterLoading ? 1 : 0)
            << name;
        const std::string log = game->Log();
        EXPECT_NE(std::string::npos, log.find("stopping application\n")) << name << "\n" << log;
        const char* evidence = expected.said[static_cast<int>(kind)];
        if (evidence == OwnLogLine) {
            EXPECT_TRUE(HasOwnLine(game->LogLines())) << name << ": nothing logged in\n" << log;
        } else if (evidence) {
            const std::string said = log + game->Errors();
            EXPECT_NE(std::string::npos, said.find(evidence))
                << name << ": no \"" << evidence << "\" in\n"
                << said;
        }
    }

private:
    static bool HasOwnLine(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines) {
            bool usual = false;
            for (const char* known : UsualLines)
                usual = usual || line.rfind(known, 0) == 0;
            if (!usual)
                return true;
        }
        return false;
    }

    std::string name;
    Case expected;
    Break kind;
    TempDir dir;
    std::unique_ptr<GameProcess> game;
};

// Runs every case broken each way asked (emptied and cut in half unless
// told), a batch at a time.
void RunAll(const std::vector<Case>& cases, std::vector<std::string> args = {},
            const std::string& settings = "",
            const std::vector<Break>& kinds = {Break::Empty, Break::Half})
{
    std::vector<std::pair<const Case*, Break>> runs;
    for (const Case& c : cases)
        for (Break kind : kinds)
            runs.emplace_back(&c, kind);
    for (size_t first = 0; first < runs.size(); first += Batch) {
        std::vector<std::unique_ptr<BrokenRun>> batch;
        for (size_t i = first; i < runs.size() && i < first + Batch; ++i)
            batch.push_back(
                std::make_unique<BrokenRun>(*runs[i].first, runs[i].second, args, settings));
        for (auto& run : batch)
            run->Finish();
    }
}

} // namespace

TEST(BrokenMediaTest, BrokenLoadingPicturesAndMusicLeaveTheGameRunning)
{
    RunAll({
        {"images/loading.png", Outcome::KeepsRunning, {OwnLogLine, OwnLogLine}},
        {"images/progress.png", Outcome::KeepsRunning, {OwnLogLine, OwnLogLine}},
        {"music/calm.xm",
         Outcome::KeepsRunning,
         {"  SDLMusic::LoadFromFile: ", "  SDLMusic::LoadFromFile: "}},
    });
}

TEST(BrokenMediaTest, BrokenFontArrowOrPlayFieldMediumEndsTheProgramAfterLoading)
{
    const char* const sound = "  SDLSoundFX::LoadFromFile: ";
    std::vector<Case> cases = {
        {"fonts/nocontrol.ttf",
         Outcome::EndsAfterLoading,
         {"TrueType \"data/fonts/nocontrol.ttf\" font not loaded",
          "TrueType \"data/fonts/nocontrol.ttf\" font not loaded"}},
        {"fonts/arial.ttf",
         Outcome::EndsAfterLoading,
         {"TrueType \"data/fonts/arial.ttf\" font not loaded",
          "TrueType \"data/fonts/arial.ttf\" font not loaded"}},
        // The message that ends the game names the sound, not the pictures.
        {"sounds/hit.wav",
         Outcome::EndsAfterLoading,
         {"Cannot load data/sounds/hit.wav", "Cannot load data/sounds/hit.wav"}},
        {"sounds/gameover.wav", Outcome::EndsAfterLoading, {sound, sound}},
    };
    static const char* const images[] = {
        "images/arrow.png",    "images/paddle.png",   "images/ball.png",     "images/powerup.png",
        "images/fire.png",     "images/brick001.png", "images/brick002.png", "images/brick003.png",
        "images/brick004.png", "images/brick005.png", "images/brick006.png", "images/brick007.png",
        "images/brick008.png", "images/brick009.png", "images/brick501.png"};
    for (const char* image : images)
        cases.push_back({image, Outcome::EndsAfterLoading, {OwnLogLine, OwnLogLine}});
    RunAll(cases);
}

TEST(BrokenMediaTest, BrokenSkinImageEndsTheProgramAtTheNewGame)
{
    // The named level starts a new game right after the loading screen,
    // with the skin of the settings.
    RunAll({{"images/classic/paddle.png", Outcome::EndsAfterLoading, {OwnLogLine, OwnLogLine}}},
           {"--level=level1.txt"}, "Skin=classic\n");
}

// A FIFO that nothing writes to, in place of a file the game reads, is
// refused at once with the reason, as a broken file is: the game never waits
// on it.
TEST(BrokenMediaTest, FifosInPlaceOfMediaAreRefusedAtOnce)
{
    RunAll(
        {{"fonts/nocontrol.ttf",
          Outcome::EndsAfterLoading,
          {nullptr, nullptr,
           "TrueType \"data/fonts/nocontrol.ttf\" font not loaded (not a regular file)"}},
         {"images/ball.png",
          Outcome::EndsAfterLoading,
          {nullptr, nullptr,
           "  fwSDLImage::LoadFromFile: data/images/ball.png: not a regular file"}},
         {"images/loading.png",
          Outcome::KeepsRunning,
          {nullptr, nullptr,
           "  fwSDLImage::LoadFromFile: data/images/loading.png: not a regular file"}},
         {"sounds/hit.wav",
          Outcome::EndsAfterLoading,
          {nullptr, nullptr,
           "  SDLSoundFX::LoadFromFile: data/sounds/hit.wav: not a regular file"}},
         {"music/calm.ogg",
          Outcome::KeepsRunning,
          {nullptr, nullptr, "  SDLMusic::LoadFromFile: data/music/calm.ogg: not a regular file"}}},
        {}, "", {Break::Fifo});
}
