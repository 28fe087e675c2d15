/*
 * Checks OptionParser against argument vectors from ArgumentVector. A parser is set up with
 * Register calls and settings, ParseCommandLine reads the vector, and ValueOf, FlagOf,
 * ExtraArgument and CommandLineProblems report what it found. Table-driven suites cover long
 * values, single-character clusters, diagnostics and option prefixes. Single tests cover help,
 * output, extras, replacing the command line and the order of registering and looking up. Printed
 * captures standard output, so silence is checked as well as messages.
 */
#include "ArgumentVector.h"
#include "OptionParser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string Printed(const std::function<void()>& run)
{
    testing::internal::CaptureStdout();
    run();
    return testing::internal::GetCapturedStdout();
}

// Null becomes "(null)", so expected and actual compare as strings and a missing value prints
// readably on failure.
std::string Text(const char* value)
{
    return value ? value : "(null)";
}

// The game's own set-up: one value option, "level", accepted everywhere.
struct LevelCase {
    std::vector<std::string> args;
    const char* level; // null: no value
    int extras;
};

void PrintTo(const LevelCase& c, std::ostream* out)
{
    PrintArguments(c.args, out);
}

// A value joins with "=" or is the next argument, even one that looks like an option ("--level
// --other"). The last value given wins, and names must match in full ("--lev=1"). "--" and "-" end
// nothing here and are not extras. "-level x" gives one extra; in the last case the extras are
// x.lvl and z.
const LevelCase levelCases[] = {
    {{"--level=test.lvl"}, "test.lvl", 0},
    {{"--level", "test.lvl"}, "test.lvl", 0},
    {{"--level"}, nullptr, 0},
    {{"--lev=1"}, nullptr, 0},
    {{"--other"}, nullptr, 0},
    {{"--", "-", "--level=a"}, "a", 0},
    {{"--level=a", "--level", "b"}, "b", 0},
    {{"--level", "--other"}, "--other", 0},
    {{"--level="}, "", 0},
    {{"--=x"}, nullptr, 0},
    {{"-level", "x"}, nullptr, 1},
    {{"x.lvl", "--level", "y.lvl", "z"}, "y.lvl", 2},
};

class OptionParserLevelTest : public testing::TestWithParam<LevelCase> {};

TEST_P(OptionParserLevelTest, StoresTheValueSilently)
{
    ArgumentVector argv(GetParam().args);
    OptionParser parser;
    parser.RegisterValue("level");
    std::string out = Printed([&] { parser.ParseCommandLine(argv.Count(), argv.Vector()); });
    EXPECT_EQ(Text(GetParam().level), Text(parser.ValueOf("level")));
    EXPECT_EQ(GetParam().extras, parser.ExtraCount());
    // Without EnableDiagnostics, unknown options are skipped with nothing printed.
    EXPECT_EQ("", out);
}

INSTANTIATE_TEST_SUITE_P(Arguments, OptionParserLevelTest, testing::ValuesIn(levelCases));

// Flags a and b, value x, a flag "f" and a value "name" sharing its slot
// with 'n'; "conf" and 'c' are accepted only in the resource file.
void RegisterClusterOptions(OptionParser& parser)
{
    parser.RegisterFlag('a');
    parser.RegisterCommandFlag('b');
    parser.RegisterCommandValue('x');
    parser.RegisterFlag("f");
    parser.RegisterValue("name", 'n');
    parser.RegisterFileValue("conf", 'c');
}

struct ClusterCase {
    std::vector<std::string> args;
    bool a, b, f;
    const char* x;
    const char* name;
};

void PrintTo(const ClusterCase& c, std::ostream* out)
{
    PrintArguments(c.args, out);
}

