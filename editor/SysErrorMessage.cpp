/*
 * Turns a system error code into the system's own message text, through FormatMessageW on Windows
 * and strerror elsewhere.
 */
#include "SysErrorMessage.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cstring>
#endif

QString SysErrorMessage(int code)
{
#ifdef Q_OS_WIN
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // Trimming drops the line end the system text carries; a code FormatMessageW does not know
    // yields length 0 and an empty string.
    QString message =
        length ? QString::fromWCharArray(text, static_cast<int>(length)).trimmed() : QString();
    LocalFree(text);
    return message;
#else
    return QString::fromLocal8Bit(std::strerror(code));
#endif
}
