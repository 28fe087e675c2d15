/*
 * Tests for the parser of the lines the game prints and for the texts built from them.
 * ReadCheckLine sorts a check line into RunLine, ErrorLine or OtherLine, filling a TCheckRun or an
 * error string. A line it rejects leaves both as they were. ReadTestLine fills a TTestResult and
 * returns whether the line was valid. DescribeTest and DescribeCheck turn the parsed results into
 * the window's messages. DescribeCheck also takes the number of runs that were asked for.
 */
#include "TGameProtocol.h"

#include <gtest/gtest.h>

namespace {

TEST(TGameProtocolTest, ReadsACheckRun)
{
    TCheckRun run;
    QString error;
    ASSERT_EQ(TGameProtocol::RunLine,
              TGameProtocol::ReadCheckLine("check run=2 start=123456 result=cleared time=41.3 "
                                           "hits=57 untouched=0 since-hit=0.4\n",
                                           run, error));
    EXPECT_EQ(2, run.Run);
    EXPECT_EQ(123456, run.Start);
    EXPECT_EQ("cleared", run.Result);
    EXPECT_DOUBLE_EQ(41.3, run.Time);
    EXPECT_EQ(57, run.Hits);
    EXPECT_EQ(0, run.Untouched);
    EXPECT_DOUBLE_EQ(0.4, run.SinceHit);
}

TEST(TGameProtocolTest, ReadsACheckError)
{
    TCheckRun run;
    QString error;
    EXPECT_EQ(TGameProtocol::ErrorLine,
              TGameProtocol::ReadCheckLine("check error Unknown level file\r\n", run, error));
    EXPECT_EQ("Unknown level file", error);
}

struct LineCase {
    const char* title;
    QByteArray line;
    friend void PrintTo(const LineCase& c, std::ostream* out) { *out << c.title; }
};

class ForeignCheckLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ForeignCheckLineTest, IsNoRun)
{
    TCheckRun run;
    // Run is preset so the test can show that a rejected line writes nothing into it.
    run.Run = 99;
    QString error;
    EXPECT_EQ(TGameProtocol::OtherLine, TGameProtocol::ReadCheckLine(GetParam().line, run, error));
    EXPECT_EQ(99, run.Run);
    EXPECT_TRUE(error.isEmpty());
}

// Each case below changes this complete line in one place, so that change alone is what makes it
// foreign.
const QByteArray Good = "check run=1 start=5 result=lost time=1.0 hits=2 untouched=3 since-hit=4.0";

INSTANTIATE_TEST_SUITE_P(
    Lines, ForeignCheckLineTest,
    ::testing::Values(
        LineCase{.title = "empty", .line = ""},
        LineCase{.title = "the game's own", .line = "Init SDL..."},
        LineCase{.title = "word only", .line = "check"},
        LineCase{.title = "a key missing",
                 .line = "check run=1 start=5 result=lost time=1.0 hits=2 untouched=3"},
        LineCase{.title = "a key twice", .line = Good + " run=2"},
        LineCase{.title = "a key unknown", .line = QByteArray(Good).replace("hits", "kicks")},
        LineCase{.title = "unknown result", .line = QByteArray(Good).replace("lost", "won")},
        LineCase{.title = "negative count", .line = QByteArray(Good).replace("hits=2", "hits=-2")},
        LineCase{.title = "not a number", .line = QByteArray(Good).replace("time=1.0", "time=x")},
        LineCase{.title = "not finite", .line = QByteArray(Good).replace("time=1.0", "time=nan")},
        LineCase{.title = "count too big",
                 .line = QByteArray(Good).replace("hits=2", "hits=99999999999999")},
        LineCase{.title = "no value", .line = QByteArray(Good).replace("hits=2", "hits=")},
        LineCase{.title = "no key", .line = QByteArray(Good).replace("hits=2", "=2")},
        LineCase{.title = "binary", .line = QByteArray("check \0\xff=\x01", 10)},
        LineCase{.title = "double blanks", .line = QByteArray(Good).replace(" ", "  ")}));