// Flags in a cluster are set left to right until a value character. That character takes the rest
// of the argument after skipping spaces and '=' ("-x = =5" gives 5), or else the next argument. An
// unknown character is skipped and the cluster goes on ("-qa"). A long flag given "=x" is not set,
// and the file-only "conf" and 'c' stay unset.
const ClusterCase clusterCases[] = {
    {{"-ab"}, true, true, false, nullptr, nullptr},
    {{"-x5"}, false, false, false, "5", nullptr},
    {{"-x=5"}, false, false, false, "5", nullptr},
    {{"-x", "5"}, false, false, false, "5", nullptr},
    {{"-x = =5"}, false, false, false, "5", nullptr},
    {{"-x="}, false, false, false, "", nullptr},
    {{"-bax7"}, true, true, false, "7", nullptr},
    {{"-xab"}, false, false, false, "ab", nullptr},
    {{"-x"}, false, false, false, nullptr, nullptr},
    {{"-qa"}, true, false, false, nullptr, nullptr},
    {{"--f=x"}, false, false, true, nullptr, nullptr},
    {{"--f", "x"}, false, false, true, nullptr, nullptr},
    {{"-n", "me"}, false, false, false, nullptr, "me"},
    {{"--name=me", "-nyou"}, false, false, false, nullptr, "you"},
    {{"-c", "x", "--conf=y"}, false, false, false, nullptr, nullptr},
};

class OptionParserClusterTest : public testing::TestWithParam<ClusterCase> {};

TEST_P(OptionParserClusterTest, SetsFlagsAndValues)
{
    const ClusterCase& c = GetParam();
    ArgumentVector argv(c.args);
    OptionParser parser;
    RegisterClusterOptions(parser);
    parser.ParseCommandLine(argv.Count(), argv.Vector());
    EXPECT_EQ(c.a, parser.FlagOf('a'));
    EXPECT_EQ(c.b, parser.FlagOf('b'));
    EXPECT_EQ(c.f, parser.FlagOf("f"));
    EXPECT_EQ(Text(c.x), Text(parser.ValueOf('x')));
    // The value is reachable by name and by its character; with "--name=me -nyou" the later "you"
    // wins.
    EXPECT_EQ(Text(c.name), Text(parser.ValueOf("name")));
    EXPECT_EQ(Text(c.name), Text(parser.ValueOf('n')));
    EXPECT_EQ(nullptr, parser.ValueOf("conf"));
}

INSTANTIATE_TEST_SUITE_P(Arguments, OptionParserClusterTest, testing::ValuesIn(clusterCases));

TEST(OptionParserTest, FlagReadsTrue)
{
    ArgumentVector argv({"-a"});
    OptionParser parser;
    RegisterClusterOptions(parser);
    parser.ParseCommandLine(argv.Count(), argv.Vector());
    // A set flag reads as "true" through ValueOf; FlagOf gives false for a value option and for an
    // unknown name.
    EXPECT_STREQ("true", parser.ValueOf('a'));
    EXPECT_FALSE(parser.FlagOf("name"));
    EXPECT_FALSE(parser.FlagOf("unknown"));
}

struct DiagnosticCase {
    std::vector<std::string> args;
    int extraLimit;
    const char* printed;
    int problems; // arguments not understood, printed or not
};

void PrintTo(const DiagnosticCase& c, std::ostream* out)
{
    PrintArguments(c.args, out);
}

// A long "name=value" whose name matches no option is reported twice, once by name and once whole,
// so "--lev=1" counts 2 problems. A lone "-" is reported with an empty name. With an extra limit
// of 1, "two" draws the ignoring line and is reported again: three problems for two words.
const DiagnosticCase diagnosticCases[] = {
    {{"--lev=1"},
     0,
     "Unknown command argument option : lev\nUnknown command argument option : lev=1\n",
     2},
    {{"--other"}, 0, "Unknown command argument option : other\n", 1},
    {{"--conf"}, 0, "Unknown command argument option : conf\n", 1},
    {{"--f=x"}, 0, "Unknown command argument option : f=x\n", 1},
    {{"--name=me", "-x5", "-x", "5", "--f"}, 0, "", 0},
    {{"-qa"}, 0, "Unknown command argument option : q\n", 1},
    {{"-c"}, 0, "Unknown command argument option : c\n", 1},
    {{"-a"}, 0, "", 0},
    {{"-"}, 0, "Unknown command argument option : \n", 1},
    {{"word"}, 0, "Unknown command argument option : word\n", 1},
    {{"one", "two"},
     1,
     "Unknown command argument option : one\nIgnoring extra argument: two\n"
     "Unknown command argument option : two\n",
     3},
};

