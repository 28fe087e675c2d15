/*
 * Checks that an OptionParser's tables of value names, flag characters and help lines keep every
 * entry as they grow past their starting size, and that a failed allocation prints a fixed error
 * text and ends the process with EXIT_FAILURE. The growth tests register eleven entries of each
 * kind and read them all back. Each memory case runs in a child process through EXPECT_EXIT with
 * stdout sent to a temporary file, so the parent can compare the printed text once the child has
 * exited.
 */
#include "FailingAllocation.h"
#include "OptionParser.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const names[] = {"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10"};

TEST(OptionParserGrowthTest, TablesGrowWithoutLoss)
{
    // Each starting capacity is below the eleven entries registered, so every pass has to grow the
    // tables; zero and a negative value are included as starting sizes too.
    for (int capacity : {10, 1, 0, -3}) {
        SCOPED_TRACE(capacity);
        OptionParser parser(capacity);
        for (const char* name : names)
            parser.RegisterValue(name);
        for (char c = 'a'; c <= 'k'; ++c)
            parser.RegisterFlag(c);
        std::string args[11];
        // Slot 0 is the program name, 1 to 11 the long options and 12 the flag cluster; the rest
        // stay null, so argv[13] ends the list and 13 is passed as the count.
        char* argv[14] = {const_cast<char*>("tarvolin")};
        for (int i = 0; i < 11; ++i) {
            args[i] = std::string("--") + names[i] + "=v" + std::to_string(i);
            argv[i + 1] = args[i].data();
        }
        argv[12] = const_cast<char*>("-abcdefghijk");
        parser.ParseCommandLine(13, argv);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ("v" + std::to_string(i), parser.ValueOf(names[i]));
        for (char c = 'a'; c <= 'k'; ++c)
            EXPECT_TRUE(parser.FlagOf(c)) << c;
    }
}

TEST(OptionParserGrowthTest, HelpLinesGrowWithoutLoss)
{
    OptionParser parser;
    for (const char* name : names)
        parser.AddHelpLine(name);
    testing::internal::CaptureStdout();
    parser.ShowHelp();
    // The expected text frames the eleven help lines with one empty line before and one after.
    EXPECT_EQ("\nn0\nn1\nn2\nn3\nn4\nn5\nn6\nn7\nn8\nn9\nn10\n\n",
              testing::internal::GetCapturedStdout());
}

void FailingConstruction()
{
    // The failing mode starts before the constructor, so the parser's first allocation is the one
    // that fails, which gives the shorter "Failed allocating memory" text.
    FailAllocationsFromNowOn();
    OptionParser parser;
}

void FailingLongName()
{
    // A capacity of 1 is filled by "first", so registering "second" must grow the table.
    OptionParser parser(1);
    parser.RegisterValue("first");
    FailAllocationsFromNowOn();
    parser.RegisterValue("second", 's');
}

void FailingCharacter()
{
    OptionParser parser(1);
    parser.RegisterFlag('a');
    FailAllocationsFromNowOn();
    parser.RegisterFlag('b');
}

void FailingHelpLine()
{
    // With the default capacity, three help lines fit; the fourth is expected to need growth,
    // since its message reads "extra memory".
    OptionParser parser;
    parser.AddHelpLine("one");
    parser.AddHelpLine("two");
    parser.AddHelpLine("three");
    FailAllocationsFromNowOn();
    parser.AddHelpLine("four");
}

struct MemoryCase {
    const char* title;
    void (*run)();
    const char* printed;
};

void PrintTo(const MemoryCase& c, std::ostream* out)
{
    *out << c.title;
}

// Compared character for character, so the differing spacing around the colons ("option :",
// "option:", "usage/help  :") must stay as written.
const MemoryCase memoryCases[] = {
    {"FailingConstruction", FailingConstruction,
     "\nOPTIONS ERROR : Failed allocating memory\nExiting.\n"},
    {"FailingLongName", FailingLongName,
     "\nOPTIONS ERROR : Failed allocating extra memory \nWhile adding the option : "
     "\"second\"\nExiting.\n\n"},
    {"FailingCharacter", FailingCharacter,
     "\nOPTIONS ERROR : Failed allocating extra memory \nWhile adding the option: "
     "\"b\"\nExiting.\n\n"},
    {"FailingHelpLine", FailingHelpLine,
     "\nOPTIONS ERROR : Failed allocating extra memory \nWhile adding the usage/help  : "
     "\"four\"\nExiting.\n\n"},
};

class OptionParserMemoryDeathTest : public testing::TestWithParam<MemoryCase> {};

TEST_P(OptionParserMemoryDeathTest, ReportsAndExitsWithFailure)
{
    TempDir dir;
    const std::string output = dir.File("stdout.txt");
    // If stdout cannot be redirected, the child exits with 3 rather than EXIT_FAILURE, so this
    // case fails instead of passing by accident.
    EXPECT_EXIT(
        {
            if (!std::freopen(output.c_str(), "w", stdout))
                std::_Exit(3);
            GetParam().run();
        },
        testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_EQ(GetParam().printed, TempDir::Read(output));
}

INSTANTIATE_TEST_SUITE_P(Tables, OptionParserMemoryDeathTest, testing::ValuesIn(memoryCases));

} // namespace
