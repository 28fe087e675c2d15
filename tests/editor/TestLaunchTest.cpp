#include "EditorFixtures.h"
#include "MainFormTest.h"
#include "TMusicPlayer.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include <filesystem>

namespace {

// Stands in for the game: records its arguments, working folder and the
// level file it was given, written under another name first so the test
// never reads half a record, and ends the way the game's test mode does.
const char* const StandIn =
    "#!/bin/sh\n"
    "cat \"${1#--test-level=}\" > level.txt\n"
    "{ echo \"$#\"; echo \"$1\"; pwd -P; } > launch.tmp && mv launch.tmp launch.txt\n"
    "echo 'Init SDL...'\n"
    "echo 'test-level result=lost time=73.4 balls-lost=3 score=1250'\n";

class TestLaunchTest : public MainFormTest {
protected:
    std::string Record() const { return TempDir::Read(work.File("program/launch.txt")); }
    // The level file the stand-in was given, as it read it.
    std::string GivenLevel() const { return TempDir::Read(work.File("program/level.txt")); }
    // The path after "--test-level=" in the record.
    std::string GivenPath() const
    {
        const std::string record = Record();
        const std::string option = "--test-level=";
        const size_t start = record.find(option);
        if (start == std::string::npos)
            return {};
        const size_t end = record.find('\n', start);
        return record.substr(start + option.size(), end - start - option.size());
    }
};

TEST_F(TestLaunchTest, StartsTheGameOnTheTestFile)
{
    WriteGame(StandIn);
    Open();
    Click(BrickButton(3));
    ClickCell(0, 0);
    Click(form->btnExec);

    EXPECT_TRUE(messages.isEmpty()) << ::testing::PrintToString(messages);
    EXPECT_TRUE(errors.isEmpty()) << ::testing::PrintToString(errors);

    ASSERT_TRUE(QTest::qWaitFor([this] { return !Record().empty(); }, 20000));
    const std::string folder = std::filesystem::canonical(work.File("program")).string();
    // The game is given the full path of a copy in a private folder, never
    // in a level set.
    const std::filesystem::path given = GivenPath();
    EXPECT_EQ("1\n--test-level=" + given.string() + "\n" + folder + "\n", Record());
    EXPECT_TRUE(given.is_absolute()) << given;
    EXPECT_EQ("test.lvl", given.filename());
    EXPECT_EQ(CanonicalLevel({"4."}), GivenLevel());
    EXPECT_FALSE(std::filesystem::exists(work.File("data/levels/test.lvl")));
    EXPECT_FALSE(std::filesystem::exists(work.File("program/data/levels/test.lvl")));

    // The editor comes back with how the game ended.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return form->labCheck->text().startsWith("Level not cleared"); }, 20000))
        << form->labCheck->text().toStdString();
    EXPECT_EQ("Level not cleared: all balls lost.\nTime played: 73.4 s\nBalls lost: 3\nScore: 1250",
              form->labCheck->text());
    // The copy and its folder are gone with the game.
    EXPECT_FALSE(std::filesystem::exists(given));
    EXPECT_FALSE(std::filesystem::exists(given.parent_path()));
}

// The result of one level's test is not left beside another level.
TEST_F(TestLaunchTest, ResultGoesWithTheLevel)
{
    WriteGame(StandIn);
    WriteLevel("level1.txt", CanonicalLevel({"1."}));
    WriteLevel("level2.txt", CanonicalLevel({"2."}));
    Open();
    SelectLevel("level1.txt");
    Click(form->btnExec);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return form->labCheck->text().startsWith("Level not cleared"); }, 20000));
    SelectLevel("level2.txt");
    EXPECT_EQ("", form->labCheck->text());
}

// A test's game plays on after the designer went to another level, but what
// it reports is of the level before and is not shown beside this one.
TEST_F(TestLaunchTest, ResultOfAGameStillPlayingIsDroppedWithItsLevel)
{
    WriteGame("#!/bin/sh\n"
              "while [ ! -e go ]; do sleep 0.05; done\n"
              "echo 'test-level result=cleared time=12.0 balls-lost=0 score=900'\n");
    WriteLevel("level1.txt", CanonicalLevel({"1."}));
    WriteLevel("level2.txt", CanonicalLevel({"2."}));
    Open();
    SelectLevel("level1.txt");
    Click(form->btnExec);
    EXPECT_EQ("Playing the level in the game...", form->labCheck->text());
    SelectLevel("level2.txt");
    EXPECT_EQ("", form->labCheck->text());

    work.Write("program/go", "");
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return form->Runs->TestProcess->state() == QProcess::NotRunning; }, 20000));
    QTest::qWait(50);
    EXPECT_EQ("", form->labCheck->text());
    EXPECT_TRUE(messages.isEmpty()) << ::testing::PrintToString(messages);
}

