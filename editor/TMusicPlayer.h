// Listening to the level's music track from the properties: the play/stop
// button beside the track chooser asks the game program (from the program
// folder) to play the track with its own player, "--play-music=FILE", as
// the game will play it. Qt has no player for the tracker modules the
// tracks are. The button stays down while the track plays; a second click,
// another track or the editor's end stops it.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

#include <functional>

class QToolButton;

class TMusicPlayer : public QObject {
    Q_OBJECT

public:
    explicit TMusicPlayer(const QString& programFolder, QObject* parent = nullptr);
    ~TMusicPlayer() override;
    TMusicPlayer(const TMusicPlayer&) = delete;
    TMusicPlayer& operator=(const TMusicPlayer&) = delete;

    // The track to play (a name in "data/music/"); set by the window.
    std::function<QString()> Track;
    // Shows why the track could not be played; set by the window.
    std::function<void(const QString& text)> ShowMessage;

    void btnPlayMusicClick();
    void Stop();
    bool Playing() const;
    // The level's track is now this one: another than the one playing
    // stops it.
    void FollowTrack(const QString& track);

    QToolButton* btnPlayMusic = nullptr;
    QProcess* MusicProcess = nullptr;

private:
    void MusicProcessFinished(int exitCode, QProcess::ExitStatus status);
    void ShowPlaying(bool playing);

    QString programFolder;
    QString playingTrack;
    bool stopping = false;
};
