// The high-score table: its order, what enters it, the file it is kept in,
// and files that are missing, broken or edited by hand.
#include "ScoreTable.h"

#include "LogTail.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Builds a game with a fixed date and no ball speed, so each test only varies the score, the name
// and the level.
HighScore Game(int score, const std::string& name = "ANNA", int level = 1)
{
    return {.score = score, .level = level, .name = name, .date = "2024-06-15", .speed = ""};
}

// Lists the scores in the order Entries() gives them, so a comparison checks the order as well as
// the contents.
std::vector<int> Scores(const ScoreTable& table)
{
    std::vector<int> scores;
    for (const HighScore& game : table.Entries())
        scores.push_back(game.score);
    return scores;
}

// Lists the names in table order, which is how tie order and Rename are checked.
std::vector<std::string> Names(const ScoreTable& table)
{
    std::vector<std::string> names;
    for (const HighScore& game : table.Entries())
        names.push_back(game.name);
    return names;
}

// Insert returns the zero-based place the game took. Traced: 300 takes 0, 100 goes below it to 1,
// 900 takes 0, and the second 300 lands at 2, after FIRST. So a tie goes below the game already in
// the table.
TEST(ScoreTableTest, BestGameFirstAndATieBelowTheEarlierGame)
{
    ScoreTable table;
    EXPECT_EQ(0, table.Insert(Game(300, "FIRST")));
    EXPECT_EQ(1, table.Insert(Game(100, "LOW")));
    EXPECT_EQ(0, table.Insert(Game(900, "BEST")));
    EXPECT_EQ(2, table.Insert(Game(300, "SECOND")));
    EXPECT_EQ((std::vector<int>{900, 300, 300, 100}), Scores(table));
    EXPECT_EQ((std::vector<std::string>{"BEST", "FIRST", "SECOND", "LOW"}), Names(table));
}

TEST(ScoreTableTest, TenPlacesAndTheEleventhGameMustBeatTheTenth)
{
    ScoreTable table;
    // Fills the table with 10, 20, … 100, which is exactly ten places. ASSERT_GE stops the test if
    // any of these is refused.
    for (int score = 10; score <= 100; score += 10)
        ASSERT_GE(table.Insert(Game(score)), 0);
    ASSERT_EQ(10u, table.Entries().size());

    // The lowest kept score is 10, and equalling it is not enough to enter.
    EXPECT_FALSE(table.Qualifies(10)) << "a tie with the tenth does not enter";
    EXPECT_EQ(-1, table.Insert(Game(10, "TIE")));
    EXPECT_TRUE(table.Qualifies(11));
    // 11 beats the tenth place and lands at index 9. The 10 drops out and the table stays at ten
    // places.
    EXPECT_EQ(9, table.Insert(Game(11, "NEW")));
    EXPECT_EQ((std::vector<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 11}), Scores(table));
    // 1000 takes place 0 and pushes out the 11 that had just entered.
    EXPECT_EQ(0, table.Insert(Game(1000, "TOP")));
    EXPECT_EQ((std::vector<int>{1000, 100, 90, 80, 70, 60, 50, 40, 30, 20}), Scores(table));
}

TEST(ScoreTableTest, AGameWithoutPointsNeverEnters)
{
    ScoreTable table;
    // Even an empty table refuses a score of zero, so "not full" alone does not let a game in.
    EXPECT_FALSE(table.Qualifies(0));
    EXPECT_EQ(-1, table.Insert(Game(0)));
    EXPECT_TRUE(table.Entries().empty());
}

TEST(ScoreTableTest, WrittenTableReadsBackWithTheLastName)
{
    TempDir dir;
    ScoreTable table;
    table.Insert({.score = 1250, .level = 3, .name = "ANN LEE", .date = "2024-06-15", .speed = ""});
    // An entry with an empty name shows that it is written as "" and reads back as empty.
    table.Insert({.score = 80, .level = 1, .name = "", .date = "2023-01-02", .speed = ""});
    table.lastName = "ANN LEE";
    ASSERT_TRUE(table.Write(dir.File("scores.cfg")));
    // LastName comes first. Places are numbered from 1, and names are quoted while dates are not.
    // No Speed key appears because both speeds are empty.
    EXPECT_EQ("LastName=\"ANN LEE\"\n"
              "1.Score=1250\n1.Level=3\n1.Name=\"ANN LEE\"\n1.Date=2024-06-15\n"
              "2.Score=80\n2.Level=1\n2.Name=\"\"\n2.Date=2023-01-02\n",
              TempDir::Read(dir.File("scores.cfg")));

    // A fresh table is used, so what it holds comes only from the file.
    ScoreTable read;
    EXPECT_TRUE(read.Read(dir.File("scores.cfg")));
    ASSERT_EQ(2u, read.Entries().size());
    EXPECT_EQ(1250, read.Entries()[0].score);
    EXPECT_EQ(3, read.Entries()[0].level);
    EXPECT_EQ("ANN LEE", read.Entries()[0].name);
    EXPECT_EQ("2024-06-15", read.Entries()[0].date);
    EXPECT_EQ("", read.Entries()[1].name);
    EXPECT_EQ("ANN LEE", read.lastName);
}

