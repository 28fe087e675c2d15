#include "ConfigFile.h"

#include "RegularFile.h"
#include "fwLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

namespace {

// A line is at most 1023 characters with its line feed; a longer one is
// split and its remainder read as the next line.
constexpr int LineLength = 1024;

constexpr const char* UnableToRead = "Config file reader: unable to open";
constexpr const char* UnableToWrite = "Config file writer: unable to open";

// The reader's and the writer's fixed line, which tools and tests look
// for, then the file and the reason on a line of their own.
void LogUnableToOpen(const char* message, const char* context, const std::string& path,
                     const std::string& problem)
{
    theLog.Write(message);
    theLog.Write(context, FileProblem(path.c_str(), problem).c_str());
}

// A reader's message without its "Config file reader: " and its line feed,
// to follow the file and line that it concerns.
std::string WithoutPrefix(const char* message)
{
    std::string text = message;
    const std::string prefix = "Config file reader: ";
    if (text.compare(0, prefix.size(), prefix) == 0)
        text.erase(0, prefix.size());
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

const char* SkipWhiteSpace(const char* p)
{
    while (*p != '\0' && IsWhiteSpace(*p))
        ++p;
    return p;
}

// Reads one line, its line feed included, into line: at most LineLength - 1
// bytes, so a longer line is split. Counts the bytes rather than looking for
// the text's end, because a line may hold NUL bytes. Returns the number read,
// 0 at the end of the file.
std::size_t ReadLine(std::FILE* file, char (&line)[LineLength])
{
    std::size_t length = 0;
    for (int c; length < LineLength - 1 && (c = std::getc(file)) != EOF;) {
        line[length++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    line[length] = '\0';
    return length;
}

// True when the line just read is the file's last line and has no line feed:
// such a line is not parsed. A split line's first part has no line feed
// either, but more text follows it.
bool IsUnterminatedLastLine(std::FILE* file, const char* line, std::size_t length)
{
    if (line[length - 1] == '\n')
        return false;
    int next = std::getc(file);
    if (next == EOF)
        return true;
    std::ungetc(next, file);
    return false;
}

// Parses one line into entries or section. Returns null, or the message of
// the syntax error that ends reading.
const char* ParseLine(const char* line, std::string& section,
                      std::vector<ConfigFile::Entry>& entries)
{
    const char* p = SkipWhiteSpace(line);
    if (*p == '\0' || *p == ';' || *p == '#')
        return nullptr;

    if (*p == '[') {
        const char* close = std::strchr(p + 1, ']');
        if (!close)
            return "Config file reader: missing close bracket ']'";
        // "[]" returns to keys without a prefix.
        section.assign(p + 1, close);
        return nullptr;
    }

    const char* keyStart = p;
    while (*p != '\0' && !IsWhiteSpace(*p) && *p != '=')
        ++p;
    std::string key(keyStart, p);
    // Only a split line or a NUL byte can end the text right after the key;
    // the end of line is then reported as well.
    if (*p == '\0')
        theLog.Write("Config file reader: Missing '=' after key\n");

    p = SkipWhiteSpace(p);
    if (*p == '\0')
        return "Config file reader: Unexpected end of line\n";
    if (*p != '=')
        return "Config file reader: '=' expected\n";
    p = SkipWhiteSpace(p + 1);

    std::string value;
    if (*p == '"') {
        // No escapes: everything up to the next quote, white space, ";" and
        // "#" included.
        const char* close = std::strchr(p + 1, '"');
        if (!close)
            return "Config file reader: missing closing quotation mark (\")\n";
        value.assign(p + 1, close);
        p = close + 1;
    } else {
        const char* valueStart = p;
        while (*p != '\0' && !IsWhiteSpace(*p))
            ++p;
        value.assign(valueStart, p);
    }

    // Comments take whole lines only, so a trailing one is an error too.
    if (*SkipWhiteSpace(p) != '\0')
        return "Config file reader: Unexpected text at the end of the line\n";

    if (!section.empty())
        key = section + "." + key;
    entries.emplace_back(std::move(key), std::move(value));
    return nullptr;
}

// An open file descriptor, closed by its owner.
class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : fd(fd)
    {
    }
    Descriptor(Descriptor&& other) noexcept
        : fd(std::exchange(other.fd, -1))
    {
    }
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }

    bool IsOpen() const { return fd >= 0; }
    int Get() const { return fd; }
    // Closes now. False when closing reports an error, which may be a write
    // that failed late.
    bool Close() { return close(std::exchange(fd, -1)) == 0; }

private:
    int fd;
};

// The file that Write really changes: through a symbolic link that is the
// link's target, as when the file is opened and truncated in place.
std::string ResolveTarget(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

// How many names beside the target a save may try for its new file.
constexpr int ReplacementNames = 10;

// The names a save tries for its new file: "<target>.new", then
// "<target>.new1" and on.
std::string ReplacementName(const std::string& target, int index)
{
    return target + ".new" + (index == 0 ? std::string() : std::to_string(index));
}

// Opens a new, empty file that will replace the target, under the first of
// a few fixed names beside it that is free or holds a stale regular file,
// which is removed: a save cut short leaves at most one such file, which the
// next save clears and reuses. Anything else under a name (a folder, a link,
// a FIFO) is left alone and the next name is tried. O_EXCL rather than
// mkstemp: the kernel then applies the umask, where mkstemp would leave 0600,
// and a link planted under that name is never followed. A replacement gets
// the old file's permissions exactly. On failure errno tells why.
Descriptor CreateReplacement(const std::string& target, mode_t mode, bool replacing,
                             std::string& tempPath)
{
    for (int index = 0; index < ReplacementNames; ++index) {
        tempPath = ReplacementName(target, index);
        struct stat info;
        if (lstat(tempPath.c_str(), &info) == 0) {
            if (!S_ISREG(info.st_mode))
                continue;
            if (unlink(tempPath.c_str()) != 0)
                return Descriptor();
        } else if (errno != ENOENT) {
            return Descriptor();
        }
        Descriptor file(open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        // Another save took the name in between: the next one will do.
        if (!file.IsOpen() && errno == EEXIST)
            continue;
        if (file.IsOpen() && replacing && fchmod(file.Get(), mode) != 0) {
            const int error = errno;
            unlink(tempPath.c_str());
            errno = error;
            return Descriptor();
        }
        return file;
    }
    errno = EEXIST;
    return Descriptor();
}

bool WriteFully(int fd, const std::string& text)
{
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = ENOSPC;
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// A rename changes the folder, not the file: until the folder is on disk as
// well, a power cut can bring the old file back.
bool SyncFolder(const std::string& target)
{
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    Descriptor opened(
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that may not be read cannot be synced; the new file stands.
    if (!opened.IsOpen())
        return true;
    // EINVAL: a file system that has no folder sync, so nothing to wait for.
    return fsync(opened.Get()) == 0 || errno == EINVAL;
}

// Sets problem to the system's reason for the failure just met and returns
// false.
bool Failed(std::string& problem)
{
    problem = std::strerror(errno);
    return false;
}

// The usual save: the complete new file is on disk before one rename swaps it
// in, so a handheld switched off mid-save keeps the old file or the new one.
bool Replace(Descriptor& file, const std::string& tempPath, const std::string& target,
             const std::string& text, std::string& problem)
{
    bool written = WriteFully(file.Get(), text) && fsync(file.Get()) == 0;
    if (!written)
        Failed(problem);
    if (!file.Close() && written)
        written = Failed(problem);
    if (written && std::rename(tempPath.c_str(), target.c_str()) != 0)
        written = Failed(problem);
    if (!written) {
        unlink(tempPath.c_str());
        return false;
    }
    return SyncFolder(target) || Failed(problem);
}

bool WriteInPlace(Descriptor& file, const std::string& text, std::string& problem)
{
    bool written =
        ftruncate(file.Get(), 0) == 0 && WriteFully(file.Get(), text) && fsync(file.Get()) == 0;
    if (!written)
        Failed(problem);
    if (!file.Close() && written)
        written = Failed(problem);
    return written;
}

// True for the reasons a folder gives when it takes no new file at all.
bool FolderTakesNoFile(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

bool SaveFile(const std::string& target, const std::string& text, std::string& problem)
{
    // The file as it stands, opened for writing without truncating it. Where
    // writing it in place would fail (a read-only file, a folder, a device),
    // the save fails rather than replace what may not be written.
    int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT)
        return Failed(problem);
    Descriptor existing(fd);
    mode_t mode = 0666; // less the umask, as fopen gives a new file
    if (existing.IsOpen()) {
        struct stat info;
        if (fstat(existing.Get(), &info) != 0)
            return Failed(problem);
        if (!S_ISREG(info.st_mode)) {
            problem = "not a regular file";
            return false;
        }
        mode = info.st_mode & 0777;
    }

    std::string tempPath;
    Descriptor replacement = CreateReplacement(target, mode, existing.IsOpen(), tempPath);
    if (replacement.IsOpen())
        return Replace(replacement, tempPath, target, text, problem);
    // A folder that takes no new file (a read-only one) may still hold a
    // writable settings file: that is written over in place. A power cut
    // during that write can cut the file short, but the save is not refused.
    // Any other failure keeps the old file as it is.
    if (existing.IsOpen() && FolderTakesNoFile(errno))
        return WriteInPlace(existing, text, problem);
    return Failed(problem);
}

} // namespace

bool ConfigFile::Read(const std::string& path)
{
    return ReadLines(path, false);
}

bool ConfigFile::ReadValidLines(const std::string& path)
{
    return ReadLines(path, true);
}

bool ConfigFile::ReadLines(const std::string& path, bool skipBadLines)
{
    // Only a regular file: a FIFO would block the game before its window
    // opens, a device such as /dev/zero would never end, and a file far
    // larger than any the game writes would hold the start up.
    std::string problem;
    FileHandle file = OpenRegularFile(path.c_str(), &problem, LargestTextFile);
    if (!file) {
        LogUnableToOpen(UnableToRead, "ConfigFile::Read", path, problem);
        return false;
    }

    bool whole = true;
    std::string section;
    char line[LineLength];
    int number = 0;
    for (std::size_t length; (length = ReadLine(file.get(), line)) > 0;) {
        ++number;
        if (!skipBadLines && IsUnterminatedLastLine(file.get(), line, length))
            break;
        // A NUL byte ends the text that is parsed; the line is still a line.
        const char* error = ParseLine(line, section, entries);
        if (!error)
            continue;
        if (!skipBadLines) {
            theLog.Write(error);
            return false;
        }
        whole = false;
        const std::string message = FileProblem(
            path.c_str(), "line " + std::to_string(number) + " left out: " + WithoutPrefix(error));
        theLog.Write("ConfigFile::Read", message.c_str());
    }
    // A read error is no whole file.
    if (std::ferror(file.get())) {
        LogUnableToOpen(UnableToRead, "ConfigFile::Read", path, std::strerror(errno));
        return false;
    }
    return whole;
}

bool ConfigFile::Write(const std::string& path) const
{
    std::string text;
    for (const Entry& entry : entries)
        text += entry.first + "=" + entry.second + "\n";

    std::string problem;
    if (!SaveFile(ResolveTarget(path), text, problem)) {
        LogUnableToOpen(UnableToWrite, "ConfigFile::Write", path, problem);
        return false;
    }
    return true;
}

const ConfigFile::Entry* ConfigFile::Find(const std::string& key) const
{
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&key](const Entry& entry) { return entry.first == key; });
    return found == entries.end() ? nullptr : &*found;
}

bool ConfigFile::Has(const std::string& key) const
{
    return Find(key) != nullptr;
}

std::string ConfigFile::Get(const std::string& key) const
{
    const Entry* entry = Find(key);
    return entry ? entry->second : std::string();
}

std::string ConfigFile::Get(const std::string& section, const std::string& key) const
{
    return Get(section + "." + key);
}

int ConfigFile::GetInt(const std::string& key) const
{
    // strtol already saturates at the long range; int may be narrower.
    long n = std::strtol(Get(key).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(n, INT_MIN, INT_MAX));
}

int ConfigFile::GetInt(const std::string& section, const std::string& key) const
{
    return GetInt(section + "." + key);
}

bool ConfigFile::GetBool(const std::string& key) const
{
    std::string value = Get(key);
    return value == "true" || value == "1";
}

void ConfigFile::Set(const std::string& key, const std::string& value)
{
    for (Entry& entry : entries) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    entries.emplace_back(key, value);
}

void ConfigFile::Set(const std::string& key, const std::string& section, const std::string& value)
{
    Set(section + "." + key, value);
}

void ConfigFile::SetInt(const std::string& key, int n)
{
    Set(key, std::to_string(n));
}

void ConfigFile::SetInt(const std::string& key, const std::string& section, int n)
{
    Set(key, section, std::to_string(n));
}

void ConfigFile::SetBool(const std::string& key, bool b)
{
    Set(key, b ? "true" : "false");
}