class OptionParserDiagnosticTest : public testing::TestWithParam<DiagnosticCase> {};

TEST_P(OptionParserDiagnosticTest, PrintsExactMessages)
{
    ArgumentVector argv(GetParam().args);
    OptionParser parser;
    RegisterClusterOptions(parser);
    parser.EnableDiagnostics();
    std::string out = Printed(
        [&] { parser.ParseCommandLine(GetParam().extraLimit, argv.Count(), argv.Vector()); });
    EXPECT_EQ(GetParam().printed, out);
    EXPECT_EQ(GetParam().problems, parser.CommandLineProblems());
}

TEST_P(OptionParserDiagnosticTest, CountsProblemsWithoutPrintingThem)
{
    ArgumentVector argv(GetParam().args);
    OptionParser parser;
    RegisterClusterOptions(parser);
    std::string out = Printed(
        [&] { parser.ParseCommandLine(GetParam().extraLimit, argv.Count(), argv.Vector()); });
    EXPECT_EQ("", out);
    // The count matches the printing test: problems are counted whether or not diagnostics are on.
    EXPECT_EQ(GetParam().problems, parser.CommandLineProblems());
}

INSTANTIATE_TEST_SUITE_P(Arguments, OptionParserDiagnosticTest, testing::ValuesIn(diagnosticCases));

TEST(OptionParserTest, HelpFollowsTheFirstDiagnosticOnly)
{
    ArgumentVector argv({"--a", "word"});
    OptionParser parser;
    parser.RegisterValue("level");
    parser.AddHelpLine("usage: tarvolin [--level file]");
    parser.AddHelpLine("  --level  the level to play");
    parser.SetHelpOnError(true);
    parser.EnableDiagnostics();
    std::string out = Printed([&] {
        parser.ParseCommandLine(argv.Count(), argv.Vector());
        parser.ShowHelp();
    });
    // Help is printed once, framed by blank lines, right after the first message. The second
    // message follows without it, and the explicit ShowHelp adds nothing more.
    EXPECT_EQ("Unknown command argument option : a\n"
              "\nusage: tarvolin [--level file]\n  --level  the level to play\n\n"
              "Unknown command argument option : word\n",
              out);
}

TEST(OptionParserTest, DiagnosticsAndHelpGoWhereTheOutputIsSet)
{
    ArgumentVector argv({"--a"});
    OptionParser parser;
    parser.RegisterValue("level");
    parser.AddHelpLine("usage");
    parser.SetHelpOnError(true);
    parser.EnableDiagnostics();
    // Diagnostics and help both go to stderr once it is set, so stdout stays empty.
    parser.SetOutput(stderr);
    testing::internal::CaptureStderr();
    const std::string out = Printed([&] { parser.ParseCommandLine(argv.Count(), argv.Vector()); });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ("", out);
    EXPECT_EQ("Unknown command argument option : a\n\nusage\n\n", err);
}

TEST(OptionParserTest, HelpOnErrorStaysQuietWithoutDiagnostics)
{
    ArgumentVector argv({"--a"});
    OptionParser parser;
    parser.RegisterValue("level");
    parser.AddHelpLine("usage");
    parser.SetHelpOnError(true);
    // Help on error shows only with diagnostics enabled, but ShowHelp prints it on request.
    EXPECT_EQ("", Printed([&] { parser.ParseCommandLine(argv.Count(), argv.Vector()); }));
    EXPECT_EQ("\nusage\n\n", Printed([&] { parser.ShowHelp(); }));
}