TEST(ScoreTableTest, BallSpeedIsKeptWhereRecorded)
{
    TempDir dir;
    ScoreTable table;
    // Only the entry with a speed gets a Speed line. The other reads back with an empty speed.
    table.Insert({.score = 90, .level = 2, .name = "ANN", .date = "2024-06-15", .speed = "Faster"});
    table.Insert({.score = 80, .level = 1, .name = "BOB", .date = "2024-06-15", .speed = ""});
    ASSERT_TRUE(table.Write(dir.File("scores.cfg")));
    EXPECT_EQ("1.Score=90\n1.Level=2\n1.Name=\"ANN\"\n1.Date=2024-06-15\n1.Speed=Faster\n"
              "2.Score=80\n2.Level=1\n2.Name=\"BOB\"\n2.Date=2024-06-15\n",
              TempDir::Read(dir.File("scores.cfg")));
    ScoreTable read;
    EXPECT_TRUE(read.Read(dir.File("scores.cfg")));
    ASSERT_EQ(2u, read.Entries().size());
    EXPECT_EQ("Faster", read.Entries()[0].speed);
    EXPECT_EQ("", read.Entries()[1].speed);
}

// The shipped set keeps "scores.cfg"; any other set's name gives a file name
// of its own that stays in its folder and fits a folder entry.
struct SetTable {
    std::string set;
    std::string file;
};

TEST(ScoreTableTest, EachSetHasAFileOfItsOwn)
{
    // Only the exact name "Tarvolin" keeps the plain file; "tarvolin" gets a file of its own.
    // Other than letters, digits, '_' and '-', the cases show each byte written as '%' and two
    // capital hex digits. This includes each byte of a multi-byte character and '%' itself. As a
    // result, ".." and '/' cannot reach another folder.
    const SetTable cases[] = {
        {"Tarvolin", "scores.cfg"},
        {"tarvolin", "scores-tarvolin.cfg"},
        {"My levels", "scores-My%20levels.cfg"},
        {"My_levels", "scores-My_levels.cfg"},
        {"a-b", "scores-a-b.cfg"},
        {"..", "scores-%2E%2E.cfg"},
        {"a/../b", "scores-a%2F%2E%2E%2Fb.cfg"},
        {"50%", "scores-50%25.cfg"},
        {"\xC3\xBC", "scores-%C3%BC.cfg"},
        {"x\ny", "scores-x%0Ay.cfg"},
    };
    for (const SetTable& c : cases)
        EXPECT_EQ(c.file, ScoreTable::FileOf(c.set)) << c.set;

    // Long names (a folder named with --levels may have one) are cut and
    // told apart by the whole name.
    const std::string longName(250, '~');
    const std::string first = ScoreTable::FileOf(longName + "a");
    const std::string second = ScoreTable::FileOf(longName + "b");
    EXPECT_LE(first.size(), 255u);
    // The two names differ only in their last character, so the shortened result must still depend
    // on the whole name.
    EXPECT_NE(first, second);
    // The same set gives the same file each time, so its table is found again on the next start.
    EXPECT_EQ(first, ScoreTable::FileOf(longName + "a"));
    EXPECT_EQ(std::string::npos, first.find('/'));
}

TEST(ScoreTableTest, RenameChangesOnlyThatPlace)
{
    ScoreTable table;
    table.Insert(Game(20, "A"));
    table.Insert(Game(10, "B"));
    // Index 1 is the lower game, so only "B" becomes "BOB". Index 5 lies past the two entries and
    // -1 lies before them; both leave the table unchanged.
    table.Rename(1, "BOB");
    table.Rename(5, "NOBODY");
    table.Rename(-1, "NOBODY");
    EXPECT_EQ((std::vector<std::string>{"A", "BOB"}), Names(table));
}

struct FileCase {
    // The name generator at the end of the suite makes this the test name, so it must be a valid
    // test identifier.
    const char* what;
    const char* text;
    std::vector<int> scores; // of the places read, in the table's order
    bool whole;              // Read's result
    const char* logged;      // a log line that says what was left out; empty for none
};

class ScoreFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(ScoreFileTest, GivesThePlacesThatReadWell)
{
    const FileCase& c = GetParam();
    TempDir dir;
    // Writes the case's text exactly as given, including a missing final line feed or binary
    // bytes.
    dir.Write("scores.cfg", c.text);
    // The log tail is created before Read so it catches the lines Read logs.
    LogTail log;
    ScoreTable table;
    // Something left from before never stays.
    table.Insert(Game(5));
    // Read is true only when nothing was left out. A place that fails does not stop the others
    // from loading.
    EXPECT_EQ(c.whole, table.Read(dir.File("scores.cfg")));
    EXPECT_EQ(c.scores, Scores(table));
    // An empty expected log line skips the log check.
    if (*c.logged) {
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    }
}

// The cases show the following. Places are sorted by score, not by number. "[n]" sections stand
// for "n." keys. A bad line costs only that line, and a place that then lacks its score or level
// is dropped while later places move up. Places beyond ten are ignored and Read still returns
// true. A file cut inside a key loses the place that key belonged to.
INSTANTIATE_TEST_SUITE_P(
    ScoreTableTest, ScoreFileTest,
    testing::Values(
        FileCase{.what = "InOrder",
                 .text = "1.Score=30\n1.Level=2\n1.Name=A\n2.Score=20\n2.Level=1\n2.Name=B\n",
                 .scores = {30, 20},
                 .whole = true,
                 .logged = ""},
        FileCase{.what = "PlacesOutOfOrder",
                 .text = "1.Score=5\n1.Level=1\n2.Score=50\n2.Level=4\n3.Score=7\n3.Level=1\n",
                 .scores = {50, 7, 5},
                 .whole = true,
                 .logged = ""},
        FileCase{.what = "SectionsWrittenByHand",
                 .text = "[1]\nScore=40\nLevel=2\nName=\"AL\"\nDate=2024-01-31\n[2]\nScore=60\n"
                         "Level=3\n",
                 .scores = {60, 40},
                 .whole = true,
                 .logged = ""},
        FileCase{.what = "ScoreThatIsNoNumber",
                 .text = "1.Score=12x\n1.Level=1\n2.Score=9\n2.Level=1\n",
                 .scores = {9},
                 .whole = false,
                 .logged = "  ScoreTable::Read: Place 1 left out: no score"},
        FileCase{.what = "NegativeScore",
                 .text = "1.Score=-40\n1.Level=1\n",
                 .scores = {},
                 .whole = false,
                 .logged = "Place 1 left out: no score"},
        FileCase{.what = "HugeScore",
                 .text = "1.Score=99999999999999\n1.Level=1\n",
                 .scores = {},
                 .whole = false,
                 .logged = "Place 1 left out: no score"},
        FileCase{.what = "LevelZero",
                 .text = "1.Score=10\n1.Level=0\n",
                 .scores = {},
                 .whole = false,
                 .logged = "Place 1 left out: no level"},
        FileCase{.what = "NameTooLong",
                 .text = "1.Score=10\n1.Level=1\n1.Name=ABCDEFGHI\n2.Score=8\n2.Level=1\n",
                 .scores = {8},
                 .whole = false,
                 .logged = "Place 1 left out: bad name"},
        FileCase{.what = "NameWithDigits",
                 .text = "1.Score=10\n1.Level=1\n1.Name=R2D2\n",
                 .scores = {},
                 .whole = false,
                 .logged = "Place 1 left out: bad name"},
        FileCase{.what = "BallSpeedsNamedInAnyCase",
                 .text = "1.Score=10\n1.Level=1\n1.Speed=fast\n2.Score=9\n2.Level=1\n"
                         "2.Speed=Classic\n",
                 .scores = {10, 9},
                 .whole = true,
                 .logged = ""},
        FileCase{.what = "UnknownBallSpeed",
                 .text = "1.Score=10\n1.Level=1\n1.Speed=Warp\n",
                 .scores = {},
                 .whole = false,
                 .logged = "Place 1 left out: unknown ball speed"},
        FileCase{.what = "BadDate",
                 .text = "1.Score=10\n1.Level=1\n1.Date=yesterday\n",
                 .scores = {},
                 .whole = false,
                 .logged = "Place 1 left out: bad date"},
        FileCase{.what = "BrokenHalfWay",
                 .text = "1.Score=30\n1.Level=1\n2.Score=20\n2.Level=1\n3.Score 10\n3.Level=1\n"
                         "4.Score=5\n4.Level=1\n",
                 .scores = {30, 20, 5},
                 .whole = false,
                 .logged = "scores.cfg: line 5 left out: '=' expected"},
        // A name with a blank written by hand without quotes: only that line
        // is left out, so the place keeps its score without the name.
        FileCase{.what = "UnquotedNameCostsOnlyItsLine",
                 .text = "1.Score=40\n1.Level=2\n1.Name=\"ANN\"\n1.Date=2024-01-31\n"
                         "2.Score=30\n2.Level=1\n2.Name=AB CD\n2.Date=2024-02-01\n"
                         "3.Score=20\n3.Level=1\n4.Score=10\n4.Level=1\n",
                 .scores = {40, 30, 20, 10},
                 .whole = false,
                 .logged = "scores.cfg: line 7 left out: Unexpected text at the end of the line"},
        FileCase{.what = "StrayBracketCostsOnlyItsLine",
                 .text = "1.Score=40\n[\n1.Level=2\n2.Score=30\n2.Level=1\n",
                 .scores = {40, 30},
                 .whole = false,
                 .logged = "scores.cfg: line 2 left out: missing close bracket ']'"},
        FileCase{.what = "LastLineWithoutLineFeedIsRead",
                 .text = "1.Score=30\n1.Level=1\n2.Score=20\n2.Level=1",
                 .scores = {30, 20},
                 .whole = true,
                 .logged = ""},
        FileCase{.what = "CutShort",
                 .text = "1.Score=30\n1.Level=1\n2.Score=20\n2.Lev",
                 .scores = {30},
                 .whole = false,
                 .logged = "Place 2 left out: no level"},
        FileCase{.what = "PlacesBeyondTen",
                 .text = "11.Score=99\n11.Level=1\n10.Score=3\n10.Level=1\n",
                 .scores = {3},
                 .whole = true,
                 .logged = ""},
        FileCase{.what = "NotASettingsFile",
                 .text = "\x89PNG\r\n\x1a\n\x01\x02garbage",
                 .scores = {},
                 .whole = false,
                 .logged = "Config file reader"}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.what; });

