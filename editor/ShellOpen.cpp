#include "ShellOpen.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#else
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#endif

#ifdef Q_OS_WIN

int ShellOpen(QWidget* parent, const QString& program, const QStringList& arguments,
              const QString& folder)
{
    const QString parameters = arguments.join(QLatin1Char(' '));
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        parent ? reinterpret_cast<HWND>(parent->winId()) : nullptr, L"open",
        reinterpret_cast<LPCWSTR>(program.utf16()), reinterpret_cast<LPCWSTR>(parameters.utf16()),
        reinterpret_cast<LPCWSTR>(folder.utf16()), SW_SHOWNORMAL));
    if (result > 32)
        return 0;
    // Results up to 32 are the shell's error codes; 0 leaves the code with
    // the system.
    return result == 0 ? static_cast<int>(GetLastError()) : static_cast<int>(result);
}

#else

namespace {

// Writes a failure code to the status pipe; only async-signal-safe calls,
// as this runs in a child of a process that may have threads.
void ReportAndExit(int statusPipe, int error)
{
    while (write(statusPipe, &error, sizeof error) < 0 && errno == EINTR) {}
    _exit(127);
}

} // namespace

int ShellOpen(QWidget*, const QString& program, const QStringList& arguments, const QString& folder)
{
    // Everything the children need is prepared before forking: after fork
    // they may only make async-signal-safe calls.
    const QByteArray path = QFile::encodeName(program);
    const QByteArray directory = QFile::encodeName(folder);
    std::vector<QByteArray> encoded;
    encoded.reserve(static_cast<size_t>(arguments.size()));
    for (const QString& argument : arguments)
        encoded.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.constData()));
    for (QByteArray& argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The status pipe closes on a successful exec; a failing child writes
    // its errno into it first.
    int status[2];
    if (pipe2(status, O_CLOEXEC) != 0)
        return errno;

    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(status[0]);
        close(status[1]);
        return error;
    }
    if (child == 0) {
        // The intermediate child leaves at once, so the program ends up with
        // init as its parent and never becomes a zombie of ours.
        close(status[0]);
        setsid();
        const pid_t grandchild = fork();
        if (grandchild < 0)
            ReportAndExit(status[1], errno);
        if (grandchild == 0) {
            if (chdir(directory.constData()) != 0)
                ReportAndExit(status[1], errno);
            execv(path.constData(), argv.data());
            ReportAndExit(status[1], errno);
        }
        _exit(0);
    }

    close(status[1]);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    int error = 0;
    ssize_t got;
    while ((got = read(status[0], &error, sizeof error)) < 0 && errno == EINTR) {}
    close(status[0]);
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

#endif
