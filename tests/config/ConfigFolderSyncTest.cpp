// Whether a save lasts through a power cut cannot be seen without cutting the
// power; what can be seen is that the settings writer asks the disk for it.
// This program links with fsync() wrapped (-Wl,--wrap=fsync), so the tests
// see every sync the writer makes, with what the settings file held at that
// moment, and can make a sync fail.
#include "ConfigFile.h"

#include "LogTail.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

extern "C" int __real_fsync(int fd);

namespace {

struct Sync {
    bool folder;
    dev_t device;
    ino_t inode;
    std::string settings; // what the settings file held when the sync came
};

std::vector<Sync> syncs;
std::string watched;     // the settings file
int failFolderSyncs = 0; // the error a folder's sync fails with; 0: none

} // namespace

extern "C" int __wrap_fsync(int fd)
{
    struct stat info {};
    fstat(fd, &info);
    const bool folder = S_ISDIR(info.st_mode);
    syncs.push_back({folder, info.st_dev, info.st_ino, TempDir::Read(watched)});
    if (folder && failFolderSyncs != 0) {
        errno = failFolderSyncs;
        return -1;
    }
    return __real_fsync(fd);
}

namespace {

const std::string NewText = "Speed=3\nSkin=blue\n";

ConfigFile NewSettings()
{
    ConfigFile config;
    config.SetInt("Speed", 3);
    config.Set("Skin", "blue");
    return config;
}

class ConfigFolderSyncTest : public testing::Test {
protected:
    void SetUp() override
    {
        syncs.clear();
        failFolderSyncs = 0;
    }
    void TearDown() override { failFolderSyncs = 0; }

    static bool SameFile(const Sync& sync, const std::filesystem::path& path)
    {
        struct stat info {};
        return stat(path.c_str(), &info) == 0 && sync.device == info.st_dev &&
               sync.inode == info.st_ino;
    }

    TempDir dir;
};

// The new file is synced before the rename, the folder after it: once Write
// returns, a power cut can bring back neither the old file nor a short one.
TEST_F(ConfigFolderSyncTest, SaveSyncsTheFileThenTheFolderAfterTheRename)
{
    dir.Enter();
    const struct {
        const char* what;
        std::string path;
        std::string oldText;
    } cases[] = {
        {.what = "over an old file", .path = dir.File("tarvolin.cfg"), .oldText = "Old=1\n"},
        // A relative name in the working folder: that folder is synced.
        {.what = "a new file", .path = "new.cfg", .oldText = ""},
    };
    dir.Write("tarvolin.cfg", "Old=1\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        syncs.clear();
        watched = c.path;
        ASSERT_TRUE(NewSettings().Write(c.path));
        ASSERT_EQ(syncs.size(), 2u);
        EXPECT_FALSE(syncs[0].folder);
        EXPECT_EQ(syncs[0].settings, c.oldText);
        EXPECT_TRUE(syncs[1].folder);
        EXPECT_TRUE(SameFile(syncs[1], dir.Path()));
        EXPECT_EQ(syncs[1].settings, NewText);
    }
}

// A folder sync that fails leaves the save in doubt, so it fails; a file
// system that cannot sync a folder at all (EINVAL) has nothing to wait for.
TEST_F(ConfigFolderSyncTest, FailedFolderSyncFailsTheSave)
{
    const struct {
        const char* what;
        int error;
        bool saved;
        std::string log;
    } cases[] = {
        {.what = "EIO",
         .error = EIO,
         .saved = false,
         .log = "Config file writer: unable to open\n  ConfigFile::Write: " +
                dir.File("tarvolin.cfg") + ": Input/output error\n"},
        {.what = "EINVAL", .error = EINVAL, .saved = true, .log = ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.Write("tarvolin.cfg", "Old=1\n");
        watched = path;
        failFolderSyncs = c.error;
        LogTail log;
        EXPECT_EQ(NewSettings().Write(path), c.saved);
        EXPECT_EQ(log.Text(), c.log);
        // The rename has been made either way.
        EXPECT_EQ(TempDir::Read(path), NewText);
    }
}

} // namespace