// A file with a bad line, read and written back, still holds every place
// that read well: ten places around a stray line keep all ten.
TEST(ScoreTableTest, SavingAfterABadLineKeepsEveryPlace)
{
    TempDir dir;
    // A stray "[" line follows LastName. The ten places after it must all survive both the read
    // and the rewrite.
    std::string text = "LastName=\"ANN\"\n[\n";
    // Places is the table's size; the earlier test shows it holds ten.
    for (int place = 1; place <= ScoreTable::Places; ++place) {
        const std::string key = std::to_string(place) + ".";
        // Scores run 999 down to 990, one per place.
        text += key + "Score=" + std::to_string(1000 - place) + "\n" + key + "Level=1\n" + key +
                "Name=\"ANN\"\n" + key + "Date=2024-06-15\n";
    }
    dir.Write("scores.cfg", text);
    ScoreTable table;
    // Read is false because of the stray line, yet every place was read.
    EXPECT_FALSE(table.Read(dir.File("scores.cfg")));
    ASSERT_TRUE(table.Write(dir.File("scores.cfg")));

    ScoreTable saved;
    // The rewritten file is whole again, so this read is true.
    EXPECT_TRUE(saved.Read(dir.File("scores.cfg")));
    EXPECT_EQ((std::vector<int>{999, 998, 997, 996, 995, 994, 993, 992, 991, 990}), Scores(saved));
    EXPECT_EQ("ANN", saved.lastName);
}

TEST(ScoreTableTest, MissingFileGivesAnEmptyTableAndALogLine)
{
    TempDir dir;
    LogTail log;
    ScoreTable table;
    // With no file, Read is false and leaves both the entries and the last name empty.
    EXPECT_FALSE(table.Read(dir.File("scores.cfg")));
    EXPECT_TRUE(table.Entries().empty());
    EXPECT_TRUE(table.lastName.empty());
    EXPECT_TRUE(log.Contains("Config file reader: unable to open"));
}

TEST(ScoreTableTest, SmallLettersReadAsCapitalsAndABadLastNameIsDropped)
{
    TempDir dir;
    // "x-y" holds a hyphen. The name "  ann " has blanks around it and small letters.
    dir.Write("scores.cfg", "LastName=\"x-y\"\n1.Score=10\n1.Level=1\n1.Name=\"  ann \"\n");
    ScoreTable table;
    // Read reports false, though the place itself is kept.
    EXPECT_FALSE(table.Read(dir.File("scores.cfg")));
    // The blanks are trimmed and the letters capitalised.
    EXPECT_EQ((std::vector<std::string>{"ANN"}), Names(table));
    EXPECT_EQ("", table.lastName);
}

TEST(ScoreTableTest, DateIsTheLocalDay)
{
    // The old TZ is kept so it can be restored at the end, and other tests keep their zone.
    const char* saved = std::getenv("TZ");
    const std::string before = saved ? saved : "";
    setenv("TZ", "UTC", 1);
    // tzset makes the local-time conversion use the new TZ.
    tzset();
    EXPECT_EQ("2024-06-15", ScoreTable::DateOf(1718452800)); // 12:00 UTC
    // The epoch start in UTC is the first day of 1970.
    EXPECT_EQ("1970-01-01", ScoreTable::DateOf(0));
    // TZ is restored if it was set before, otherwise removed. tzset then applies that.
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace
