// The main window's use of the game program: Test Level plays the level in
// the game and shows how the game ended; Check Level lets the game play the
// level headless with its computer player for several start times and shows
// what came of it. Both start the game from the program folder on a copy of
// the level, so the level keeps its own file.
#include "TMainForm.h"
#include "TMainFormShared.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {

// QProcess words a failed start as "<call>: <system text>"; the designer
// sees the system's text, as for any file error.
QString SystemTextOf(const QProcess& process)
{
    const QString text = process.errorString();
    const qsizetype colon = text.lastIndexOf(QStringLiteral(": "));
    return colon < 0 ? text : text.mid(colon + 2);
}

} // namespace

QString TMainForm::GameProgramPath() const
{
    return programFolder + GameProgram;
}

bool TMainForm::WriteLevelCopy(const QString& name)
{
    TLevelData copy = Level;
    return SaveLevelFile(programFolder + LevelsFolder + name, copy);
}

void TMainForm::ShowStartFailure(QProcess* process)
{
    ShowMessage(SystemTextOf(*process) + QStringLiteral("\r\n") + GameProgramPath() +
                QLatin1Char('"'));
}

void TMainForm::menTestLevelClick()
{
    if (TestProcess && TestProcess->state() != QProcess::NotRunning) {
        labCheck->setText(QStringLiteral("The game is still playing the level."));
        return;
    }
    // A copy goes to the test file: the level keeps its own file, so a later
    // save still writes there.
    if (!WriteLevelCopy(QStringLiteral("test.lvl")))
        return;
    delete TestProcess;
    TestProcess = new QProcess(this);
    TestProcess->setObjectName(QStringLiteral("TestProcess"));
    TestProcess->setWorkingDirectory(programFolder);
    TestProcess->setProcessChannelMode(QProcess::SeparateChannels);
    TestProcess->setStandardErrorFile(QProcess::nullDevice());
    connect(TestProcess, &QProcess::finished, this, &TMainForm::TestProcessFinished);
    TestProcess->start(GameProgramPath(), {QStringLiteral("--test-level=test.lvl")});
    if (!TestProcess->waitForStarted(-1)) {
        ShowStartFailure(TestProcess);
        return;
    }
    labCheck->setText(QStringLiteral("Playing the level in the game..."));
}

void TMainForm::TestProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    QString text;
    while (TestProcess->canReadLine()) {
        TTestResult result;
        if (TGameProtocol::ReadTestLine(TestProcess->readLine(), result))
            text = TGameProtocol::DescribeTest(result);
    }
    if (text.isEmpty())
        text = status == QProcess::CrashExit
                   ? QStringLiteral("The game stopped without a result.")
                   : QStringLiteral("The game ended without a result (status %1).").arg(exitCode);
    labCheck->setText(text);
    activateWindow();
    raise();
}

void TMainForm::menCheckLevelClick()
{
    if (CheckProcess && CheckProcess->state() != QProcess::NotRunning)
        return;
    if (!WriteLevelCopy(QStringLiteral("check.lvl")))
        return;
    delete CheckProcess;
    CheckProcess = new QProcess(this);
    CheckProcess->setObjectName(QStringLiteral("CheckProcess"));
    CheckProcess->setWorkingDirectory(programFolder);
    CheckProcess->setStandardErrorFile(QProcess::nullDevice());
    connect(CheckProcess, &QProcess::readyReadStandardOutput, this, &TMainForm::CheckProcessOutput);
    connect(CheckProcess, &QProcess::finished, this, &TMainForm::CheckProcessFinished);
    checkRuns.clear();
    checkError.clear();
    checkCancelled = false;
    CheckProcess->start(GameProgramPath(), {QStringLiteral("--check-level=check.lvl"),
                                            QStringLiteral("--check-runs=%1").arg(CheckRuns)});
    if (!CheckProcess->waitForStarted(-1)) {
        ShowStartFailure(CheckProcess);
        return;
    }
    labCheck->setText(QStringLiteral("Checking the level..."));
    pbCheck->setValue(0);
    pbCheck->show();
    btnCancelCheck->show();
    btnCheck->setEnabled(false);
    menCheckLevel->setEnabled(false);
}

void TMainForm::CheckProcessOutput()
{
    while (CheckProcess->canReadLine()) {
        TCheckRun run;
        QString error;
        switch (TGameProtocol::ReadCheckLine(CheckProcess->readLine(), run, error)) {
        case TGameProtocol::RunLine:
            checkRuns << run;
            pbCheck->setValue(std::min<int>(checkRuns.size(), CheckRuns));
            break;
        case TGameProtocol::ErrorLine: checkError = error; break;
        case TGameProtocol::OtherLine: break;
        }
    }
}

void TMainForm::btnCancelCheckClick()
{
    if (!CheckProcess || CheckProcess->state() == QProcess::NotRunning)
        return;
    checkCancelled = true;
    CheckProcess->kill();
}

void TMainForm::CheckProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    CheckProcessOutput();
    // A last line without its line end still counts.
    const QByteArray rest = CheckProcess->readAll();
    if (!rest.isEmpty()) {
        TCheckRun run;
        QString error;
        if (TGameProtocol::ReadCheckLine(rest, run, error) == TGameProtocol::RunLine)
            checkRuns << run;
        else if (!error.isEmpty())
            checkError = error;
    }
    if (checkCancelled)
        EndCheck(QStringLiteral("Check cancelled."));
    else if (!checkError.isEmpty())
        EndCheck(QStringLiteral("The game could not check the level: ") + checkError);
    else if (status == QProcess::CrashExit || exitCode != 0)
        EndCheck(QStringLiteral("The check ended early (status %1).").arg(exitCode));
    else
        EndCheck(TGameProtocol::DescribeCheck(checkRuns));
}

void TMainForm::EndCheck(const QString& text)
{
    labCheck->setText(text);
    pbCheck->hide();
    btnCancelCheck->hide();
    btnCheck->setEnabled(true);
    menCheckLevel->setEnabled(true);
}
