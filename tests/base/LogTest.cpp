#include "fwLog.h"

#include "TempDir.h"

#include <gtest/gtest.h>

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