TEST(TGameProtocolTest, ReadsATestResult)
{
    TTestResult result;
    ASSERT_TRUE(TGameProtocol::ReadTestLine(
        "test-level result=cleared time=12.5 balls-lost=1 score=980\n", result));
    EXPECT_EQ("cleared", result.Result);
    EXPECT_DOUBLE_EQ(12.5, result.Time);
    EXPECT_EQ(1, result.BallsLost);
    EXPECT_EQ(980, result.Score);
    EXPECT_EQ("Level cleared.\nTime played: 12.5 s\nBalls lost: 1\nScore: 980",
              TGameProtocol::DescribeTest(result));

    // Lines that must fail: a key missing, an unknown result, an extra key, the bare word and an
    // empty line.
    for (const QByteArray& broken :
         {QByteArray("test-level result=cleared time=12.5 balls-lost=1"),
          QByteArray("test-level result=quit time=1 balls-lost=1 score=2"),
          QByteArray("test-level result=left time=1 balls-lost=1 score=2 extra=1"),
          QByteArray("test-level"), QByteArray("")}) {
        TTestResult untouched;
        EXPECT_FALSE(TGameProtocol::ReadTestLine(broken, untouched)) << broken.constData();
    }
}

// A test launch that failed before or outside play (a font the game could
// not load, say) is an error with the game's text, not a game left.
TEST(TGameProtocolTest, ReadsATestError)
{
    TTestResult result;
    ASSERT_TRUE(TGameProtocol::ReadTestLine(
        "test-level error Cannot open data/fonts/nocontrol.ttf\r\n", result));
    EXPECT_EQ("error", result.Result);
    EXPECT_EQ("Cannot open data/fonts/nocontrol.ttf", result.Error);
    EXPECT_EQ("The game could not play the level: Cannot open data/fonts/nocontrol.ttf",
              TGameProtocol::DescribeTest(result));
}

TEST(TGameProtocolTest, DescribesClearTimesAndWhyRunsFailed)
{
    const QList<TCheckRun> runs = {
        {.Run = 1, .Start = 1, .Result = "cleared", .Time = 80.0},
        {.Run = 2, .Start = 2, .Result = "cleared", .Time = 41.3},
        {.Run = 3,
         .Start = 3,
         .Result = "timeout",
         .Time = 600.0,
         .Hits = 40,
         .Untouched = 4,
         .SinceHit = 420.0},
        {.Run = 4, .Start = 4, .Result = "lost", .Time = 30.0, .Hits = 3, .SinceHit = 5.0},
    };
    // Two of the four runs were cleared, in 80.0 s and 41.3 s, giving the shortest and longest.
    // Each failed run gets its own line with its reason. Times show one decimal.
    EXPECT_EQ("Cleared in 2 of 4 runs: shortest 41.3 s, longest 80.0 s.\n"
              "Run 3: not cleared within 600.0 s; 4 bricks never hit; no brick hit in the last "
              "420.0 s.\n"
              "Run 4: all balls lost after 30.0 s.",
              TGameProtocol::DescribeCheck(runs, 4));
    // A single run is called "the one run", and no clear times are given when none was cleared.
    EXPECT_EQ("Not cleared in the one run.\nRun 4: all balls lost after 30.0 s.",
              TGameProtocol::DescribeCheck({runs[3]}, 1));
    // An empty list gives this fixed text, whatever number of runs was asked for.
    EXPECT_EQ("The check gave no result.", TGameProtocol::DescribeCheck({}, 5));
}

// A level that plays the same game from most start times gives fewer
// different runs than asked: the text says so rather than pass them off as
// all there were to play.
TEST(TGameProtocolTest, SaysWhenFewerDifferentRunsWereFoundThanAsked)
{
    const QList<TCheckRun> runs = {
        {.Run = 1, .Start = 1, .Result = "cleared", .Time = 80.0},
        {.Run = 2, .Start = 2, .Result = "lost", .Time = 30.0},
    };
    // Two runs came back of the five asked, so the note in parentheses gives both numbers.
    EXPECT_EQ("Cleared in 1 of 2 runs (only 2 different of the 5 asked were found): shortest "
              "80.0 s, longest 80.0 s.\nRun 2: all balls lost after 30.0 s.",
              TGameProtocol::DescribeCheck(runs, 5));
    EXPECT_EQ("Not cleared in the one run (only 1 different of the 5 asked were found).\n"
              "Run 2: all balls lost after 30.0 s.",
              TGameProtocol::DescribeCheck({runs[1]}, 5));
}

} // namespace
