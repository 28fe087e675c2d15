/*
 * Runs the game program on the level being edited, either as a played test (F9) or as a headless
 * check of CheckRuns runs (F8), and shows what came back in a wrapping label. Each start writes a
 * copy of the level into a fresh temporary folder, starts the game from programFolder with that
 * file's path and takes a snapshot of the level's content; the finished handler reads the output
 * through TGameProtocol, removes the folder and publishes the text with the snapshot. LevelChanged
 * compares that snapshot with the current level to grey out a stale result, and ClearResult drops
 * both the shown and any pending result.
 */
#include "TGameRunsPanel.h"

#include "EInOutError.h"
#include "TEditorApplication.h"
#include "TLevelData.h"
#include "TMainFormShared.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

// QProcess words a failed start as "<call>: <system text>"; the designer
// sees the system's text, as for any file error.
QString SystemTextOf(const QProcess& process)
{
    const QString text = process.errorString();
    // A text without ": " is used whole.
    const qsizetype colon = text.lastIndexOf(QStringLiteral(": "));
    return colon < 0 ? text : text.mid(colon + 2);
}

} // namespace

TGameRunsPanel::TGameRunsPanel(const QString& programFolder, const TLevelData& level,
                               QWidget* window, QObject* parent)
    : QObject(parent)
    , programFolder(programFolder)
    , level(level)
    , window(window)
{
    // WriteLevelCopy reads this at each run, so a change applies to the next copy.
    TemporaryFolder = QDir::tempPath();
    menTestLevel = new QAction(QStringLiteral("Test Level"), this);
    menTestLevel->setObjectName(QStringLiteral("menTestLevel"));
    menTestLevel->setShortcut(Qt::Key_F9);
    menCheckLevel = new QAction(window->style()->standardIcon(QStyle::SP_DialogApplyButton),
                                QStringLiteral("Check Level"), this);
    menCheckLevel->setObjectName(QStringLiteral("menCheckLevel"));
    menCheckLevel->setShortcut(Qt::Key_F8);
    btnExec = CreateButton(QStringLiteral("btnExec"),
                           HintWithKey(menTestLevel->text(), menTestLevel->shortcut()));
    btnCheck = CreateButton(QStringLiteral("btnCheck"),
                            HintWithKey(menCheckLevel->text(), menCheckLevel->shortcut()));

    labCheck = new QLabel;
    labCheck->setObjectName(QStringLiteral("labCheck"));
    labCheck->setWordWrap(true);
    // Minimum width 1, word wrap and no horizontal scroll bar let long results wrap to the panel's
    // width instead of widening it.
    labCheck->setMinimumWidth(1);
    labCheck->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labCheck->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Plain text, so the game's error text shows literally.
    labCheck->setTextFormat(Qt::PlainText);
    sbCheck = new QScrollArea;
    sbCheck->setObjectName(QStringLiteral("sbCheck"));
    sbCheck->setWidget(labCheck);
    sbCheck->setWidgetResizable(true);
    sbCheck->setFrameShape(QFrame::NoFrame);
    sbCheck->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbCheck->setMinimumWidth(1);
    pbCheck = new QProgressBar;
    pbCheck->setObjectName(QStringLiteral("pbCheck"));
    // The bar counts runs reported, from 0 to CheckRuns.
    pbCheck->setRange(0, CheckRuns);
    pbCheck->hide();
    btnCancelCheck = new QPushButton(QStringLiteral("Cancel"));
    btnCancelCheck->setObjectName(QStringLiteral("btnCancelCheck"));
    btnCancelCheck->hide();

    // The same wrapped slot serves menu action and tool button, so a file error while writing the
    // copy goes to the error display and ends only that click.
    const auto test = TEditorApplication::Protected(this, &TGameRunsPanel::menTestLevelClick);
    const auto check = TEditorApplication::Protected(this, &TGameRunsPanel::menCheckLevelClick);
    connect(menTestLevel, &QAction::triggered, this, test);
    connect(btnExec, &QToolButton::clicked, this, test);
    connect(menCheckLevel, &QAction::triggered, this, check);
    connect(btnCheck, &QToolButton::clicked, this, check);
    connect(btnCancelCheck, &QPushButton::clicked, this, &TGameRunsPanel::btnCancelCheckClick);
}

TGameRunsPanel::~TGameRunsPanel()
{
    for (QProcess* process : {CheckProcess, TestProcess})
        if (process) {
            // Disconnecting first keeps the finished handlers from running on the panel while it
            // is destroyed; each kill is waited for up to 3 seconds.
            process->disconnect(this);
            process->kill();
            process->waitForFinished(3000);
        }
}

QString TGameRunsPanel::GameProgramPath() const
{
    // Plain concatenation: whatever separator is needed must already be in one of the two.
    return programFolder + GameProgram;
}

QString TGameRunsPanel::WriteLevelCopy(const QString& name, std::unique_ptr<QTemporaryDir>& files)
{
    // Assigning a new folder deletes the one files held before, and QTemporaryDir removes it by
    // default; the XXXXXX becomes a unique name.
    files = std::make_unique<QTemporaryDir>(TemporaryFolder + QStringLiteral("/tarvedit-XXXXXX"));
    if (!files->isValid())
        throw EInOutError(QStringLiteral("Cannot create a temporary folder in"), TemporaryFolder,
                          files->errorString());
    const QString path = files->filePath(name);
    // SaveLevelFile takes a non-const level, so it gets a copy and the edited level stays as it
    // is.
    TLevelData copy = level;
    SaveLevelFile(path, copy);
    return path;
}

void TGameRunsPanel::ShowStartFailure(QProcess* process)
{
    ShowMessage(SystemTextOf(*process) + QStringLiteral("\r\n") + GameProgramPath() +
                QLatin1Char('"'));
}

void TGameRunsPanel::menTestLevelClick()
{
    // One test at a time; a second request only says so in the label.
    if (TestProcess && TestProcess->state() != QProcess::NotRunning) {
        labCheck->setText(QStringLiteral("The game is still playing the level."));
        return;
    }
    // A copy goes to the test file: the level keeps its own file, so a later
    // save still writes there.
    const QString testFile = WriteLevelCopy(QStringLiteral("test.lvl"), testFiles);
    // The old process is not running here, so it can go; delete on null does nothing.
    delete TestProcess;
    TestProcess = new QProcess(this);
    TestProcess->setObjectName(QStringLiteral("TestProcess"));
    TestProcess->setWorkingDirectory(programFolder);
    TestProcess->setProcessChannelMode(QProcess::SeparateChannels);
    // Standard error is discarded; the result line comes on standard output.
    TestProcess->setStandardErrorFile(QProcess::nullDevice());
    connect(TestProcess, &QProcess::finished, this, &TGameRunsPanel::TestProcessFinished);
    TestProcess->start(GameProgramPath(), {QStringLiteral("--test-level=") + testFile});
    // waitForStarted(-1) blocks until the program started or failed to; on failure the copy's
    // folder is removed at once.
    if (!TestProcess->waitForStarted(-1)) {
        testFiles.reset();
        ShowStartFailure(TestProcess);
        return;
    }
    // The snapshot is taken only after a successful start, as the level the result will belong to.
    testLevel = TLevelContent::Of(level);
    // A new test's result shows even if ClearResult dropped an earlier one.
    testDropped = false;
    labCheck->setEnabled(true);
    labCheck->setText(QStringLiteral("Playing the level in the game..."));
}

void TGameRunsPanel::TestProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    testFiles.reset();
    QString text;
    // Every complete line is read; the last one that parses as a test result decides the text.
    while (TestProcess->canReadLine()) {
        TTestResult result;
        if (TGameProtocol::ReadTestLine(TestProcess->readLine(), result))
            text = TGameProtocol::DescribeTest(result);
    }
    // With no result line the text tells a crash from a normal end with its exit code.
    if (text.isEmpty())
        text = status == QProcess::CrashExit
                   ? QStringLiteral("The game stopped without a result.")
                   : QStringLiteral("The game ended without a result (status %1).").arg(exitCode);
    // A result dropped by ClearResult is not shown, but the window still comes to the front.
    if (!testDropped) {
        resultLevel = testLevel;
        ShowResult(text);
    }
    window->activateWindow();
    window->raise();
}

void TGameRunsPanel::menCheckLevelClick()
{
    // A click while a check runs does nothing; button and action are disabled then anyway.
    if (CheckProcess && CheckProcess->state() != QProcess::NotRunning)
        return;
    const QString checkFile = WriteLevelCopy(QStringLiteral("check.lvl"), checkFiles);
    delete CheckProcess;
    CheckProcess = new QProcess(this);
    CheckProcess->setObjectName(QStringLiteral("CheckProcess"));
    CheckProcess->setWorkingDirectory(programFolder);
    CheckProcess->setStandardErrorFile(QProcess::nullDevice());
    connect(CheckProcess, &QProcess::readyReadStandardOutput, this,
            &TGameRunsPanel::CheckProcessOutput);
    connect(CheckProcess, &QProcess::finished, this, &TGameRunsPanel::CheckProcessFinished);
    // Reset for this check before the start, so nothing of an earlier check carries over.
    checkRuns.clear();
    checkError.clear();
    checkCancelled = false;
    checkDropped = false;
    CheckProcess->start(GameProgramPath(), {QStringLiteral("--check-level=") + checkFile,
                                            QStringLiteral("--check-runs=%1").arg(CheckRuns)});
    if (!CheckProcess->waitForStarted(-1)) {
        checkFiles.reset();
        ShowStartFailure(CheckProcess);
        return;
    }
    checkLevel = TLevelContent::Of(level);
    labCheck->setEnabled(true);
    labCheck->setText(QStringLiteral("Checking the level..."));
    pbCheck->setValue(0);
    pbCheck->show();
    btnCancelCheck->show();
    // Until EndCheck the check cannot be started again; Cancel is the way out.
    btnCheck->setEnabled(false);
    menCheckLevel->setEnabled(false);
}

