// The editor's file error: raised by the level reader and writer and by the
// picture loader when a file cannot be opened, read or written. Handlers let
// it pass; TEditorApplication's error display reports it to the user.
#pragma once

#include <QString>

#include <stdexcept>

class EInOutError : public std::runtime_error {
public:
    // The message reads: <action> "<fileName>": <reason>, the reason being
    // the system's (or the picture decoder's) text for the failure.
    EInOutError(const QString& action, const QString& fileName, const QString& reason);

    const QString& FileName() const { return fileName; }

private:
    QString fileName;
};
