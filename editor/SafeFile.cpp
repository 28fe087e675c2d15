#include "SafeFile.h"

#include "EInOutError.h"

#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <QSaveFile>
#else
#include "RegularFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString SizeText(qint64 bytes)
{
    constexpr qint64 MB = 1024 * 1024;
    return bytes >= MB && bytes % MB == 0 ? QStringLiteral("%1 MB").arg(bytes / MB)
                                          : QStringLiteral("%1 bytes").arg(bytes);
}

} // namespace

QString TemporaryTarget(const QString& name)
{
    static const QRegularExpression temporary(QStringLiteral("^(.+)\\.new([2-9]|[1-9][0-9])?$"));
    const QRegularExpressionMatch match = temporary.match(name);
    return match.hasMatch() ? match.captured(1) : QString();
}

QByteArray ReadRegularFile(const QString& path, qint64 maxSize)
{
    QFile file;
    OpenRegularFile(file, path);
    // One byte more than allowed tells a file that is too large, also one
    // that grows while it is read.
    QByteArray data = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Cannot read"), path, file.errorString());
    if (data.size() > maxSize)
        throw EInOutError(QStringLiteral("Cannot read"), path,
                          QStringLiteral("The file is larger than %1").arg(SizeText(maxSize)));
    return data;
}

#ifdef Q_OS_WIN

void OpenRegularFile(QFile& file, const QString& path)
{
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open"), path, file.errorString());
}

void SyncFolder(const QString&) {}

void SafeWriteFile(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw EInOutError(QStringLiteral("Cannot create"), path, file.errorString());
    if (file.write(data) != data.size() || !file.commit())
        throw EInOutError(QStringLiteral("Cannot write"), path, file.errorString());
}

#else

namespace {

QString SystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

const QString NotRegular = QStringLiteral("Not a regular file");
const QString NoTemporaryName = QStringLiteral("No free name for a temporary file beside it");

// A save takes "<file>.new", or when something else stands there the first
// free one of "<file>.new2" to "<file>.new99".
constexpr int TemporaryNames = 99;

QByteArray TemporaryName(const QByteArray& target, int attempt)
{
    return attempt == 1 ? target + ".new" : target + ".new" + QByteArray::number(attempt);
}

// Closes a descriptor when it goes out of scope.
class TFileHandle {
public:
    explicit TFileHandle(int fd)
        : fd(fd)
    {
    }
    ~TFileHandle()
    {
        if (fd >= 0)
            close(fd);
    }
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;

    int Get() const { return fd; }
    // Closes now and reports whether the data reached the file.
    bool Close()
    {
        const int closed = close(fd);
        fd = -1;
        return closed == 0;
    }

private:
    int fd;
};

bool WriteFully(int fd, const QByteArray& data)
{
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = write(fd, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

// The file a link points to, so that saving through a link keeps the link.
QByteArray ResolveTarget(const QByteArray& path)
{
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path.constData(), nullptr),
                                                     &std::free);
    return real ? QByteArray(real.get()) : path;
}

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// Makes a rename durable: without it a power cut can bring the old file back.
void SyncFolderOf(const QByteArray& folder)
{
    const int fd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

void WriteInPlace(const QString& path, const QByteArray& target, const QByteArray& data)
{
    TFileHandle file(open(target.constData(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        throw EInOutError(QStringLiteral("Cannot create"), path, SystemText(errno));
    if (!WriteFully(file.Get(), data) || fsync(file.Get()) != 0 || !file.Close())
        throw EInOutError(QStringLiteral("Cannot write"), path, SystemText(errno));
}

// Why the opener refused a file: the system's text, or that it is no
// regular file (looked at again by name, only to say which).
QString WhyNotOpened(const QByteArray& name, int openError)
{
    struct stat info;
    if (stat(name.constData(), &info) != 0)
        return SystemText(errno);
    if (S_ISDIR(info.st_mode))
        return SystemText(EISDIR);
    if (!S_ISREG(info.st_mode))
        return NotRegular;
    return SystemText(openError != 0 ? openError : EIO);
}

// Creates the temporary file of a save and returns its descriptor, or -1
// with errno set (EEXIST when every name is taken). A regular file under a
// temporary name is what a save cut short left, and goes; anything else
// there is not the editor's and stays. O_EXCL: a link planted under the
// name in between is never followed.
int CreateTemporary(const QByteArray& target, mode_t mode, QByteArray& temporary)
{
    for (int attempt = 1; attempt <= TemporaryNames; ++attempt) {
        temporary = TemporaryName(target, attempt);
        struct stat info;
        if (lstat(temporary.constData(), &info) == 0) {
            if (!S_ISREG(info.st_mode))
                continue;
            if (unlink(temporary.constData()) != 0)
                return -1;
        } else if (errno != ENOENT) {
            return -1;
        }
        const int fd = open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

void SyncFolder(const QString& folder)
{
    SyncFolderOf(QFile::encodeName(folder));
}

void OpenRegularFile(QFile& file, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    errno = 0;
    FileHandle handle = ::OpenRegularFile(name.constData());
    if (!handle)
        throw EInOutError(QStringLiteral("Cannot open"), path, WhyNotOpened(name, errno));
    file.setFileName(path);
    if (!file.open(handle.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        throw EInOutError(QStringLiteral("Cannot open"), path, file.errorString());
    handle.release();
}

void SafeWriteFile(const QString& path, const QByteArray& data)
{
    const QByteArray target = ResolveTarget(QFile::encodeName(path));

    // Only a regular file is replaced, and only one that could be written
    // in place: a read-only file stays as it is.
    bool replacing = false;
    mode_t mode = 0666;
    {
        TFileHandle existing(open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        if (existing.Get() >= 0) {
            struct stat info;
            if (fstat(existing.Get(), &info) != 0 || !S_ISREG(info.st_mode))
                throw EInOutError(QStringLiteral("Cannot create"), path, NotRegular);
            replacing = true;
            mode = info.st_mode & 0777;
        } else if (errno != ENOENT) {
            throw EInOutError(QStringLiteral("Cannot create"), path, SystemText(errno));
        }
    }

    QByteArray temporary;
    const int fd = CreateTemporary(target, mode, temporary);
    if (fd < 0) {
        const int error = errno;
        // A read-only folder: the file itself may still be written.
        if (!replacing || (error != EACCES && error != EPERM && error != EROFS))
            throw EInOutError(QStringLiteral("Cannot create"), path,
                              error == EEXIST ? NoTemporaryName : SystemText(error));
        WriteInPlace(path, target, data);
        return;
    }

    TFileHandle file(fd);
    if ((replacing && fchmod(fd, mode) != 0) || !WriteFully(fd, data) || fsync(fd) != 0 ||
        !file.Close() || rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        unlink(temporary.constData());
        throw EInOutError(QStringLiteral("Cannot write"), path, SystemText(error));
    }
    SyncFolderOf(FolderOf(target));
}

#endif
