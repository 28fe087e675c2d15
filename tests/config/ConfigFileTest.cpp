/*
 * Tests the settings reader and writer on real files in temporary folders, checking the entries
 * left behind, the return value and the exact log text that LogTail captures. Read behaviour is
 * table-driven: each ReadCase is written to a file, read into a fresh ConfigFile and compared.
 * Write tests check the file's text and that a save replaces the file whole, which shows as a new
 * inode and at most a "tarvolin.cfg.new" name beside it. They also check kept permissions and the
 * failures for missing folders, size limits, loops of links and read-only places. Permission cases
 * run in a child process without root through AsOrdinaryUser.
 */
#include "ConfigFile.h"

#include "RegularFile.h"

#include "Deadline.h"
#include "LogTail.h"
#include "SpecialFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Entries = std::vector<ConfigFile::Entry>;

// Expected log texts for the common parse errors; as the cases expect them, each message is
// followed by an empty line.
const std::string EndOfLine = "Config file reader: Unexpected end of line\n\n";
const std::string EqualsExpected = "Config file reader: '=' expected\n\n";
const std::string TextAtEnd = "Config file reader: Unexpected text at the end of the line\n\n";

// One row of the Read table: the file's exact bytes, Read's expected result, the entries it should
// leave, and the whole log text, where an empty string means nothing was logged.
struct ReadCase {
    const char* label;
    std::string text;
    bool ok;
    Entries entries;
    std::string log; // everything Read writes to the log
};

// In splitLine, "a=" plus 1021 x's is exactly 1023 characters, so the split falls just before "
// b=". The second piece is then read with its leading blank skipped.
std::vector<ReadCase> ReadCases()
{
    // A 1500-character line: the first 1023 characters are one line, the
    // rest another.
    std::string splitLine = "a=" + std::string(1021, 'x') + " b=" + std::string(474, 'y') + "\n";
    // In the failing cases, entries from lines before the bad line are kept and nothing after it
    // is read. For example, UnquotedValueFollowedByText keeps A=1 but never reaches B=2.
    return {
        {"Plain", "Speed=3\n", true, {{"Speed", "3"}}, ""},
        {"WhiteSpaceAroundKeyEqualsAndValue", " \tSpeed \t= \t3 \t\n", true, {{"Speed", "3"}}, ""},
        {"EmptyValue", "Name=\n", true, {{"Name", ""}}, ""},
        {"EmptyKey", "=5\n", true, {{"", "5"}}, ""},
        {"EmptyFile", "", true, {}, ""},
        {"BlankAndCommentLinesSkipped",
         "; c\n# c\n\n \t\n  ; indented\nK=v\n",
         true,
         {{"K", "v"}},
         ""},
        {"QuotedValueKeepsSpaces", "Title=\"two  words\"\n", true, {{"Title", "two  words"}}, ""},
        {"QuotedValueKeepsCommentCharacters",
         "Mark=\"a ;b #c\"\n",
         true,
         {{"Mark", "a ;b #c"}},
         ""},
        {"EmptyQuotedValue", "E=\"\" \n", true, {{"E", ""}}, ""},
        {"SectionsPrefixKeys",
         "[video]\nDepth=16\n[audio] text after the bracket\nVolume=5\n[]\nTop=1\n",
         true,
         {{"video.Depth", "16"}, {"audio.Volume", "5"}, {"Top", "1"}},
         ""},
        {"CrLfReadsLikeLf",
         "A=1\r\nB=\"x y\"\r\n[s]\r\nC=\r\n",
         true,
         {{"A", "1"}, {"B", "x y"}, {"s.C", ""}},
         ""},
        {"LastLineWithoutLineFeedIsLost", "A=1\nB=2", true, {{"A", "1"}}, ""},
        {"LastLineWithoutLineFeedIsNotEvenParsed", "A=1\nnot a setting", true, {{"A", "1"}}, ""},
        // A line is a line when it ends with a line feed, whatever it holds;
        // its text ends at a NUL byte.
        {"LinesWithNulBytesAreReadUpToTheNul",
         std::string("A=1\0x\nB=2\0x\n", 12),
         true,
         {{"A", "1"}, {"B", "2"}},
         ""},
        {"LastLineWithNulAndNoLineFeedIsLost",
         std::string("A=1\nB=2\0x", 9),
         true,
         {{"A", "1"}},
         ""},
        {"LongLineIsSplit",
         splitLine,
         true,
         {{"a", std::string(1021, 'x')}, {"b", std::string(474, 'y')}},
         ""},
        {"UnquotedValueFollowedByText",
         "A=1\nTitle=two words\nB=2\n",
         false,
         {{"A", "1"}},
         TextAtEnd},
        {"TrailingCommentIsAnError", "K=v ; note\n", false, {}, TextAtEnd},
        {"TextAfterClosingQuote", "K=\"v\"x\n", false, {}, TextAtEnd},
        {"MissingCloseBracket",
         "A=1\n[video\nB=2\n",
         false,
         {{"A", "1"}},
         "Config file reader: missing close bracket ']'\n"},
        {"MissingEquals", "Speed\n", false, {}, EndOfLine},
        {"TextWhereEqualsBelongs", "Speed 3\n", false, {}, EqualsExpected},
        {"UnclosedQuote",
         "T=\"abc\n",
         false,
         {},
         "Config file reader: missing closing quotation mark (\")\n\n"},
        {"KeyRunningToTheEndOfASplitLine",
         std::string(1100, 'k') + "\n",
         false,
         {},
         "Config file reader: Missing '=' after key\n\n" + EndOfLine},
    };
}

