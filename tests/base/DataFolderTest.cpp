// The search for the data folder that the game and the editor share, and the
// user's folders by the base directory rules, in temporary folders.
#include "DataFolder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

// The candidates are the working folder, then the program's folder, then share/tarvolin beside
// that folder, always in that order.
TEST(DataFolderTest, LooksInTheWorkingFolderBesideTheProgramThenInTheInstalledData)
{
    EXPECT_EQ((std::vector<std::string>{"/home/p", "/opt/game/bin", "/opt/game/share/tarvolin"}),
              DataFolder::Candidates("/home/p", "/opt/game/bin"));
    // An empty program folder drops both the program folder and its installed data, and an empty
    // working folder is simply left out.
    EXPECT_EQ(std::vector<std::string>{"/home/p"}, DataFolder::Candidates("/home/p", ""));
    EXPECT_EQ((std::vector<std::string>{"/opt/game/bin", "/opt/game/share/tarvolin"}),
              DataFolder::Candidates("", "/opt/game/bin"));
    // IsInstalled accepts the share folder even when it is reached through "..", but never the
    // program's folder itself, nor any folder when the program folder is unknown.
    EXPECT_TRUE(DataFolder::IsInstalled("/opt/game/share/tarvolin", "/opt/game/bin"));
    EXPECT_TRUE(DataFolder::IsInstalled("/opt/game/bin/../share/tarvolin", "/opt/game/bin"));
    EXPECT_FALSE(DataFolder::IsInstalled("/opt/game/bin", "/opt/game/bin"));
    EXPECT_FALSE(DataFolder::IsInstalled("/opt/game/share/tarvolin", ""));
}

TEST(DataFolderTest, FindsTheFirstFolderWithData)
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

    const auto candidates = DataFolder::Candidates(empty, bin);
    // At first only share holds a data folder, so Find passes over empty (its data is a file) and
    // bin. Once bin gets one, bin wins because it comes earlier in the candidates.
    EXPECT_EQ(share, DataFolder::Find(candidates));
    fs::create_directories(bin + "/data");
    EXPECT_EQ(bin, DataFolder::Find(candidates));
    // When no candidate holds data, Find returns an empty string.
    EXPECT_EQ("", DataFolder::Find({empty, dir.File("missing")}));

    const std::string report = DataFolder::NotFound({empty, dir.File("missing")});
    // The report must name each folder that was searched, including the one that does not exist.
    EXPECT_NE(std::string::npos, report.find(empty));
    EXPECT_NE(std::string::npos, report.find(dir.File("missing")));
}

TEST(DataFolderTest, UserFoldersFollowTheBaseDirectoryRules)
{
    const struct {
        const char* xdg;
        const char* home;
        const char* fallback;
        const char* folder;
    } cases[] = {
        {"/x/config", "/home/p", ".config", "/x/config/tarvolin"},
        {nullptr, "/home/p", ".config", "/home/p/.config/tarvolin"},
        {"", "/home/p", ".config", "/home/p/.config/tarvolin"},
        {"relative", "/home/p", ".config", "/home/p/.config/tarvolin"},
        {nullptr, "/home/p", ".local/share", "/home/p/.local/share/tarvolin"},
        {"/x/data", nullptr, ".local/share", "/x/data/tarvolin"},
        {nullptr, nullptr, ".config", ""},
        {nullptr, "", ".config", ""},
    };
    // An XDG value is used only when it is non-empty and absolute, and then without needing a
    // home. Otherwise the folder is home plus the fallback, and with no home, or an empty one, it
    // is empty.
    for (const auto& c : cases)
        EXPECT_EQ(c.folder, DataFolder::UserFolder(c.xdg, c.home, c.fallback))
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}
