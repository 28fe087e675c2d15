/*
 * Plays the chosen track by starting the game program from the program folder as its own process.
 * It keeps the checkable button's state, icon and tooltip in step with whether that process runs.
 * A click starts or stops it, and the finished signal resets the button and reports failures other
 * than a requested stop.
 */
#include "TMusicPlayer.h"

#include "TMainFormShared.h"

#include <QApplication>
#include <QStyle>
#include <QToolButton>

TMusicPlayer::TMusicPlayer(const QString& programFolder, QObject* parent)
    : QObject(parent)
    , programFolder(programFolder)
{
    btnPlayMusic = CreateButton(QStringLiteral("btnPlayMusic"), QString());
    btnPlayMusic->setCheckable(true);
    btnPlayMusic->setAutoRaise(true);
    ShowPlaying(false);
    connect(btnPlayMusic, &QToolButton::clicked, this, &TMusicPlayer::btnPlayMusicClick);
}

// Disconnecting first keeps MusicProcessFinished from running on a player being destroyed. The
// wait is capped at three seconds.
TMusicPlayer::~TMusicPlayer()
{
    if (MusicProcess) {
        MusicProcess->disconnect(this);
        MusicProcess->kill();
        MusicProcess->waitForFinished(3000);
    }
}

bool TMusicPlayer::Playing() const
{
    return MusicProcess && MusicProcess->state() != QProcess::NotRunning;
}

void TMusicPlayer::ShowPlaying(bool playing)
{
    btnPlayMusic->setChecked(playing);
    btnPlayMusic->setIcon(
        QApplication::style()->standardIcon(playing ? QStyle::SP_MediaStop : QStyle::SP_MediaPlay));
    btnPlayMusic->setToolTip(playing ? QStringLiteral("Stop the track")
                                     : QStringLiteral("Listen to the track"));
}

void TMusicPlayer::btnPlayMusicClick()
{
    if (Playing()) {
        Stop();
        return;
    }
    const QString track = Track ? Track() : QString();
    if (track.isEmpty()) {
        ShowPlaying(false);
        return;
    }
    // Playing was false here, so any earlier process has ended and can be deleted.
    delete MusicProcess;
    MusicProcess = new QProcess(this);
    MusicProcess->setObjectName(QStringLiteral("MusicProcess"));
    MusicProcess->setWorkingDirectory(programFolder);
    MusicProcess->setStandardOutputFile(QProcess::nullDevice());
    connect(MusicProcess, &QProcess::finished, this, &TMusicPlayer::MusicProcessFinished);
    // Reset so that a failure of this run is reported even after an earlier Stop.
    stopping = false;
    MusicProcess->start(programFolder + GameProgram, {QStringLiteral("--play-music=") + track});
    if (!MusicProcess->waitForStarted(-1)) {
        ShowPlaying(false);
        ShowMessage(MusicProcess->errorString() + QStringLiteral("\r\n") + programFolder +
                    GameProgram + QLatin1Char('"'));
        return;
    }
    playingTrack = track;
    ShowPlaying(true);
}

// Only a different track stops playback.
void TMusicPlayer::FollowTrack(const QString& track)
{
    if (track != playingTrack)
        Stop();
}

void TMusicPlayer::Stop()
{
    if (!Playing())
        return;
    // Marks the end as asked for, so the kill shows no error.
    stopping = true;
    MusicProcess->kill();
    MusicProcess->waitForFinished(3000);
}

void TMusicPlayer::MusicProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    ShowPlaying(false);
    // A requested stop or a zero exit ends quietly. Otherwise the game's standard error text is
    // shown, or a status message when it wrote nothing.
    if (stopping || (status == QProcess::NormalExit && exitCode == 0))
        return;
    const QString error = QString::fromLocal8Bit(MusicProcess->readAllStandardError()).trimmed();
    ShowMessage(error.isEmpty()
                    ? QStringLiteral("The game could not play the track (status %1).").arg(exitCode)
                    : error);
}
