// Where the game takes its levels from: a level file named by a path on the
// command line (the level editor's own files, anywhere), and a level set in
// any folder with --levels.
#include "BuildVariant.h"
#include "LevelFormat.h"
#include "RunFolder.h"
#include "TarvolinAppFixture.h"

#include <gtest/gtest.h>

#include <string>

using App = TarvolinApp;

namespace {

// A level whose only brick, of that kind, stands in column 0 of row 0.
std::string OneBrick(int kind)
{
    LevelGrid grid;
    grid.cells[0][0].brick = kind;
    return FormatLevel(grid);
}

} // namespace

class LevelPathsTest : public TarvolinAppTest {
protected:
    void TearDown() override
    {
        RunFolder::UseStartFolder("");
        TarvolinAppTest::TearDown();
    }

    int FirstBrickKind() const { return app->playField.Brick(0).kind; }
};

TEST_F(LevelPathsTest, ATestLevelIsReadFromTheFolderItsPathNames)
{
    // The game was started in "start", then moved to its data folder.
    RunFolder::UseStartFolder(dir.File("start"));
    dir.Write("start/mine/one.lvl", OneBrick(7));
    dir.Write("elsewhere/two.lvl", OneBrick(8));
    dir.Write("data/levels/three.lvl", OneBrick(9));
    const struct {
        std::string value;
        int kind;
    } cases[] = {
        {"mine/one.lvl", 7},                // relative: from the start folder
        {dir.File("elsewhere/two.lvl"), 8}, // absolute: as it is
        {"three.lvl", 9},                   // a bare name: the level folder
    };
    for (const auto& c : cases) {
        app.reset();
        Load({"--test-level=" + c.value});
        Frame(3);
        EXPECT_EQ(App::Playing, app->state) << c.value;
        EXPECT_FALSE(app->Failure()) << c.value << ": " << app->Failure();
        EXPECT_EQ(c.kind, FirstBrickKind()) << c.value;
    }

    app.reset();
    Load({"--test-level=" + dir.File("elsewhere/missing.lvl")});
    Frame(3);
    EXPECT_EQ("test-level error cannot read " + dir.File("elsewhere/missing.lvl"),
              app->TestLevelReport());
}

TEST_F(LevelPathsTest, NewGamePlaysTheSetOfTheLevelsFolder)
{
    SKIP_ON_CONSOLE();
    RunFolder::UseStartFolder(dir.File("start"));
    dir.Write("start/set/level1.txt", OneBrick(4));
    dir.Write("start/set/level2.txt", OneBrick(5));
    Load({"--levels=set"});
    Press(Key::Select); // New Game
    Frame(4);
    ASSERT_EQ(App::Playing, app->state);
    EXPECT_EQ(4, FirstBrickKind());

    // Level 2 comes from the same folder.
    app->playField.NextLevel(*app);
    EXPECT_EQ(2, app->playField.LevelNumber());
    EXPECT_EQ(5, FirstBrickKind());
    EXPECT_EQ(dir.File("start/set") + "/", app->playField.LevelFolder());
}