// Listening to the track: the game plays it until the button, another
// track or the game's own end stops it; what it could not play is shown.
TEST_F(TestLaunchTest, TheTrackIsPlayedByTheGameUntilStopped)
{
    WriteGame("#!/bin/sh\n"
              "echo \"$@\" >>music.txt\n"
              "while :; do sleep 0.1; done\n");
    for (const char* track : {"calm.xm", "drive.xm"})
        work.Write(std::string("data/music/") + track, "module");
    Open();
    QToolButton* play = form->Music->btnPlayMusic;
    auto playing = [this] { return form->Music->Playing(); };

    Click(play);
    EXPECT_TRUE(play->isChecked());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !TempDir::Read(work.File("program/music.txt")).empty(); }, 20000));
    EXPECT_EQ("--play-music=calm.xm\n", TempDir::Read(work.File("program/music.txt")));
    Click(play);
    EXPECT_FALSE(playing());
    EXPECT_FALSE(play->isChecked());

    Click(play);
    ASSERT_TRUE(playing());
    Choose(form->cbMusic, "drive.xm");
    EXPECT_FALSE(playing());
    EXPECT_FALSE(play->isChecked());

    WriteGame("#!/bin/sh\necho 'tarvolin: cannot play data/music/drive.xm: broken' >&2\nexit 1\n");
    Click(play);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !playing(); }, 20000));
    EXPECT_FALSE(play->isChecked());
    EXPECT_EQ(QStringList{"tarvolin: cannot play data/music/drive.xm: broken"}, messages);
}

TEST_F(TestLaunchTest, GameEndingWithoutAResultSaysSo)
{
    WriteGame("#!/bin/sh\necho 'test-level result=won'\nexit 3\n");
    Open();
    Click(form->btnExec);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return form->labCheck->text().contains("status"); }, 20000))
        << form->labCheck->text().toStdString();
    EXPECT_EQ("The game ended without a result (status 3).", form->labCheck->text());
}

TEST_F(TestLaunchTest, GameFailingOutsidePlayShowsItsError)
{
    WriteGame("#!/bin/sh\n"
              "echo 'Init SDL...'\n"
              "echo 'test-level error Cannot open data/fonts/nocontrol.ttf'\n"
              "exit 1\n");
    Open();
    Click(form->btnExec);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return form->labCheck->text().startsWith("The game"); }, 20000))
        << form->labCheck->text().toStdString();
    EXPECT_EQ("The game could not play the level: Cannot open data/fonts/nocontrol.ttf",
              form->labCheck->text());
}

struct FailureCase {
    const char* title;
    const char* program; // null: no program file
    std::filesystem::perms permissions;
    const char* text;
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.title; }
};

class LaunchFailureTest : public TestLaunchTest,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LaunchFailureTest, ShowsTheSystemTextAndThePath)
{
    if (GetParam().program)
        WriteGame(GetParam().program, GetParam().permissions);
    Open();
    Click(form->btnExec);

    const QString program = programFolder + "tarvolin";
    EXPECT_EQ(QStringList{QString::fromLatin1(GetParam().text) + "\r\n" + program + "\""},
              messages);
    EXPECT_TRUE(errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, LaunchFailureTest,
    ::testing::Values(
        FailureCase{"missing", nullptr, std::filesystem::perms::none, "No such file or directory"},
        FailureCase{"not executable", StandIn,
                    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                    "Permission denied"},
        FailureCase{"no program format",
                    "\x7f"
                    "ELF garbage",
                    std::filesystem::perms::owner_all, "Exec format error"}));

TEST_F(TestLaunchTest, FailedTestFileWriteLaunchesNothing)
{
    WriteGame(StandIn);
    Open();
    // No temporary folder can be made there.
    form->Runs->TemporaryFolder = QString::fromStdString(work.File("missing"));
    Click(form->btnExec);

    ASSERT_EQ(1, errors.size());
    EXPECT_TRUE(errors[0].contains(QString::fromStdString(work.File("missing"))))
        << errors[0].toStdString();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(form->Level.FileName.isEmpty());
    // A started stand-in writes its record at once; give it the time to.
    QTest::qWait(300);
    EXPECT_TRUE(Record().empty());
}

TEST_F(TestLaunchTest, TestFileIsACopyAndSaveWritesTheLevelsOwnFile)
{
    WriteGame(StandIn);
    WriteLevel("level1.txt", CanonicalLevel({"1."}));
    Open();
    Click(BrickButton(3));
    ClickCell(0, 0);
    Click(form->btnExec);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Record().empty(); }, 20000));

    EXPECT_TRUE(form->Level.FileName.isEmpty());
    EXPECT_EQ("Level: New one", form->labLevel->text());
    EXPECT_TRUE(form->Level.Modified);

    ClickCell(1, 0);
    Click(form->btnSaveLevel);
    const std::string saved = TempDir::Read(work.File("data/levels/level2.txt"));
    EXPECT_EQ(CanonicalLevel({"4.4."}), saved);
    EXPECT_EQ(CanonicalLevel({"4."}), GivenLevel());
    EXPECT_TRUE(errors.isEmpty()) << ::testing::PrintToString(errors);
}

} // namespace
