// Starts a program as an independent process, as the editor's test launch
// does with the game: no shell in between, no waiting, and no process left
// behind for the editor to collect.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Starts program (a full path) with the arguments in the working folder.
// Returns 0 once the program runs, else the system error code of the
// failure (for a missing program, a program that may not be executed, a
// missing working folder, ...). On Windows the shell's "open" does the start,
// with parent as the owner of any window it shows.
int ShellOpen(QWidget* parent, const QString& program, const QStringList& arguments,
              const QString& folder);
