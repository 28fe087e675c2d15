/*
 * Tests the editor's level check, which runs the game program in a check mode on a copy of the
 * grid and reports each run's result in a panel. Each test writes a shell script in the game's
 * place, opens the form, starts the check by button or menu, and waits until the check button is
 * enabled again, which marks the check's end. The script records its arguments, its working folder
 * and the level it was handed, so the test can see what the editor passed. Its output lines,
 * optionally paced by sleeps, drive the progress bar and the final text.
 */
#include "EditorFixtures.h"
#include "MainFormTest.h"

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <filesystem>

namespace {

// Stands in for the game's check mode: records its arguments and the level
// it was given, then prints what the test says, a line at a time.
std::string FakeGame(const std::string& lines, const char* pause = "0")
{
    // The script strips the option name from its first argument by shell expansion, copies that
    // file to level.txt, and writes the argument count, the first two arguments and the physical
    // working folder to args.txt. lines must be single-quoted shell words: printf prints one per
    // line, and the loop echoes each one and then sleeps pause seconds, so a long pause holds the
    // check running after its first line.
    return "#!/bin/sh\n"
           "cat \"${1#--check-level=}\" > level.txt\n"
           "{ echo \"$#\"; echo \"$1\"; echo \"$2\"; pwd -P; } > args.txt\n"
           "echo 'Init SDL...'\n"
           "printf '%s\\n' " +
           lines + " | while read -r line; do echo \"$line\"; sleep " + pause + "; done\n";
}

// A running check disables btnCheck; waiting up to 20000 ms for it to be enabled again is the
// test's signal that the check has ended.
class CheckLevelTest : public MainFormTest {
protected:
    bool CheckEnds() const
    {
        return QTest::qWaitFor([this] { return form->btnCheck->isEnabled(); }, 20000);
    }
};

TEST_F(CheckLevelTest, PlaysACopyAndShowsClearTimesAndFailures)
{
    // Three runs 0.2 s apart, the second one timing out; the pause leaves time to see the running
    // state.
    WriteGame(FakeGame("'check run=1 start=11 result=cleared time=62.5 hits=40 untouched=0 "
                       "since-hit=0.2' "
                       "'check run=2 start=12 result=timeout time=600.0 hits=31 untouched=2 "
                       "since-hit=512.0' "
                       "'check run=3 start=13 result=cleared time=48.0 hits=38 untouched=0 "
                       "since-hit=0.1'",
                       "0.2"));
    WriteLevel("level1.txt", CanonicalLevel({"1."}));
    Open();
    SelectLevel("level1.txt");
    // The brick is painted but not saved, so the copy handed to the game must come from the grid:
    // level.txt later holds "1.2.", not the file's "1.".
    Click(BrickButton(1));
    ClickCell(1, 0);
    Click(form->btnCheck);

    EXPECT_FALSE(form->btnCheck->isEnabled());
    EXPECT_FALSE(form->menCheckLevel->isEnabled());
    EXPECT_TRUE(form->pbCheck->isVisible());
    EXPECT_TRUE(form->btnCancelCheck->isVisible());
    // The bar counts runs; the arguments below ask for 5 of them.
    EXPECT_EQ(form->CheckRuns, form->pbCheck->maximum());
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->pbCheck->value() >= 1; }, 20000));
    ASSERT_TRUE(CheckEnds());

    // Worked through: runs 1 and 3 cleared in 62.5 and 48.0 s, giving "2 of 3", shortest 48.0 and
    // longest 62.5; three lines for the 5 runs asked gives the "only 3" note; run 2's timeout,
    // untouched=2 and since-hit=512.0 make its line.
    EXPECT_EQ("Cleared in 2 of 3 runs (only 3 different of the 5 asked were found): shortest "
              "48.0 s, longest 62.5 s.\n"
              "Run 2: not cleared within 600.0 s; 2 bricks never hit; no brick hit in the last "
              "512.0 s.",
              form->labCheck->text());
    EXPECT_FALSE(form->pbCheck->isVisible());
    EXPECT_FALSE(form->btnCancelCheck->isVisible());
    // canonical resolves links, as pwd -P does in the script, so the two can be compared.
    const std::string folder = std::filesystem::canonical(work.File("program")).string();
    const std::string args = TempDir::Read(work.File("program/args.txt"));
    const std::string option = "--check-level=";
    // The level path runs from just after "--check-level=" to the end of that line in args.txt.
    const std::filesystem::path given =
        args.substr(args.find(option) + option.size(),
                    args.find('\n', args.find(option)) - args.find(option) - option.size());
    // Exactly two arguments, the copy and a run count of 5, with the game started in the program
    // folder.
    EXPECT_EQ("2\n--check-level=" + given.string() + "\n--check-runs=5\n" + folder + "\n", args);
    EXPECT_TRUE(given.is_absolute()) << given;
    EXPECT_EQ("check.lvl", given.filename());
    EXPECT_EQ(CanonicalLevel({"1.2."}), TempDir::Read(work.File("program/level.txt")));
    // The copy and its private folder are gone once the check has ended.
    EXPECT_FALSE(std::filesystem::exists(given.parent_path()));
    // Nor is any copy left among the levels.
    EXPECT_FALSE(std::filesystem::exists(work.File("data/levels/check.lvl")));
    // The level keeps its own file and stays changed.
    EXPECT_EQ("data/levels/level1.txt", form->Level.FileName);
    EXPECT_TRUE(form->isWindowModified());
}