void TGameRunsPanel::CheckProcessOutput()
{
    // Called as output arrives, this reads only complete lines; a partial line waits for its end
    // or for CheckProcessFinished.
    while (CheckProcess->canReadLine()) {
        TCheckRun run;
        QString error;
        switch (TGameProtocol::ReadCheckLine(CheckProcess->readLine(), run, error)) {
        case TGameProtocol::RunLine:
            checkRuns << run;
            // The bar stops at CheckRuns even if the game reports more runs.
            pbCheck->setValue(std::min<int>(checkRuns.size(), CheckRuns));
            break;
        // A later error line replaces an earlier one.
        case TGameProtocol::ErrorLine: checkError = error; break;
        case TGameProtocol::OtherLine: break;
        }
    }
}

void TGameRunsPanel::btnCancelCheckClick()
{
    if (!CheckProcess || CheckProcess->state() == QProcess::NotRunning)
        return;
    // The flag is set before the kill so the finished handler reports a cancellation, not an early
    // end.
    checkCancelled = true;
    CheckProcess->kill();
}

void TGameRunsPanel::CheckProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    checkFiles.reset();
    // Complete lines still buffered are read first; readAll then takes what remains.
    CheckProcessOutput();
    // A last line without its line end still counts.
    const QByteArray rest = CheckProcess->readAll();
    if (!rest.isEmpty()) {
        TCheckRun run;
        QString error;
        // error is filled only for an error line, so a foreign rest changes nothing.
        if (TGameProtocol::ReadCheckLine(rest, run, error) == TGameProtocol::RunLine)
            checkRuns << run;
        else if (!error.isEmpty())
            checkError = error;
    }
    // Precedence: cancel, then the game's error, then a crash or non-zero exit, and only after a
    // normal end with code 0 the description of the runs.
    if (checkCancelled)
        EndCheck(QStringLiteral("Check cancelled."));
    else if (!checkError.isEmpty())
        EndCheck(QStringLiteral("The game could not check the level: ") + checkError);
    else if (status == QProcess::CrashExit || exitCode != 0)
        EndCheck(QStringLiteral("The check ended early (status %1).").arg(exitCode));
    else
        EndCheck(TGameProtocol::DescribeCheck(checkRuns, CheckRuns));
}

void TGameRunsPanel::EndCheck(const QString& text)
{
    if (!checkDropped) {
        resultLevel = checkLevel;
        ShowResult(text);
    }
    // The panel's running state is undone whether or not the result was dropped.
    pbCheck->hide();
    btnCancelCheck->hide();
    btnCheck->setEnabled(true);
    menCheckLevel->setEnabled(true);
}

void TGameRunsPanel::ShowResult(const QString& text)
{
    // resultText is kept apart from the label so LevelChanged can rebuild it with or without the
    // prefix.
    resultText = text;
    LevelChanged();
}

void TGameRunsPanel::LevelChanged()
{
    // Without a published result the label keeps what it shows, such as a running test's message.
    if (!resultLevel)
        return;
    // The snapshot from the run's start is compared with the level now; a difference greys the
    // label and adds the prefix.
    const bool current = resultLevel->SameLevel(TLevelContent::Of(level));
    labCheck->setEnabled(current);
    labCheck->setText(current ? resultText
                              : QStringLiteral("The level has changed since:\n") + resultText);
}

void TGameRunsPanel::ClearResult()
{
    resultLevel.reset();
    resultText.clear();
    labCheck->clear();
    labCheck->setEnabled(true);
    // A running test is left to finish; only its result is dropped.
    if (TestProcess && TestProcess->state() != QProcess::NotRunning)
        testDropped = true;
    if (CheckProcess && CheckProcess->state() != QProcess::NotRunning) {
        checkDropped = true;
        CheckProcess->kill();
        // Its end (the buttons back, the copy gone) comes with the wait.
        CheckProcess->waitForFinished(3000);
    }
}
