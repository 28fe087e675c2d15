#include "fwLog.h"

#include "Deadline.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>

TEST(LogTest, WritesBothLineFormsAndFlushesEachLine)
{
    TempDir dir;
    fwLog log(dir.File("log.txt").c_str());
    log.Write("starting application");
    log.Write("SDLApp::InitSDL", "Done");
    // Read while the log is still open: every line must already be on disk.
    EXPECT_EQ("starting application\n  SDLApp::InitSDL: Done\n",
              TempDir::Read(dir.File("log.txt")));
}

TEST(LogTest, EmptiesThePreviousLog)
{
    TempDir dir;
    dir.Write("log.txt", "old run\n");
    fwLog log(dir.File("log.txt").c_str());
    log.Write("new run");
    EXPECT_EQ("new run\n", TempDir::Read(dir.File("log.txt")));
}

TEST(LogTest, DefaultLogIsLogTxtInTheWorkingFolder)
{
    TempDir dir;
    dir.Enter();
    {
        fwLog log;
        log.Write("hello");
    }
    EXPECT_EQ("hello\n", TempDir::Read(dir.File("log.txt")));
}

TEST(LogTest, IsSilentWhenTheFileCannotBeOpened)
{
    TempDir dir;
    fwLog log(dir.File("missing/folder/log.txt").c_str());
    log.Write("ignored");
    log.Write("context", "ignored");
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
}

// A FIFO where the log belongs would block the game until something reads
// it, and the log holds the game's every line: the log is left unopened, with
// or without a reader, and nothing waits. A hang is cut off and fails.
TEST(LogTest, IsSilentOnAFifoAndNeverWaits)
{
    TempDir dir;
    const std::string fifo = dir.File("log.txt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const auto writeLog = [&] {
        fwLog log(fifo.c_str());
        log.Write("ignored");
        log.Open(fifo.c_str());
        log.Write("context", "ignored");
        return 1;
    };
    EXPECT_EQ(RunWithDeadline(writeLog, std::chrono::seconds(10)), std::optional<int>(1))
        << "without a reader";

    // With a reader the FIFO opens at once, but is no file for a log either.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(RunWithDeadline(writeLog, std::chrono::seconds(10)), std::optional<int>(1))
        << "with a reader";
    char byte;
    EXPECT_EQ(read(reader, &byte, 1), 0) << "the log wrote into the FIFO";
    close(reader);
}