TEST(OptionParserTest, ClustersOffReadsOneDashAsLongAndDropsCharacters)
{
    ArgumentVector argv({"-level=7", "-l", "x", "--v"});
    OptionParser parser;
    parser.DisablePosixStyle();
    parser.EnableDiagnostics();
    std::string registered = Printed([&] {
        parser.RegisterValue("level", 'l');
        parser.RegisterFlag('q');
        parser.RegisterFlag("v");
    });
    // With POSIX style off, each registered character is refused with a message, printed because
    // diagnostics were enabled before registering. The long name "level" is kept.
    EXPECT_EQ("Ignoring the option character \"l\" ( POSIX options are turned off )\n"
              "Ignoring the option character \"q\" ( POSIX options are turned off )\n",
              registered);
    std::string parsed = Printed([&] { parser.ParseCommandLine(argv.Count(), argv.Vector()); });
    EXPECT_STREQ("7", parser.ValueOf("level"));
    EXPECT_EQ(nullptr, parser.ValueOf('l'));
    EXPECT_TRUE(parser.FlagOf("v"));
    // One dash now starts a long option, so "-level=7" sets level. "-l" is an unknown long name, x
    // is then reported as well, and "--v" still sets v.
    EXPECT_EQ("Unknown command argument option : l\nUnknown command argument option : x\n", parsed);
}

struct PrefixCase {
    char optionChar;
    const char* longPrefix;
    std::vector<std::string> args;
    const char* level;
    bool flag;
};

void PrintTo(const PrefixCase& c, std::ostream* out)
{
    PrintArguments(c.args, out);
}

// The option character starts single-character options and the long prefix starts long ones. With
// '-' and "++", "--level=2" is no long option and level keeps 1; with "++x" the case expects
// "++level" to match. With '/', only "/f" sets f. With an empty long prefix, no argument sets
// level.
const PrefixCase prefixCases[] = {
    {'-', "++", {"++level=1", "--level=2"}, "1", false},
    {'-', "++x", {"++level", "3"}, "3", false},
    {'/', "--", {"/f", "-f"}, nullptr, true},
    {'-', "+", {"+level=4"}, "4", false},
    {'-', "", {"--level=5", "level=6"}, nullptr, false},
    {'\0', "--", {"", "--level=7"}, "7", false},
};

class OptionParserPrefixTest : public testing::TestWithParam<PrefixCase> {};

TEST_P(OptionParserPrefixTest, ChosenCharactersStartOptions)
{
    const PrefixCase& c = GetParam();
    ArgumentVector argv(c.args);
    OptionParser parser;
    parser.RegisterValue("level");
    parser.RegisterFlag('f');
    parser.SetOptionChar(c.optionChar);
    parser.SetLongPrefix(c.longPrefix);
    parser.ParseCommandLine(argv.Count(), argv.Vector());
    EXPECT_EQ(Text(c.level), Text(parser.ValueOf("level")));
    EXPECT_EQ(c.flag, parser.FlagOf('f'));
}

INSTANTIATE_TEST_SUITE_P(Settings, OptionParserPrefixTest, testing::ValuesIn(prefixCases));

TEST(OptionParserTest, ExtraArgumentsAreRecordedInOrderUpToTheLimit)
{
    ArgumentVector argv({"a", "--level", "x", "b", "c"});
    OptionParser parser;
    parser.RegisterValue("level");
    parser.ParseCommandLine(argv.Count(), argv.Vector());
    ASSERT_EQ(3, parser.ExtraCount());
    EXPECT_STREQ("a", parser.ExtraArgument(0));
    EXPECT_STREQ("b", parser.ExtraArgument(1));
    EXPECT_STREQ("c", parser.ExtraArgument(2));
    EXPECT_EQ(nullptr, parser.ExtraArgument(3));
    EXPECT_EQ(nullptr, parser.ExtraArgument(-1));

    // Without arguments ParseCommandLine parses the stored vector again, and the extras are still
    // recorded only once.
    parser.ParseCommandLine();
    EXPECT_EQ(3, parser.ExtraCount()) << "parsing again records the extras once";

    OptionParser limited;
    limited.RegisterValue("level");
    // The limit keeps the first two extras, "a" and "b".
    limited.SetExtraLimit(2);
    limited.ParseCommandLine(argv.Count(), argv.Vector());
    ASSERT_EQ(2, limited.ExtraCount());
    EXPECT_STREQ("b", limited.ExtraArgument(1));
    EXPECT_EQ(nullptr, limited.ExtraArgument(2));
}