// Test names and failure messages show the case's label, not its bytes.
void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.label;
}

// Needs no members of its own; each instance gets one ReadCase through GetParam.
class ConfigFileReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ConfigFileReadTest, GivesEntriesOrError)
{
    const ReadCase& c = GetParam();
    TempDir dir;
    std::string path = dir.Write("test.cfg", c.text);
    ConfigFile config;
    LogTail log;
    // Read must leave exactly c.entries and log exactly c.log. No entries are set beforehand, so
    // everything compared comes from the file.
    EXPECT_EQ(config.Read(path), c.ok);
    EXPECT_EQ(config.Entries(), c.entries);
    EXPECT_EQ(log.Text(), c.log);
}

INSTANTIATE_TEST_SUITE_P(Texts, ConfigFileReadTest, ::testing::ValuesIn(ReadCases()),
                         [](const ::testing::TestParamInfo<ReadCase>& info) {
                             // Labels become the test names, so each must be unique and made only
                             // of letters, digits and underscores.
                             return info.param.label;
                         });

// Read appends after entries already set and keeps duplicate keys; Get returns the first match,
// and Set replaces that first match in place.
TEST(ConfigFileTest, ReadAppendsAndKeepsDuplicates)
{
    TempDir dir;
    std::string path = dir.Write("test.cfg", "Speed=1\nSpeed=2\n");
    ConfigFile config;
    config.Set("Skin", "blue");
    ASSERT_TRUE(config.Read(path));
    EXPECT_EQ(config.Entries(), (Entries{{"Skin", "blue"}, {"Speed", "1"}, {"Speed", "2"}}));
    EXPECT_EQ(config.Get("Speed"), "1");

    config.Set("Speed", "5");
    EXPECT_EQ(config.Entries(), (Entries{{"Skin", "blue"}, {"Speed", "5"}, {"Speed", "2"}}));
}

// The reader's usual line, then the file and the system's reason.
std::string UnableToRead(const std::string& path, const std::string& reason)
{
    // Builds the expected log for a file Read cannot open: the reader's fixed line, then the
    // file's path and the reason on an indented second line.
    return "Config file reader: unable to open\n  ConfigFile::Read: " + path + ": " + reason + "\n";
}

std::string UnableToWrite(const std::string& path, const std::string& reason)
{
    return "Config file writer: unable to open\n  ConfigFile::Write: " + path + ": " + reason +
           "\n";
}