// A result belongs to the grid it was made from: greyed out once the grid
// differs, current again when the change is undone, gone with another level.
TEST_F(CheckLevelTest, ResultGoesOutOfDateWithTheGridAndAwayWithTheLevel)
{
    WriteGame(FakeGame("'check run=1 start=11 result=cleared time=62.5 hits=40 untouched=0 "
                       "since-hit=0.2'"));
    WriteLevel("level1.txt", CanonicalLevel({"1."}));
    WriteLevel("level2.txt", CanonicalLevel({"2."}));
    Open();
    SelectLevel("level1.txt");
    Click(form->btnCheck);
    ASSERT_TRUE(CheckEnds());
    const QString result = form->labCheck->text();
    // With one result line, the summary says "the one run".
    ASSERT_TRUE(result.startsWith("Cleared in the one run")) << result.toStdString();
    EXPECT_TRUE(form->labCheck->isEnabled());
    EXPECT_EQ(form->labCheck, form->Runs->sbCheck->widget()); // a long report scrolls

    Click(BrickButton(1));
    ClickCell(3, 3);
    // Brick 2 at (3,3) makes the grid differ from the one checked, so the result is greyed and
    // prefixed.
    EXPECT_FALSE(form->labCheck->isEnabled());
    EXPECT_EQ("The level has changed since:\n" + result, form->labCheck->text());

    // Undo brings back the checked grid and the result becomes current again: it follows the
    // grid's contents, not the number of edits.
    form->menUndo->trigger();
    EXPECT_TRUE(form->labCheck->isEnabled());
    EXPECT_EQ(result, form->labCheck->text());

    SelectLevel("level2.txt");
    EXPECT_EQ("", form->labCheck->text());
    // An edit and its undo on level2 bring back nothing of level1's result.
    ClickCell(4, 4);
    form->menUndo->trigger();
    EXPECT_EQ("", form->labCheck->text());
}

// script is the whole fake game, shown the panel text it must produce; PrintTo lets gtest print
// the title instead of the struct's bytes.
struct EndCase {
    const char* title;
    std::string script;
    const char* shown;
    friend void PrintTo(const EndCase& c, std::ostream* out) { *out << c.title; }
};

class CheckEndTest : public CheckLevelTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(CheckEndTest, IsShownInThePanel)
{
    WriteGame(GetParam().script);
    Open();
    Click(form->btnCheck);
    ASSERT_TRUE(CheckEnds());
    EXPECT_EQ(GetParam().shown, form->labCheck->text());
    // Every kind of end is reported in the panel alone, with no message box.
    EXPECT_TRUE(messages.isEmpty());
}

