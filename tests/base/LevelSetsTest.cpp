// The player's level sets: where they live, which folders count as sets,
// making a set, and counting a set's levels, in temporary folders.
#include "LevelSets.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one test; null unsets it.
class ScopedEnv {
public:
    // The old value is saved before the variable is changed, so that the destructor can restore
    // it, or unset it again if there was none.
    ScopedEnv(const char* name, const char* value)
        : name(name)
    {
        if (const char* old = std::getenv(name))
            saved = old, hadValue = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { hadValue ? setenv(name, saved.c_str(), 1) : unsetenv(name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; every call here passes a
    // literal.
    const char* name;
    std::string saved;
    bool hadValue = false;
};

} // namespace

TEST(LevelSetsTest, SetsLiveUnderTheDataHomeFolder)
{
    // Only an absolute data home is used. A relative one falls back to home's .local/share, and
    // with neither the root is empty.
    EXPECT_EQ("/x/data/tarvolin/sets", LevelSets::Root("/x/data", "/home/p"));
    EXPECT_EQ("/home/p/.local/share/tarvolin/sets", LevelSets::Root(nullptr, "/home/p"));
    EXPECT_EQ("/home/p/.local/share/tarvolin/sets", LevelSets::Root("rel", "/home/p"));
    EXPECT_EQ("", LevelSets::Root(nullptr, nullptr));

    {
        // The inner scope restores XDG_DATA_HOME before the next pair unsets it and moves HOME, so
        // each no-argument Root must read the current environment.
        ScopedEnv data("XDG_DATA_HOME", "/x/data");
        EXPECT_EQ("/x/data/tarvolin/sets", LevelSets::Root());
    }
    ScopedEnv data("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", "/home/q");
    EXPECT_EQ("/home/q/.local/share/tarvolin/sets", LevelSets::Root());
}

TEST(LevelSetsTest, NamesAreTheSetFoldersInOrder)
{
    TempDir dir;
    const LevelSets sets(dir.File("sets"));
    EXPECT_TRUE(sets.Names().empty()) << "no sets folder yet";

    fs::create_directories(dir.File("sets/Zig"));
    fs::create_directories(dir.File("sets/My levels"));
    fs::create_directories(dir.File("sets/.hidden"));
    dir.Write("sets/a file", "");
    fs::create_directory_symlink(dir.File("sets/Zig"), dir.File("sets/Linked"));
    // Only visible folders count. The hidden folder and the plain file are left out, a symlink to
    // a folder counts, and the names come sorted.
    EXPECT_EQ((std::vector<std::string>{"Linked", "My levels", "Zig"}), sets.Names());
    EXPECT_TRUE(sets.Has("Zig"));
    EXPECT_FALSE(sets.Has("a file"));
    // FolderOf ends in a slash, so a level's file name can be appended to it directly.
    EXPECT_EQ(dir.File("sets/My levels") + "/", sets.FolderOf("My levels"));
    EXPECT_TRUE(LevelSets("").Names().empty());
}

TEST(LevelSetsTest, CreateMakesTheFoldersAndRefusesWhatCannotBeASet)
{
    TempDir dir;
    const LevelSets sets(dir.File("data/tarvolin/sets"));
    std::string problem;
    // The missing parents data/tarvolin/sets are made on the way.
    ASSERT_TRUE(sets.Create("My levels", &problem)) << problem;
    EXPECT_TRUE(fs::is_directory(dir.File("data/tarvolin/sets/My levels")));

    const struct {
        const char* name;
        const char* why; // a word of the problem
    } refused[] = {
        {"My levels", "exists"},
        {"", "name"},
        {"a/b", "/"},
        {"..", "."},
        {".x", "."},
        {" x", "space"},
        {"a\tb", "control"},
        {"Tarvolin", "shipped"},
    };
    for (const auto& c : refused) {
        // Clearing problem first stops a word left over from an earlier case from passing the
        // check.
        problem.clear();
        EXPECT_FALSE(sets.Create(c.name, &problem)) << c.name;
        EXPECT_NE(std::string::npos, problem.find(c.why)) << c.name << ": " << problem;
    }
    // A name of exactly LongestName characters is allowed, and one more is refused.
    EXPECT_FALSE(sets.Create(std::string(LevelSets::LongestName + 1, 'x'), &problem));
    EXPECT_TRUE(sets.Create(std::string(LevelSets::LongestName, 'x'), &problem)) << problem;

    // A sets folder that cannot be made (a file in the way) or no home.
    dir.Write("blocked", "");
    EXPECT_FALSE(LevelSets(dir.File("blocked/sets")).Create("A", &problem));
    EXPECT_NE(std::string::npos, problem.find("blocked")) << problem;
    // An empty root stands for no home, so nothing can be created there.
    EXPECT_FALSE(LevelSets("").Create("A", &problem));
}

TEST(LevelSetsTest, CountsLevelsUpToTheFirstMissingNumber)
{
    TempDir dir;
    const std::string folder = dir.File("set") + "/";
    EXPECT_EQ(0, LevelSets::CountLevels(folder)) << "no folder";
    fs::create_directories(folder);
    EXPECT_EQ(0, LevelSets::CountLevels(folder));
    dir.Write("set/level1.txt", "");
    dir.Write("set/level2.txt", "");
    dir.Write("set/level4.txt", "");
    // Counting stops at the first missing number: level1 and level2 give 2, and level4 is never
    // reached past the gap at 3.
    EXPECT_EQ(2, LevelSets::CountLevels(folder));
    // A folder where a level should be ends the numbers as a gap does.
    fs::create_directories(folder + "level3.txt");
    EXPECT_EQ(2, LevelSets::CountLevels(folder));
    // The number goes between "level" and ".txt", and the result is appended to the folder as
    // given.
    EXPECT_EQ(folder + "level12.txt", LevelSets::LevelFile(folder, 12));
}