TEST(OptionParserTest, ManyExtraArgumentsAllFit)
{
    // With no limit set, all 5000 extras are kept.
    ArgumentVector argv(std::vector<std::string>(5000, "word"));
    OptionParser parser;
    parser.RegisterFlag("f");
    parser.ParseCommandLine(argv.Count(), argv.Vector());
    EXPECT_EQ(5000, parser.ExtraCount());
    EXPECT_STREQ("word", parser.ExtraArgument(4999));
}

TEST(OptionParserTest, NewCommandLineForgetsTheOldExtras)
{
    ArgumentVector first({"a", "b", "c"});
    ArgumentVector second(std::vector<std::string>{});
    OptionParser parser;
    parser.RegisterFlag("f");
    parser.ParseCommandLine(first.Count(), first.Vector());
    // SetCommandLine drops the extras of the previous parse along with its vector.
    parser.SetCommandLine(second.Count(), second.Vector());
    EXPECT_EQ(0, parser.ExtraCount());
    EXPECT_EQ(nullptr, parser.ExtraArgument(2));
}

TEST(OptionParserTest, HasArgumentsOnlyBeyondTheProgramName)
{
    ArgumentVector none(std::vector<std::string>{});
    ArgumentVector one({"x"});
    OptionParser parser;
    // HasArguments is true only for a count above 1, as argument 0 is the program name; no command
    // line, a lone program name or a null vector give false.
    EXPECT_FALSE(parser.HasArguments());
    parser.SetCommandLine(none.Count(), none.Vector());
    EXPECT_FALSE(parser.HasArguments());
    parser.SetCommandLine(one.Count(), one.Vector());
    EXPECT_TRUE(parser.HasArguments());
    parser.SetCommandLine(0, nullptr);
    EXPECT_FALSE(parser.HasArguments());
}

TEST(OptionParserTest, NothingHappensWithoutOptionsOrCommandLine)
{
    ArgumentVector argv({"--level=1", "word"});
    OptionParser empty;
    empty.EnableDiagnostics();
    // With no options registered, parsing prints nothing and records no extras, not even "word".
    EXPECT_EQ("", Printed([&] { empty.ParseCommandLine(argv.Count(), argv.Vector()); }));
    EXPECT_EQ(0, empty.ExtraCount());
    EXPECT_EQ(nullptr, empty.ValueOf("level"));

    OptionParser unrecorded;
    unrecorded.RegisterValue("level");
    unrecorded.EnableDiagnostics();
    // No command line has been set, so there is nothing to parse.
    EXPECT_EQ("", Printed([&] { unrecorded.ParseCommandLine(); }));
    EXPECT_EQ(nullptr, unrecorded.ValueOf("level"));

    OptionParser broken;
    broken.RegisterValue("level");
    // A null vector and a zero count each leave the option unset.
    broken.ParseCommandLine(3, nullptr);
    broken.ParseCommandLine(0, argv.Vector());
    EXPECT_EQ(nullptr, broken.ValueOf("level"));
}

TEST(OptionParserTest, OptionsRegisteredAfterTheFirstLookUpHoldNoValue)
{
    ArgumentVector argv({"--level=1", "--late=2"});
    OptionParser parser;
    EXPECT_EQ(nullptr, parser.ValueOf("level")); // nothing registered yet: no slots made
    parser.RegisterValue("level");
    // This is the first look-up with an option registered, so "late", registered after it, holds
    // no value even though the command line gives one.
    EXPECT_EQ(nullptr, parser.ValueOf("level"));
    parser.RegisterValue("late");
    parser.ParseCommandLine(argv.Count(), argv.Vector());
    EXPECT_STREQ("1", parser.ValueOf("level"));
    EXPECT_EQ(nullptr, parser.ValueOf("late"));
}

TEST(OptionParserTest, DuplicateNamesShareTheFirstEntrysValue)
{
    ArgumentVector argv({"--x=5"});
    OptionParser parser;
    parser.RegisterFileValue("x");
    parser.RegisterCommandValue("x");
    parser.ParseCommandLine(argv.Count(), argv.Vector());
    // "--x=5" is accepted through the command-value entry, yet ValueOf finds it through the first,
    // file-only entry of the same name.
    EXPECT_STREQ("5", parser.ValueOf("x"));
}

} // namespace
