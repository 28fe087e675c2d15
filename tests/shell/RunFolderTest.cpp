// The choice of the folder for written files, and the paths of the command
// line taken from the folder the game was started in, in temporary folders.
#include "RunFolder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(RunFolderTest, WrittenFilesStayWithTheDataOrGoToTheUserFolderMadeWhenNeeded)
{
    TempDir dir;
    const std::string data = dir.File("run");
    const std::string user = dir.File("config/tarvolin");
    EXPECT_EQ(data, RunFolder::WrittenFilesFolder(data, true, user));
    EXPECT_FALSE(fs::exists(user));
    EXPECT_EQ(user, RunFolder::WrittenFilesFolder(data, false, user));
    EXPECT_TRUE(fs::is_directory(user));
    EXPECT_EQ(data, RunFolder::WrittenFilesFolder(data, false, ""));
    // A user folder that cannot be made (a file is in the way).
    dir.Write("blocked", "");
    EXPECT_EQ(data, RunFolder::WrittenFilesFolder(data, false, dir.File("blocked/tarvolin")));
}

TEST(RunFolderTest, WrittenFileNamesTheChosenFolder)
{
    RunFolder::UseWrittenFilesFolder("");
    EXPECT_EQ("tarvolin.cfg", RunFolder::WrittenFile("tarvolin.cfg"));
    RunFolder::UseWrittenFilesFolder("/home/p/.config/tarvolin");
    EXPECT_EQ("/home/p/.config/tarvolin/tarvolin.cfg", RunFolder::WrittenFile("tarvolin.cfg"));
    RunFolder::UseWrittenFilesFolder("");
}

TEST(RunFolderTest, CommandLinePathsAreTakenFromTheStartFolder)
{
    RunFolder::UseStartFolder("/home/p/levels");
    EXPECT_EQ("/home/p/levels/mine.txt", RunFolder::StartFile("mine.txt"));
    EXPECT_EQ("/home/p/levels/../x/mine.txt", RunFolder::StartFile("../x/mine.txt"));
    EXPECT_EQ("/tmp/test.lvl", RunFolder::StartFile("/tmp/test.lvl"));
    RunFolder::UseStartFolder("");
    EXPECT_EQ("mine.txt", RunFolder::StartFile("mine.txt"));
}
