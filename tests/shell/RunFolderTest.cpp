// The search for the data folder and the choice of the folder for written
// files, in temporary folders.
#include "RunFolder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(RunFolderTest, LooksInTheWorkingFolderBesideTheProgramThenInTheInstalledData)
{
    EXPECT_EQ((std::vector<std::string>{"/home/p", "/opt/game/bin", "/opt/game/share/tarvolin"}),
              RunFolder::Candidates("/home/p", "/opt/game/bin"));
    EXPECT_EQ(std::vector<std::string>{"/home/p"}, RunFolder::Candidates("/home/p", ""));
    EXPECT_TRUE(RunFolder::IsInstalledData("/opt/game/share/tarvolin", "/opt/game/bin"));
    EXPECT_FALSE(RunFolder::IsInstalledData("/opt/game/bin", "/opt/game/bin"));
}

TEST(RunFolderTest, FindsTheFirstFolderWithData)
{
    TempDir dir;
    const std::string empty = dir.File("empty");
    const std::string bin = dir.File("prefix/bin");
    const std::string share = dir.File("prefix/share/tarvolin");
    fs::create_directories(empty);
    fs::create_directories(bin);
    fs::create_directories(share + "/data");
    // A file named data is no data folder.
    dir.Write("empty/data", "");

    const auto candidates = RunFolder::Candidates(empty, bin);
    EXPECT_EQ(share, RunFolder::FindData(candidates));
    fs::create_directories(bin + "/data");
    EXPECT_EQ(bin, RunFolder::FindData(candidates));
    EXPECT_EQ("", RunFolder::FindData({empty, dir.File("missing")}));
}

TEST(RunFolderTest, UserFolderFollowsTheBaseDirectoryRules)
{
    const struct {
        const char* xdg;
        const char* home;
        const char* folder;
    } cases[] = {
        {.xdg = "/x/config", .home = "/home/p", .folder = "/x/config/tarvolin"},
        {.xdg = nullptr, .home = "/home/p", .folder = "/home/p/.config/tarvolin"},
        {.xdg = "", .home = "/home/p", .folder = "/home/p/.config/tarvolin"},
        {.xdg = "relative", .home = "/home/p", .folder = "/home/p/.config/tarvolin"},
        {.xdg = nullptr, .home = nullptr, .folder = ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.folder, RunFolder::UserFolder(c.xdg, c.home)) << (c.xdg ? c.xdg : "(unset)");
}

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
