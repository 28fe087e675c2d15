#include "SafeFile.h"

#include "EInOutError.h"

#ifdef Q_OS_WIN
#include <QSaveFile>
#else
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

} // namespace

void SyncFolder(const QString& folder)
{
    SyncFolderOf(QFile::encodeName(folder));
}

void OpenRegularFile(QFile& file, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw EInOutError(QStringLiteral("Cannot open"), path, SystemText(errno));
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool folder = S_ISDIR(info.st_mode);
        close(fd);
        throw EInOutError(QStringLiteral("Cannot open"), path,
                          folder ? SystemText(EISDIR) : NotRegular);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        throw EInOutError(QStringLiteral("Cannot open"), path, file.errorString());
    }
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

    // O_EXCL: a link planted under the temporary name is never followed.
    const QByteArray temporary = target + ".new";
    int fd = -1;
    if (unlink(temporary.constData()) == 0 || errno == ENOENT)
        fd = open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        const int error = errno;
        if (!replacing)
            throw EInOutError(QStringLiteral("Cannot create"), path, SystemText(error));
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
