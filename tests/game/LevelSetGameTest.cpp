// New Game plays the level set chosen in the options (or named with
// --levels) from its level 1; a set that cannot be played is told on a
// screen of its own and in the log, and the game goes back to the menu.
#include "BuildVariant.h"
#include "TarvolinAppFixture.h"

#include "LevelSets.h"
#include "LogTail.h"
#include "ScreenSize.h"

#include <filesystem>
#include <fstream>
#include <string>

using App = TarvolinApp;

class LevelSetGameTest : public TarvolinAppTest {
protected:
    // From the main menu: New Game, and the frames that start it.
    void NewGame()
    {
        app->mainMenuItem = 0;
        Press(Key::Select);
        Frame(3);
    }
};

TEST_F(LevelSetGameTest, NewGamePlaysTheChosenSetFromItsFirstLevel)
{
    SKIP_ON_CONSOLE();
    WriteLevel("level1.txt", "shipped one");
    WriteSetLevel("Mine", 1, "mine one");
    WriteSetLevel("Mine", 2, "mine two");
    WriteSettings("LevelSet=Mine\n");
    Load();
    NewGame();
    ASSERT_EQ(App::Playing, app->state);
    EXPECT_EQ(1, app->playField.LevelNumber());
    EXPECT_EQ("mine one", app->playField.Level().name);

    // Chosen back in the options, the shipped set plays again.
    Hold({Key::A, Key::B}, 1);
    Frame(2);
    ASSERT_EQ(App::MainMenu, app->state);
    OpenOptions(OptionsScreen::LevelSetRow);
    Press(Key::Left);
    Frame();
    EXPECT_EQ("Tarvolin", app->OptionsValue(OptionsScreen::LevelSetRow));
    app->optionsItem = OptionsScreen::ExitRow();
    Press(Key::Select);
    Frame();
    NewGame();
    ASSERT_EQ(App::Playing, app->state);
    EXPECT_EQ("shipped one", app->playField.Level().name);
}

TEST_F(LevelSetGameTest, ASetMadeWhileTheGameRunsIsOfferedInTheOptions)
{
    SKIP_ON_CONSOLE();
    Load();
    OpenOptions(OptionsScreen::LevelSetRow);
    EXPECT_EQ((std::vector<std::string>{"Tarvolin"}), app->levelSets);
    Hold({Key::A, Key::B}, 1);
    Frame(2);
    WriteSetLevel("New", 1, "new one");
    OpenOptions(OptionsScreen::LevelSetRow);
    Press(Key::Right);
    Frame();
    EXPECT_EQ("New", app->OptionsValue(OptionsScreen::LevelSetRow));
    Hold({Key::A, Key::B}, 1);
    Frame(2);
    NewGame();
    ASSERT_EQ(App::Playing, app->state);
    EXPECT_EQ("new one", app->playField.Level().name);
}

// A set's name may be long (as long as a file name); the options show as much
// of it as fits, never past the screen's edge.
TEST_F(LevelSetGameTest, ALongSetNameIsCutShortAtTheScreensEdge)
{
    SKIP_ON_CONSOLE();
    const std::string name = "The long and winding levels of a designer who names all in full";
    WriteSetLevel(name, 1, "long one");
    WriteSettings("LevelSet=\"" + name + "\"\n");
    Load();
    OpenOptions(OptionsScreen::LevelSetRow);
    Frame();
    EXPECT_EQ(name, app->OptionsValue(OptionsScreen::LevelSetRow));
    const int y = OptionsScreen::RowY(OptionsScreen::LevelSetRow);
    EXPECT_TRUE(Drawn(OptionsScreen::ValueX, y, 40, OptionsScreen::Spacing));
    EXPECT_TRUE(Drawn(ScreenWidth - 30, y, 26, OptionsScreen::Spacing)) << "the name's last room";
    EXPECT_FALSE(Drawn(ScreenWidth - OptionsScreen::RightMargin, y, OptionsScreen::RightMargin,
                       OptionsScreen::Spacing))
        << "past the screen's edge";
    SaveShot("level-set-long.bmp");

    // Another set's short name in its place, and the long one again.
    Press(Key::Left);
    Frame(2);
    EXPECT_EQ(LevelSets::ShippedName, app->OptionsValue(OptionsScreen::LevelSetRow));
    EXPECT_FALSE(Drawn(ScreenWidth - 30, y, 26, OptionsScreen::Spacing)) << "the short name";
    Press(Key::Right);
    Frame(2);
    EXPECT_EQ(name, app->OptionsValue(OptionsScreen::LevelSetRow));
    EXPECT_TRUE(Drawn(ScreenWidth - 30, y, 26, OptionsScreen::Spacing)) << "cut short again";
    EXPECT_FALSE(Drawn(ScreenWidth - OptionsScreen::RightMargin, y, OptionsScreen::RightMargin,
                       OptionsScreen::Spacing));
}

// The set is spoiled after the game started (the settings chose it while it
// was good), as a player may do in the editor or a file manager.
struct SpoiledSet {
    const char* name;
    void (*spoil)(const std::filesystem::path& set);
    const char* reason;
};

const SpoiledSet SpoiledSets[] = {
    {"Empty", [](const std::filesystem::path& set) { std::filesystem::remove(set / "level1.txt"); },
     "has no levels"},
    {"Gone", [](const std::filesystem::path& set) { std::filesystem::remove_all(set); },
     "cannot be read"},
    {"NoFolder",
     [](const std::filesystem::path& set) {
         std::filesystem::remove_all(set);
         std::ofstream(set) << "not a folder";
     },
     "cannot be read"},
    // Larger than any level file the game reads.
    {"FirstLevelUnreadable",
     [](const std::filesystem::path& set) {
         std::filesystem::resize_file(set / "level1.txt", 4 * 1024 * 1024);
     },
     "cannot read its first level"},
};

class SpoiledSetTest : public LevelSetGameTest, public testing::WithParamInterface<SpoiledSet> {};

TEST_P(SpoiledSetTest, IsToldOnTheScreenAndInTheLogAndTheMenuFollows)
{
    SKIP_ON_CONSOLE();
    const SpoiledSet& c = GetParam();
    WriteSetLevel("Mine", 1, "mine one");
    WriteSettings("LevelSet=Mine\n");
    Load();
    c.spoil(SetFolder("Mine"));
    LogTail log;
    NewGame();
    ASSERT_EQ(App::LevelSetNotice, app->state);
    EXPECT_EQ(std::string(c.reason) + ".", app->LevelSetNoticeReason());
    EXPECT_TRUE(
        log.Contains("  TarvolinApp::UseLevelSet: Level set \"Mine\" " + std::string(c.reason)))
        << log.Text();
    EXPECT_TRUE(Drawn(30, 90, 200, 40)) << "the set and the reason";
    SaveShot(std::string("level-set-") + c.name + ".bmp");

    Press(Key::Select);
    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
    EXPECT_FALSE(app->quit);
}

INSTANTIATE_TEST_SUITE_P(LevelSetGame, SpoiledSetTest, testing::ValuesIn(SpoiledSets),
                         [](const testing::TestParamInfo<SpoiledSet>& info) {
                             return std::string(info.param.name);
                         });

// A folder named on the command line is checked the same way.
TEST_F(LevelSetGameTest, AnEmptyFolderNamedWithLevelsIsTold)
{
    SKIP_ON_CONSOLE();
    std::filesystem::create_directories(dir.File("empty set"));
    Load({"--levels=empty set"});
    NewGame();
    ASSERT_EQ(App::LevelSetNotice, app->state);
    EXPECT_EQ("has no levels.", app->LevelSetNoticeReason());
}