// A file that is missing, a folder, a loop of links or far larger than any
// settings file is refused with the reason; a file of exactly the largest
// size reads.
TEST(ConfigFileTest, UnreadableFileIsLoggedWithItsReasonAndLeavesEntries)
{
    // The folder and the self-referencing link make opening fail with the system's reason: no
    // regular file, and a loop of links.
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder.cfg"));
    std::filesystem::create_symlink("loop.cfg", dir.File("loop.cfg"));
    // Whole lines of a valid entry: "A=1\n" is four bytes.
    std::string lines;
    // The lines add up to LargestTextFile bytes only when that limit is a multiple of four;
    // larger.cfg is the same text plus one byte.
    for (off_t i = 0; i < LargestTextFile / 4; ++i)
        lines += "A=1\n";
    dir.Write("largest.cfg", lines);
    dir.Write("larger.cfg", lines + "\n");
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"missing.cfg", "No such file or directory"},
        {"folder.cfg", "not a regular file"},
        {"loop.cfg", "Too many levels of symbolic links"},
        {"larger.cfg", "larger than 1048576 bytes"},
        {"largest.cfg", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ConfigFile config;
        config.Set("Skin", "blue");
        LogTail log;
        // Read must succeed exactly in the case that has no reason.
        EXPECT_EQ(config.Read(dir.File(c.file)), c.reason == nullptr);
        if (c.reason) {
            EXPECT_EQ(log.Text(), UnableToRead(dir.File(c.file), c.reason));
            // A failed Read leaves the entries set before it untouched.
            EXPECT_EQ(config.Entries(), (Entries{{"Skin", "blue"}}));
        } else {
            EXPECT_EQ(log.Text(), "");
            // The expected count is one for the Skin entry set first, plus one entry for each
            // "A=1" line.
            EXPECT_EQ(config.Entries().size(), size_t(1 + LargestTextFile / 4));
        }
    }
}

// A settings file that is a FIFO nothing writes to, or that is (or links to)
// a device that never ends, is refused at once like a file that cannot be
// opened; a read that hangs is cut off and fails the test.
TEST(ConfigFileTest, SpecialFilesAreRefusedAtOnce)
{
    // The first lambda reports success only if Read fails and the earlier entry is still the only
    // one; the second builds the log expected for that path.
    ExpectSpecialFilesRefused(
        [](const std::string& path) {
            ConfigFile config;
            config.Set("Skin", "blue");
            return !config.Read(path) && config.Entries() == Entries{{"Skin", "blue"}};
        },
        [](const std::string& path) { return UnableToRead(path, "not a regular file"); });
}

// Lookups match the key exactly, case and trailing blanks included. A missing key reads as "", 0
// or false.
TEST(ConfigFileTest, LookupsOfMissingKeys)
{
    ConfigFile config;
    config.Set("Speed", "3");
    EXPECT_TRUE(config.Has("Speed"));
    EXPECT_FALSE(config.Has("speed"));
    EXPECT_FALSE(config.Has("Speed "));
    EXPECT_EQ(config.Get("Volume"), "");
    EXPECT_EQ(config.GetInt("Volume"), 0);
    EXPECT_FALSE(config.GetBool("Volume"));
}

TEST(ConfigFileTest, SectionSettersTakeKeyBeforeSection)
{
    ConfigFile config;
    // Setters with a section take the key first and store "section.key", so this stores
    // "video.Depth".
    config.Set("Depth", "video", "16");
    config.SetInt("Volume", "audio", -7);
    config.Set("Plain", "x");
    config.SetInt("Count", 12);
    config.SetBool("Ai", true);
    config.SetBool("Fps", false);
    EXPECT_EQ(config.Entries(), (Entries{{"video.Depth", "16"},
                                         {"audio.Volume", "-7"},
                                         {"Plain", "x"},
                                         {"Count", "12"},
                                         {"Ai", "true"},
                                         {"Fps", "false"}}));
    // Getters take the section first. Get("Depth", "video") therefore looks for "Depth.video" and
    // finds nothing.
    EXPECT_EQ(config.Get("video", "Depth"), "16");
    EXPECT_EQ(config.GetInt("audio", "Volume"), -7);
    EXPECT_EQ(config.Get("Depth", "video"), "");

    config.SetInt("Depth", "video", 32);
    // Setting an existing key replaces its value where it stands, so the entry stays first.
    EXPECT_EQ(config.Entries().front(), (ConfigFile::Entry{"video.Depth", "32"}));
}

