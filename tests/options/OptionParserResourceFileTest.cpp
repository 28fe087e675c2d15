/*
 * Checks how an OptionParser reads a resource file of "name:value" lines and bare flag names, and
 * which registered kinds that file may fill. Each table case writes one file, parses it with the
 * same registrations and looks up a single slot by character or by name. Further tests cover
 * diagnostics for unknown names, a very long line, a value first set by the command line and then
 * overwritten by the file, and files that are missing or unreadable. Text turns a null result into
 * "(null)", so missing values compare as strings.
 */
#include "OptionParser.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const char* value)
{
    // ValueOf returns null for an unset slot, and that null cannot be compared with EXPECT_EQ
    // directly.
    return value ? value : "(null)";
}

// "level" and 'x' are values, "fullscreen" and 'q' file flags; "cmd" and
// "cf" are accepted only on the command line; "y" is a long name of one
// character and "x" also a long name behind the character 'x'.
void Register(OptionParser& parser)
{
    parser.RegisterValue("level");
    parser.RegisterFileValue('x');
    parser.RegisterFileFlag("fullscreen");
    parser.RegisterFlag('q');
    parser.RegisterCommandValue("cmd");
    parser.RegisterCommandFlag("cf");
    parser.RegisterFileValue("y");
    parser.RegisterFileValue("x");
}

struct FileCase {
    std::string text;
    char c;           // looked up by character when not 0
    const char* name; // otherwise by name
    const char* value;
};

void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << testing::PrintToString(c.text);
}

// Only lines that end in '\n' count: "level:7" alone gives null, and "level:7\nlevel:8" keeps 7. A
// later line overwrites an earlier one. Blanks around the name and the value are trimmed, but a
// tab before the colon rejects the line, and '\r' stays in the value. "level:    " gives an empty
// value, while "level:" gives none. Text after an embedded NUL is lost. "x:5" fills the slot of
// the character 'x', not the long name "x".
const FileCase fileCases[] = {
    {"level:7\n", 0, "level", "7"},
    {"  level  :  7  \n", 0, "level", "7"},
    {"#level:7\n", 0, "level", nullptr},
    {"level:7", 0, "level", nullptr},
    {"level:7\nlevel:8", 0, "level", "7"},
    {"level:7\nlevel:8\n", 0, "level", "8"},
    {"\n\n\nlevel:1\n", 0, "level", "1"},
    {"level: a b \n", 0, "level", "a b"},
    {"level:a:b\n", 0, "level", "a:b"},
    {"level:    \n", 0, "level", ""},
    {"level\t: 7\n", 0, "level", nullptr},
    {"level: 7\r\n", 0, "level", "7\r"},
    {"level:\n", 0, "level", nullptr},
    {":level\n", 0, "level", nullptr},
    {"level\n", 0, "level", nullptr},
    {std::string("level:7\0\nlevel:8\n", 17), 0, "level", nullptr},
    {"fullscreen\n", 0, "fullscreen", "true"},
    {"  fullscreen  \n", 0, "fullscreen", "true"},
    {"fullscreen:yes\n", 0, "fullscreen", nullptr},
    {"q\n", 'q', nullptr, "true"},
    {"x:5\n", 'x', nullptr, "5"},
    {"x:5\n", 0, "x", nullptr},
    {"y:3\n", 0, "y", "3"},
    {"cmd:5\n", 0, "cmd", nullptr},
    {"cf\n", 0, "cf", nullptr},
};

class OptionParserLineTest : public testing::TestWithParam<FileCase> {};

TEST_P(OptionParserLineTest, ReadsLines)
{
    const FileCase& c = GetParam();
    TempDir dir;
    OptionParser parser;
    Register(parser);
    parser.ParseResourceFile(dir.Write("tarvolin.rc", c.text).c_str());
    // A nonzero character selects the lookup by character; otherwise the name is used.
    EXPECT_EQ(Text(c.value), Text(c.c ? parser.ValueOf(c.c) : parser.ValueOf(c.name)));
}

INSTANTIATE_TEST_SUITE_P(Lines, OptionParserLineTest, testing::ValuesIn(fileCases));

TEST(OptionParserFileTest, UnknownNamesAreReportedWithoutHelp)
{
    TempDir dir;
    // "cmd" is accepted only on the command line, so it is reported just like the unregistered
    // "sound". The blank line is reported with an empty name, "#quiet" is skipped as a comment,
    // and the help line never appears.
    const std::string file =
        dir.Write("tarvolin.rc", "cmd: 5\nsound : on\n  \n#quiet\nfullscreen\n");
    OptionParser parser;
    Register(parser);
    parser.EnableDiagnostics();
    parser.SetHelpOnError(true);
    parser.AddHelpLine("usage");
    testing::internal::CaptureStdout();
    parser.ParseResourceFile(file.c_str());
    EXPECT_EQ("Unknown option in resourcefile : cmd\n"
              "Unknown option in resourcefile : sound\n"
              "Unknown option in resourcefile : \n",
              testing::internal::GetCapturedStdout());
}

TEST(OptionParserFileTest, VeryLongLineIsKeptWhole)
{
    TempDir dir;
    // A 200000-character value followed by a line of 100000 spaces: the value must come back at
    // its full length.
    const std::string value(200000, 'v');
    const std::string file =
        dir.Write("tarvolin.rc", "level:" + value + "\n" + std::string(100000, ' ') + "\n");
    OptionParser parser;
    Register(parser);
    parser.ParseResourceFile(file.c_str());
    EXPECT_EQ(value, Text(parser.ValueOf("level")));
}

TEST(OptionParserFileTest, CommandLineAndFileFillTheSameSlots)
{
    TempDir dir;
    char program[] = "tarvolin";
    char argument[] = "--level=cli";
    char* argv[] = {program, argument, nullptr};
    OptionParser parser;
    Register(parser);
    // "--level=cli" is set first; the resource file parsed afterwards writes "file" into the same
    // slot.
    parser.ParseCommandLine(2, argv);
    const std::string file = dir.Write("tarvolin.rc", "level:file\n");
    parser.SetResourceFile(file.c_str());
    parser.ParseResourceFile();
    EXPECT_STREQ("file", parser.ValueOf("level"));
}

TEST(OptionParserFileTest, MissingFileOrNoOptionsDoNothing)
{
    TempDir dir;
    const std::string file = dir.Write("tarvolin.rc", "level:7\n");

    OptionParser missing;
    Register(missing);
    missing.EnableDiagnostics();
    testing::internal::CaptureStdout();
    // A missing file, a directory, /dev/zero, a null path and no file set at all must each print
    // nothing and leave "level" unset.
    missing.ParseResourceFile(dir.File("absent.rc").c_str());
    missing.ParseResourceFile(dir.Path().c_str());
    missing.ParseResourceFile("/dev/zero");
    missing.ParseResourceFile(nullptr);
    missing.ParseResourceFile();
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ(nullptr, missing.ValueOf("level"));

    // A parser with nothing registered reads a valid file without any output.
    OptionParser empty;
    empty.EnableDiagnostics();
    testing::internal::CaptureStdout();
    empty.ParseResourceFile(file.c_str());
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

} // namespace
