// The main window's runs of the game program: Test Level plays the level in
// the game and shows how the game ended; Check Level lets the game play the
// level headless with its computer player from several start times and shows
// what came of it, with its progress and a Cancel button. Both start the
// game from the program folder on a copy of the level ("test.lvl",
// "check.lvl"), given by its full path, so the level keeps its own file. The
// copy goes to a private temporary folder, never into a level set, and the
// folder goes when the game has ended.
// A result belongs to the level it was made from: once the grid differs from
// it, it is greyed out and says so; another level in the grid clears it. A
// run still going then has nothing to show beside that level: a check is
// stopped, a test's game plays on but what it reports is dropped.
#pragma once

#include "TGameProtocol.h"
#include "TLevelCommand.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;
struct TLevelData;

class TGameRunsPanel : public QObject {
    Q_OBJECT

public:
    // How many start times the level check plays.
    static constexpr int CheckRuns = 5;

    // programFolder (with a trailing separator) holds the game; window is
    // raised when a test launch comes back.
    TGameRunsPanel(const QString& programFolder, const TLevelData& level, QWidget* window,
                   QObject* parent = nullptr);
    // A check in progress has no one to report to; the game of a test
    // launch ends with the editor.
    ~TGameRunsPanel() override;

    // Shows why the game could not be started; set by the window.
    std::function<void(const QString& text)> ShowMessage;
    // Where the private folders of the level copies are made.
    QString TemporaryFolder;

    void menTestLevelClick();
    void menCheckLevelClick();
    void btnCancelCheckClick();
    // The level in the grid changed: a result of another content is out of
    // date (and up to date again when the change is undone).
    void LevelChanged();
    // Another level is in the grid: the results of the one before are gone,
    // and so are those of its runs still going.
    void ClearResult();

    QAction* menTestLevel = nullptr;
    QAction* menCheckLevel = nullptr;
    QToolButton* btnExec = nullptr;
    QToolButton* btnCheck = nullptr;
    QLabel* labCheck = nullptr;
    QScrollArea* sbCheck = nullptr; // scrolls labCheck
    QProgressBar* pbCheck = nullptr;
    QPushButton* btnCancelCheck = nullptr;
    QProcess* CheckProcess = nullptr;
    QProcess* TestProcess = nullptr;

private:
    QString GameProgramPath() const;
    // Writes the level as name into a new temporary folder held in files;
    // returns the file's path. Raises EInOutError when it cannot.
    QString WriteLevelCopy(const QString& name, std::unique_ptr<QTemporaryDir>& files);
    void ShowStartFailure(QProcess* process);
    void CheckProcessOutput();
    void CheckProcessFinished(int exitCode, QProcess::ExitStatus status);
    void TestProcessFinished(int exitCode, QProcess::ExitStatus status);
    void EndCheck(const QString& text);
    // Shows the outcome of the run that started from resultLevel.
    void ShowResult(const QString& text);

    QString programFolder;
    const TLevelData& level;
    QWidget* window;
    bool checkCancelled = false;
    // The level was replaced while the run went on: its end shows nothing.
    bool checkDropped = false;
    bool testDropped = false;
    QList<TCheckRun> checkRuns;
    QString checkError;
    // The temporary folders of the runs' level copies, while they run.
    std::unique_ptr<QTemporaryDir> testFiles;
    std::unique_ptr<QTemporaryDir> checkFiles;
    QString resultText;
    std::optional<TLevelContent> resultLevel; // what the shown result was made from
    TLevelContent testLevel;                  // what the running test plays
    TLevelContent checkLevel;                 // what the running check plays
};