// The cases follow base-10 strtol with clamping. Leading blanks and a sign are accepted, and
// parsing stops at the first non-digit, so "12abc" gives 12. "0x10" gives 0 because base 10 stops
// at the 'x'. Out-of-range values clamp to INT_MAX or INT_MIN.
TEST(ConfigFileTest, GetIntConvertsLikeStrtol)
{
    const struct {
        const char* value;
        int expected;
    } cases[] = {
        {"42", 42},
        {"  -7", -7},
        {"\t+5", 5},
        {"12abc", 12},
        {"", 0},
        {"abc", 0},
        {"0x10", 0},
        {"- 3", 0},
        {"2147483647", INT_MAX},
        {"99999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        ConfigFile config;
        config.Set("N", c.value);
        EXPECT_EQ(config.GetInt("N"), c.expected) << '"' << c.value << '"';
    }
}

// Only the exact texts "true" and "1" count as true; case, padding and leading zeros all make it
// false.
TEST(ConfigFileTest, GetBoolIsTrueOnlyForTrueAndOne)
{
    const struct {
        const char* value;
        bool expected;
    } cases[] = {
        {"true", true}, {"1", true},   {"TRUE", false},  {"True", false},  {"yes", false},
        {"0", false},   {"01", false}, {"true ", false}, {"false", false}, {"", false},
    };
    for (const auto& c : cases) {
        ConfigFile config;
        config.Set("B", c.value);
        EXPECT_EQ(config.GetBool("B"), c.expected) << '"' << c.value << '"';
    }
}

// Title holds a space and Write does not quote it, so a file written from these settings fails to
// read back at that line. Skin is empty.
ConfigFile SampleSettings()
{
    ConfigFile config;
    config.SetInt("Speed", 3);
    config.SetInt("Volume", "audio", -5);
    config.SetBool("Ai", true);
    config.Set("Skin", "");
    config.Set("Title", "two words");
    return config;
}

TEST(ConfigFileTest, WriteGivesOneKeyEqualsValueLinePerEntry)
{
    TempDir dir;
    std::string path = dir.File("tarvolin.cfg");
    ASSERT_TRUE(SampleSettings().Write(path));
    // Write gives one "key=value" line per entry in insertion order, section keys with their
    // dotted prefix, and no quoting.
    EXPECT_EQ(TempDir::Read(path), "Speed=3\naudio.Volume=-5\nAi=true\nSkin=\nTitle=two words\n");
}

TEST(ConfigFileTest, WrittenFileReadsBackToTheSameEntries)
{
    ConfigFile written;
    written.Set("Speed", "3");
    written.Set("Depth", "video", "16");
    written.Set("Skin", "");
    // Replaces the first Speed entry, so the file holds one Speed line with 4 and reads back to
    // the same four entries.
    written.Set("Speed", "4");
    written.SetBool("Ai", false);
    TempDir dir;
    std::string path = dir.File("tarvolin.cfg");
    ASSERT_TRUE(written.Write(path));

    ConfigFile read;
    ASSERT_TRUE(read.Read(path));
    EXPECT_EQ(read.Entries(), written.Entries());
}

TEST(ConfigFileTest, ValueWithSpaceDoesNotReadBack)
{
    TempDir dir;
    std::string path = dir.File("tarvolin.cfg");
    ASSERT_TRUE(SampleSettings().Write(path));
    ConfigFile read;
    // Read stops at the unquoted "Title=two words" line and returns false, keeping the four
    // entries before it.
    EXPECT_FALSE(read.Read(path));
    EXPECT_EQ(read.Entries().size(), 4u);
}

TEST(ConfigFileTest, WriteReplacesTheOldFileAndLeavesNothingElse)
{
    TempDir dir;
    // The old file is 501 bytes, longer than the new text, so any old bytes left after the new
    // text would show.
    std::string path = dir.Write("tarvolin.cfg", std::string(500, '#') + "\n");
    ASSERT_TRUE(SampleSettings().Write(path));
    EXPECT_EQ(TempDir::Read(path), "Speed=3\naudio.Volume=-5\nAi=true\nSkin=\nTitle=two words\n");
    int files = 0;
    // Only the settings file may remain: no temporary file is left after a successful save.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().filename(), "tarvolin.cfg");
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(ConfigFileTest, WriteThroughALinkChangesTheLinkedFile)
{
    TempDir dir;
    std::string real = dir.Write("real.cfg", "Old=1\n");
    std::filesystem::create_symlink(real, dir.File("link.cfg"));
    // The name stays a link and the file it points to gets the new text.
    ASSERT_TRUE(SampleSettings().Write(dir.File("link.cfg")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.cfg")));
    EXPECT_EQ(TempDir::Read(real), "Speed=3\naudio.Volume=-5\nAi=true\nSkin=\nTitle=two words\n");
}

// The st_mode permission bits of path. If stat fails, info stays zeroed and the result is 0.
int Permissions(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(ConfigFileTest, NewFileGetsOrdinaryPermissionsAndOldFileKeepsItsOwn)
{
    TempDir dir;
    // With umask 027, a file created with mode 0666 ends up 0640 (0666 & ~027). The umask is
    // restored before the assertions, so a failing check does not leave it changed for later
    // tests.
    mode_t previous = umask(027);
    bool created = SampleSettings().Write(dir.File("new.cfg"));
    std::string old = dir.Write("old.cfg", "Old=1\n");
    chmod(old.c_str(), 0604);
    // The old file's mode, 0604, must survive the save rather than take the umask's 0640.
    bool replaced = SampleSettings().Write(old);
    umask(previous);

    ASSERT_TRUE(created);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(Permissions(dir.File("new.cfg")), 0640);
    EXPECT_EQ(Permissions(old), 0604);
}

TEST(ConfigFileTest, WriteIntoMissingFolderFailsAndLeavesNoFile)
{
    TempDir dir;
    LogTail log;
    // The missing folder makes opening fail with its reason, and nothing is made in the temporary
    // folder.
    EXPECT_FALSE(SampleSettings().Write(dir.File("missing/tarvolin.cfg")));
    EXPECT_EQ(log.Text(),
              UnableToWrite(dir.File("missing/tarvolin.cfg"), "No such file or directory"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// Fails the write half-way, even as root: the process may not grow files
// beyond a few bytes, so the new file's content cannot all be written.
TEST(ConfigFileTest, WriteFailingHalfWayKeepsTheOldFile)
{
    TempDir dir;
    const std::string oldText = "Speed=1\nVolume=2\n";
    std::string path = dir.Write("tarvolin.cfg", oldText);

    // With a file size limit of 8 bytes the save cannot finish. SIGXFSZ is ignored so the
    // oversized write fails with an error instead of ending the test process.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit tiny = previous;
    tiny.rlim_cur = 8;
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    bool written = SampleSettings().Write(path);
    // Limit and handler are restored before any EXPECT, so later tests run with the normal limit.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    // The old text must be intact and the half-written temporary file gone, leaving one file.
    EXPECT_EQ(TempDir::Read(path), oldText);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    EXPECT_EQ(files, 1);
}

// Runs body as an ordinary user, for whom file permissions count: root may
// write any file and create files in any folder. The body runs in a child
// process that gives up root, so the test program keeps its rights.
int AsOrdinaryUser(const std::function<bool()>& body)
{
    // The result is 1 when body succeeds and 0 when it fails. It is 2 when dropping root fails and
    // 3 when RunWithDeadline returns no value. Groups and group ID are dropped before the user ID,
    // because after setuid the process can no longer change them. Without a "nobody" entry, 65534
    // is used.
    std::optional<int> result = RunWithDeadline(
        [&] {
            if (geteuid() == 0) {
                const passwd* nobody = getpwnam("nobody");
                const uid_t uid = nobody ? nobody->pw_uid : 65534;
                const gid_t gid = nobody ? nobody->pw_gid : 65534;
                if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                    return 2;
            }
            return body() ? 1 : 0;
        },
        std::chrono::seconds(10));
    return result.value_or(3);
}

// These match the codes the body's result is turned into inside AsOrdinaryUser.
constexpr int Succeeded = 1;
constexpr int Failed = 0;

// A folder that an ordinary user may read but not change, holding the given
// files. Its permissions come back when the test ends, so it can be removed.
class ReadOnlyFolder {
public:
    // Mode 0555 lets an ordinary user list and open the folder but not add or remove names. The
    // destructor runs before the TempDir member is destroyed, so that cleanup finds the folder
    // writable again.
    ReadOnlyFolder() { chmod(dir.Path().c_str(), 0555); }
    ~ReadOnlyFolder() { chmod(dir.Path().c_str(), 0755); }

    // Opens the folder just long enough to write the file and set its mode, then closes it again.
    std::string Add(const std::string& name, const std::string& content, mode_t mode)
    {
        chmod(dir.Path().c_str(), 0755);
        std::string path = dir.Write(name, content);
        chmod(path.c_str(), mode);
        chmod(dir.Path().c_str(), 0555);
        return path;
    }
    std::string File(const std::string& name) const { return dir.File(name); }
    const std::filesystem::path& Path() const { return dir.Path(); }

private:
    TempDir dir;
};

// A settings file that may be written, in a folder that may not (a card
// mounted so, a shared folder): the new file cannot be made beside it, so
// the file itself is written over.
TEST(ConfigFileTest, WritableFileInAReadOnlyFolderIsWrittenInPlace)
{
    ReadOnlyFolder folder;
    // The file is writable by anyone, mode 0666, while the folder is not, so the only possible
    // save is writing the file over in place.
    std::string path = folder.Add("tarvolin.cfg", std::string(500, '#') + "\n", 0666);
    LogTail log;
    EXPECT_EQ(AsOrdinaryUser([&] { return SampleSettings().Write(path); }), Succeeded);
    EXPECT_EQ(TempDir::Read(path), "Speed=3\naudio.Volume=-5\nAi=true\nSkin=\nTitle=two words\n");
    EXPECT_EQ(log.Text(), "");
    // Written in place, the file keeps its own mode and logs nothing.
    EXPECT_EQ(Permissions(path), 0666);
}

TEST(ConfigFileTest, WriteInAReadOnlyFolderWithoutTheFileFails)
{
    ReadOnlyFolder folder;
    LogTail log;
    // With neither the file nor any room for a new one, the save fails with Permission denied and
    // creates nothing.
    EXPECT_EQ(AsOrdinaryUser([&] { return SampleSettings().Write(folder.File("tarvolin.cfg")); }),
              Failed);
    EXPECT_EQ(log.Text(), UnableToWrite(folder.File("tarvolin.cfg"), "Permission denied"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(ConfigFileTest, WriteOverReadOnlyFileFailsAndKeepsIt)
{
    TempDir dir;
    // The folder is open to everyone, so a new file could be made beside the read-only one. The
    // save must still fail and leave the old text.
    chmod(dir.Path().c_str(), 0777);
    std::string path = dir.Write("tarvolin.cfg", "Speed=1\n");
    chmod(path.c_str(), 0444);
    LogTail log;
    EXPECT_EQ(AsOrdinaryUser([&] { return SampleSettings().Write(path); }), Failed);
    EXPECT_EQ(log.Text(), UnableToWrite(path, "Permission denied"));
    EXPECT_EQ(TempDir::Read(path), "Speed=1\n");
}

// What stands under the new file's name and is no file a save left (a
// folder, a link, a FIFO) is left alone: the save takes the next name and
// still replaces the old file whole, never writing it over in place. A file
// a save left there is cleared and its name used.
TEST(ConfigFileTest, SaveBesideOtherThingsUnderTheNewFilesNameStillReplaces)
{
    // Each case puts something at the temporary name "tarvolin.cfg.new". For the FIFO, a failing
    // ASSERT_EQ only returns from its lambda; the test records the failure and goes on.
    const struct {
        const char* what;
        std::function<void(const TempDir& dir, const std::string& name)> place;
    } cases[] = {
        {"a folder",
         [](const TempDir& dir, const std::string& name) {
             std::filesystem::create_directory(dir.File(name));
         }},
        {"a link",
         [](const TempDir& dir, const std::string& name) {
             std::filesystem::create_symlink("/dev/null", dir.File(name));
         }},
        {"a FIFO",
         [](const TempDir& dir, const std::string& name) {
             ASSERT_EQ(mkfifo(dir.File(name).c_str(), 0644), 0);
         }},
        {"a folder and a file left by a save",
         [](const TempDir& dir, const std::string& name) {
             std::filesystem::create_directory(dir.File(name));
             // A leftover of an earlier save under the next name, "tarvolin.cfg.new1", which the
             // save is expected to reuse.
             dir.Write(name + "1", "Half=");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string path = dir.Write("tarvolin.cfg", std::string(500, '#') + "\n");
        c.place(dir, "tarvolin.cfg.new");
        struct stat before {};
        // The inode from before the save is compared afterwards: a different one shows the file
        // was replaced, not written over.
        stat(path.c_str(), &before);
        LogTail log;
        ASSERT_TRUE(SampleSettings().Write(path));
        EXPECT_EQ(TempDir::Read(path),
                  "Speed=3\naudio.Volume=-5\nAi=true\nSkin=\nTitle=two words\n");
        EXPECT_EQ(log.Text(), "");
        struct stat after {};
        stat(path.c_str(), &after);
        EXPECT_NE(after.st_ino, before.st_ino) << "written over in place";
        // symlink_status is used so a link to /dev/null counts as present without being followed.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".new")));
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        // Exactly two names remain, so the reused leftover "tarvolin.cfg.new1" became the settings
        // file and nothing new was added.
        EXPECT_EQ(names, (std::vector<std::string>{"tarvolin.cfg", "tarvolin.cfg.new"}));
    }
}

// A settings file whose name is a loop of links is refused like any file
// that cannot be written, and nothing is made in its stead.
TEST(ConfigFileTest, WriteToALoopOfLinksFails)
{
    TempDir dir;
    // A link named after itself, so opening it for writing fails with a loop of links.
    std::filesystem::create_symlink("tarvolin.cfg", dir.File("tarvolin.cfg"));
    LogTail log;
    EXPECT_FALSE(SampleSettings().Write(dir.File("tarvolin.cfg")));
    EXPECT_EQ(log.Text(),
              UnableToWrite(dir.File("tarvolin.cfg"), "Too many levels of symbolic links"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("tarvolin.cfg")));
}

// One ReadValidLines case: whole is the expected result, true only when every line read well.
struct ValidLinesCase {
    const char* label;
    std::string text;
    bool whole;
    Entries entries;
    // The lines left out and why, after "<path>: ".
    std::vector<std::string> leftOut;
};

void PrintTo(const ValidLinesCase& c, std::ostream* out)
{
    *out << c.label;
}

class ConfigFileValidLinesTest : public ::testing::TestWithParam<ValidLinesCase> {};

// Every line that reads well is read, before a bad line and after it; each
// bad line is left out with a log line that names the file and the line.
TEST_P(ConfigFileValidLinesTest, ReadsEveryLineThatReadsWell)
{
    const ValidLinesCase& c = GetParam();
    TempDir dir;
    std::string path = dir.Write("scores.cfg", c.text);
    ConfigFile config;
    LogTail log;
    // ReadValidLines returns whole, and keeps going after bad lines rather than stopping as Read
    // does.
    EXPECT_EQ(config.ReadValidLines(path), c.whole);
    EXPECT_EQ(config.Entries(), c.entries);
    std::vector<std::string> leftOut;
    // Only log lines with the reader's per-file prefix count; what follows the prefix is compared
    // with the expected left-out lines.
    for (const std::string& line : log.Lines()) {
        const std::string prefix = "  ConfigFile::Read: " + path + ": ";
        if (line.rfind(prefix, 0) == 0)
            leftOut.push_back(line.substr(prefix.size()));
    }
    EXPECT_EQ(leftOut, c.leftOut);
}

// Line numbers in the messages count from 1. Unlike Read, ReadValidLines also reads a last line
// that has no line feed.
INSTANTIATE_TEST_SUITE_P(
    ConfigFileTest, ConfigFileValidLinesTest,
    testing::Values(
        ValidLinesCase{"AllGood", "A=1\n[s]\nB=\"x y\"\n", true, {{"A", "1"}, {"s.B", "x y"}}, {}},
        ValidLinesCase{"UnquotedValueWithABlank",
                       "A=1\nName=AB CD\nB=2\nC=3\n",
                       false,
                       {{"A", "1"}, {"B", "2"}, {"C", "3"}},
                       {"line 2 left out: Unexpected text at the end of the line"}},
        ValidLinesCase{"StrayBracket",
                       "A=1\n[\nB=2\n",
                       false,
                       {{"A", "1"}, {"B", "2"}},
                       {"line 2 left out: missing close bracket ']'"}},
        ValidLinesCase{"SeveralBadLines",
                       "x\nA=1\nB 2\nC=\"3\n",
                       false,
                       {{"A", "1"}},
                       {"line 1 left out: Unexpected end of line", "line 3 left out: '=' expected",
                        "line 4 left out: missing closing quotation mark (\")"}},
        ValidLinesCase{
            "LastLineWithoutLineFeedIsRead", "A=1\nB=2", true, {{"A", "1"}, {"B", "2"}}, {}},
        ValidLinesCase{"BadLastLineWithoutLineFeed",
                       "A=1\nB",
                       false,
                       {{"A", "1"}},
                       {"line 2 left out: Unexpected end of line"}}));

} // namespace