// An error line supplies the text after "check error"; a non-zero exit reports its status; output
// without check lines gives no result; a last line with no newline is still read.
INSTANTIATE_TEST_SUITE_P(
    Ends, CheckEndTest,
    ::testing::Values(
        EndCase{"an unreadable level", "#!/bin/sh\necho 'check error Unknown level file'\nexit 1\n",
                "The game could not check the level: Unknown level file"},
        EndCase{"a game that fails", "#!/bin/sh\necho 'check run=1 start='\nexit 2\n",
                "The check ended early (status 2)."},
        EndCase{"a game without the mode", "#!/bin/sh\necho 'Init SDL...'\n",
                "The check gave no result."},
        EndCase{"a last line without its end",
                "#!/bin/sh\nprintf 'check run=1 start=1 result=lost time=9.0 hits=1 untouched=5 "
                "since-hit=8.0'\n",
                "Not cleared in the one run (only 1 different of the 5 asked were found).\n"
                "Run 1: all balls lost after 9.0 s; 5 bricks "
                "never hit; no brick hit in the last 8.0 s."}));

// With a 60 s pause the game is still asleep after its first line, so ending within CheckEnds' 20
// s shows that cancel stops the process rather than waiting for it.
TEST_F(CheckLevelTest, CancelStopsTheGame)
{
    WriteGame(FakeGame("'check run=1 start=1 result=lost time=9.0 hits=1 untouched=5 "
                       "since-hit=8.0' 'check run=2 start=2 result=lost time=9.0 hits=1 "
                       "untouched=5 since-hit=8.0'",
                       "60"));
    Open();
    form->menCheckLevel->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->pbCheck->value() == 1; }, 20000));
    QTest::mouseClick(form->btnCancelCheck, Qt::LeftButton);
    ASSERT_TRUE(CheckEnds());
    EXPECT_EQ("Check cancelled.", form->labCheck->text());
}

// A check of the level before has nothing to show beside another one: it
// stops, and the panel stays empty.
TEST_F(CheckLevelTest, AnotherLevelStopsTheCheck)
{
    WriteGame(FakeGame("'check run=1 start=1 result=lost time=9.0 hits=1 untouched=5 "
                       "since-hit=8.0' 'check run=2 start=2 result=lost time=9.0 hits=1 "
                       "untouched=5 since-hit=8.0'",
                       "60"));
    WriteLevel("level1.txt", CanonicalLevel({"1."}));
    WriteLevel("level2.txt", CanonicalLevel({"2."}));
    Open();
    SelectLevel("level1.txt");
    Click(form->btnCheck);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->pbCheck->value() == 1; }, 20000));
    SelectLevel("level2.txt");

    EXPECT_EQ("", form->labCheck->text());
    // The process is already stopped when the selection returns.
    EXPECT_EQ(QProcess::NotRunning, form->Runs->CheckProcess->state());
    EXPECT_TRUE(form->btnCheck->isEnabled());
    EXPECT_TRUE(form->menCheckLevel->isEnabled());
    EXPECT_FALSE(form->pbCheck->isVisible());
    EXPECT_FALSE(form->btnCancelCheck->isVisible());
    // 100 ms for any late output or end signal of the stopped game; the panel must stay empty
    // through it.
    QTest::qWait(100);
    EXPECT_EQ("", form->labCheck->text());

    // The next check is of the level now in the grid.
    Click(form->btnCheck);
    EXPECT_EQ("Checking the level...", form->labCheck->text());
    // The script overwrites level.txt on each start, so level2's grid there proves the new check
    // received it.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return TempDir::Read(work.File("program/level.txt")) == CanonicalLevel({"2."}); },
        20000));
}

// No game was written, so starting it fails; the system's text goes to a message box and the
// button is enabled again.
TEST_F(CheckLevelTest, MissingGameShowsTheSystemText)
{
    Open();
    Click(form->btnCheck);
    EXPECT_EQ(QStringList{"No such file or directory\r\n" + programFolder + "tarvolin\""},
              messages);
    EXPECT_TRUE(form->btnCheck->isEnabled());
}

} // namespace
