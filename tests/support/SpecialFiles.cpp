/*
 * Checks that a reader turns away files that would hang or never end. It makes a FIFO and a link
 * to /dev/zero in a temporary folder, then reads three paths, each under a 10-second deadline
 * while the log is captured.
 */
#include "SpecialFiles.h"

#include "Deadline.h"
#include "LogTail.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <optional>

void ExpectSpecialFilesRefused(const std::function<bool(const std::string& path)>& read,
                               const std::function<std::string(const std::string& path)>& logged)
{
    TempDir dir;
    const std::string fifo = dir.File("fifo");
    const std::string link = dir.File("zero");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", link);
    const struct {
        const char* what;
        std::string path;
    } files[] = {
        {.what = "a FIFO without a writer", .path = fifo},
        {.what = "/dev/zero", .path = "/dev/zero"},
        {.what = "a link to /dev/zero", .path = link},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        LogTail log;
        // refused stays empty when the deadline passes or the run crashes; otherwise it holds 1
        // when read returned true and 0 when it returned false.
        std::optional<int> refused =
            RunWithDeadline([&] { return read(file.path) ? 1 : 0; }, std::chrono::seconds(10));
        ASSERT_TRUE(refused.has_value()) << "still reading after 10 s, or crashed";
        EXPECT_EQ(*refused, 1) << "read, or left a trace";
        // The log must match exactly, so an extra message fails the test as surely as a missing
        // one.
        EXPECT_EQ(log.Text(), logged(file.path));
    }
}
