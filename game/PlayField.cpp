// Set-up, level progression and the per-frame state machine of the play
// field. The rules of a running frame are in PlayFieldStep.cpp and the files
// beside it; drawing is in PlayFieldPaint.cpp.
#include "PlayField.h"

#include "BrickGeometry.h"
#include "FileExists.h"
#include "GameClock.h"
#include "LevelFormat.h"
#include "RunFolder.h"
#include "SDLApp.h"
#include "fwLog.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Files a skin may leave out are looked for first, so that a missing one
// writes no log line.
bool IsFile(const char* path)
{
    struct stat info {};
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// Level paths hold at most 254 characters.
constexpr int LevelPathSize = 255;
constexpr int ImageFolderSize = 512;
// How long a state change blocks the frame, so one key press acts once.
constexpr Uint32 KeyWait = 200;

// The skin's name from the folder LoadMedia is given; empty for the default.
std::string SkinOfFolder(const char* skinFolder)
{
    std::string skin = skinFolder ? skinFolder : "";
    while (!skin.empty() && (skin.front() == '/' || skin.front() == '\\'))
        skin.erase(0, 1);
    return skin;
}

// A sound of play: the skin's own when its set has the file, otherwise the
// one every skin shares.
std::string SoundFile(const std::string& skin, const char* name)
{
    if (!skin.empty()) {
        const std::string own = "data/sounds/" + skin + "/" + name;
        if (IsFile(own.c_str()))
            return own;
    }
    return std::string("data/sounds/") + name;
}

} // namespace

PlayField::PlayField() = default;

PlayField::~PlayField() = default;

bool PlayField::LoadMedia(const char* skinFolder)
{
    playState = PlayState::Starting;
    // The brick images may come from another skin now.
    brickLayer.Forget();

    char folder[ImageFolderSize];
    if (skinFolder && skinFolder[0] != '\0') {
        const char* separator = skinFolder[0] == '/' || skinFolder[0] == '\\' ? "" : "/";
        std::snprintf(folder, sizeof folder, "data/images%s%s", separator, skinFolder);
    } else {
        std::snprintf(folder, sizeof folder, "data/images");
    }

    // Each load names its file first: the one that fails stays named for
    // the application's message.
    auto image = [&](fwSDLImage& picture, const char* file) {
        failedMedia = std::string(folder) + "/" + file;
        return picture.LoadFromDirectory(folder, file);
    };
    auto font = [&](SDLFont& type, const char* path, int size) {
        failedMedia = path;
        return type.loaded || type.Open(path, size);
    };
    // A skin's sound set stands in "data/sounds/<skin>/"; a sound it lacks
    // comes from "data/sounds/". Another skin than the last loads them anew.
    const std::string skin = SkinOfFolder(skinFolder);
    const bool newSounds = skin != soundSkin;
    auto sound = [&](SDLSoundFX& effect, const char* name) {
        const std::string path = SoundFile(skin, name);
        failedMedia = path;
        return (!newSounds && effect.loaded) || effect.LoadFromFile(path.c_str());
    };
    if (!image(paddleImage, "paddle.png") || !image(ballImage, "ball.png"))
        return false;
    for (int kind = 1; kind <= FixedBrickKind; ++kind) {
        if (!image(brickImages[kind - 1], FindBrickByKind(kind)->gameImage))
            return false;
    }
    if (!image(powerUpImage, "powerup.png"))
        return false;

    // The shot image is the same for every skin.
    if (!fireImage) {
        auto shot = std::make_unique<fwSDLImage>();
        failedMedia = "data/images/fire.png";
        if (!shot->LoadFromFile(failedMedia.c_str()))
            return false;
        fireImage = std::move(shot);
    }

    if (!font(bigFont, "data/fonts/nocontrol.ttf", 14) ||
        !font(smallFont, "data/fonts/arial.ttf", 10))
        return false;
    LoadGlyphs();
    if (!sound(hitEffect, "hit.wav") || !sound(gameOverEffect, "gameover.wav"))
        return false;
    failedMedia.clear();
    const struct {
        SDLSoundFX PlayField::*sound;
        const char* name;
    } sounds[] = {
        {&PlayField::paddleSound, "paddle.wav"},   {&PlayField::wallSound, "wall.wav"},
        {&PlayField::damageSound, "damage.wav"},   {&PlayField::breakSound, "break.wav"},
        {&PlayField::steelSound, "steel.wav"},     {&PlayField::shotSound, "shot.wav"},
        {&PlayField::powerUpSound, "powerup.wav"}, {&PlayField::lostSound, "lost.wav"},
        {&PlayField::clearedSound, "cleared.wav"},
    };
    for (const auto& [member, name] : sounds) {
        SDLSoundFX& effect = this->*member;
        if (effect.loaded && !newSounds)
            continue;
        const std::string path = SoundFile(skin, name);
        if (IsFile(path.c_str()))
            effect.LoadFromFile(path.c_str());
        else
            effect.Release();
    }
    soundSkin = skin;

    effects.Load(folder);
    backgroundImage.reset();
    char background[ImageFolderSize + 16];
    std::snprintf(background, sizeof background, "%s/background.png", folder);
    if (IsFile(background)) {
        auto image = std::make_unique<fwSDLImage>();
        if (image->LoadFromFile(background))
            backgroundImage = std::move(image);
    }

    powerUpImage.SetColorKey(0, 0, 0);
    powerUpImage.PrepareBlits();
    for (const HudField& field : HudFields()) {
        if (field.label)
            (this->*field.label).SetText(&bigFont, field.caption);
    }

    // Column i of the sheet animates power-up kind i + 1, top to bottom.
    if (powerUpAnimations.Count() == 0) {
        for (int i = 0; i < 7; ++i) {
            powerUpAnimations.AddSequence();
            for (int j = 0; j < 7; ++j)
                powerUpAnimations.AddFrame(i, PowerUpWidth * i, PowerUpHeight * j, PowerUpWidth,
                                           PowerUpHeight);
        }
    }
    // The brick layer's surfaces are made now rather than in the first
    // frame of play.
    brickLayer.Prepare(SDLApp::Screen(), brickImages);
    return true;
}

void PlayField::DropBackground()
{
    backgroundImage.reset();
}

void PlayField::ShowFrameRate(int framesPerSecond, bool shown)
{
    shownFps = framesPerSecond;
    fpsShown = shown ? 1 : 0;
}

void PlayField::ResetGame()
{
    finished = 0;
    levelNumber = 1;
    lives = StartLives;
    shownFps = 0;
    score = 0;
    levelStartScore = 0;
    clearedShown = 0;
    playState = PlayState::Starting;
}

void PlayField::ContinueGame(int level, int keptScore, int balls)
{
    levelNumber = level;
    score = keptScore;
    levelStartScore = keptScore;
    lives = balls;
}

bool PlayField::BeginLevel(bool loadFile)
{
    std::srand(static_cast<unsigned>(GameClock::Seconds()));
    fallingPowerUps.Clear();
    shots.Clear();
    balls.Clear();
    activePowerUps.Clear();

    paddleX = 133;
    paddleY = 226;
    lastShotTicks = GameClock::Ticks();
    // A new ball starts a new rally.
    stepsSinceHit = 0;
    SpawnBall(paddleX + paddleImage.Width() / 2, paddleY - ballImage.Height() - 1);

    if (loadFile) {
        char path[LevelPathSize];
        if (!NumberedLevelPath(path, sizeof path) ||
            levelData.Loading(path, BrickGeometry::GridTop) == 0) {
            playState = PlayState::Leaving;
            return false;
        }
        TakeLevelBricks();
        effects.Clear();
    } else {
        RemoveWall();
    }
    playState = PlayState::Ready;
    return true;
}

void PlayField::UseLevelFolder(const std::string& folder)
{
    levelFolder = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

bool PlayField::NumberedLevelPath(char* path, std::size_t size) const
{
    const int length = std::snprintf(path, size, "%slevel%d.txt", levelFolder.c_str(),
                                     static_cast<int>(levelNumber));
    if (length >= 0 && static_cast<std::size_t>(length) < size)
        return true;
    const std::string message = "Level folder name too long: " + levelFolder;
    theLog.Write("PlayField::BeginLevel", message.c_str());
    return false;
}

bool PlayField::LoadNamedLevel(const char* fileName)
{
    if (!fileName) {
        theLog.Write("PlayField::LoadNamedLevel", "No level name");
        playState = PlayState::Leaving;
        return false;
    }
    // A cut-off path could name another file, so a name that does not fit is
    // refused rather than shortened.
    const std::string path = NamedLevelPath(fileName);
    if (path.size() >= static_cast<size_t>(LevelPathSize)) {
        const std::string message = std::string("Level name too long: ") + fileName;
        theLog.Write("PlayField::LoadNamedLevel", message.c_str());
        playState = PlayState::Leaving;
        return false;
    }

    if (levelData.Loading(path.c_str(), BrickGeometry::GridTop) == 0) {
        playState = PlayState::Leaving;
        return false;
    }
    TakeLevelBricks();
    return true;
}

std::string PlayField::NamedLevelPath(const char* fileName) const
{
    if (std::strchr(fileName, '/'))
        return RunFolder::StartFile(fileName);
    return levelFolder + fileName;
}

void PlayField::NextLevel(SDLApp& app)
{
    ++levelNumber;
    levelStartScore = score;
    if (!BeginLevel(true)) {
        // The numbers end after the last level: the game is won. A level
        // file that is there but cannot be read ends the game too, but as a
        // game over with its score kept: the player cannot go on, was not
        // shown a victory, and the log says why.
        char path[LevelPathSize];
        if (NumberedLevelPath(path, sizeof path) && FileExists(path)) {
            const std::string message = std::string(path) + " cannot be read: the game is over";
            theLog.Write("PlayField::NextLevel", message.c_str());
            playState = PlayState::GameOver;
            return;
        }
        app.OnLastLevelCleared();
        return;
    }
    app.OnLevelStarted();
    playState = PlayState::Ready;
}

void PlayField::Serve()
{
    if (playState == PlayState::Ready)
        playState = PlayState::Running;
}

void PlayField::Leave()
{
    if (askBeforeLeaving)
        AskToLeave();
    else
        playState = PlayState::Leaving;
}

void PlayField::Update(SDLApp& app)
{
    // A paused game stands still, its effects too.
    if (playState != PlayState::Paused && playState != PlayState::Asking)
        effects.Step();
    switch (playState) {
    case PlayState::LoadingLevel:
        // "Level N cleared" shows for a while before the next level loads.
        if (++clearedShown < ClearedFrames)
            break;
        clearedShown = 0;
        NextLevel(app);
        break;
    case PlayState::Ready:
        // Aimed: the ball rests on the paddle, which moves before the serve.
        if (aimedServe && !autoPlay) {
            MovePaddle(app);
            CarryServedBall();
        }
        if (app.IsKeyDown(KeyStart)) {
            Serve();
            GameClock::Wait(KeyWait);
        } else if (app.IsKeyDown(KeyLeave)) {
            Leave();
            GameClock::Wait(KeyWait);
        }
        break;
    case PlayState::Running:
        Step(app);
        // Whatever the Step decided, the leave key wins.
        if (app.IsKeyDown(KeyLeave)) {
            Leave();
            GameClock::Wait(KeyWait);
        }
        break;
    case PlayState::Asking:
        if (app.IsKeyDown(KeyYes))
            AnswerLeave(true);
        else if (app.IsKeyDown(KeyNo))
            AnswerLeave(false);
        break;
    case PlayState::Paused:
        GameClock::Wait(KeyWait);
        // The key states were read before the wait: without reading them
        // again, the press that paused the game would still look held here
        // and resume it at once.
        app.RefreshKeys();
        if (app.IsKeyDown(KeyPause)) {
            playState = PlayState::Running;
            GameClock::Wait(KeyWait);
        }
        break;
    case PlayState::GameOver:
        if (app.IsKeyDown(KeyStart)) {
            playState = PlayState::Leaving;
            GameClock::Wait(KeyWait);
        }
        break;
    case PlayState::Leaving: finished = 1; break;
    case PlayState::Created:
    case PlayState::Starting: break;
    }
}

SDL_Rect PlayField::PaddleRect() const
{
    SDL_Rect rect;
    rect.x = static_cast<Sint16>(paddleX);
    rect.y = static_cast<Sint16>(paddleY);
    rect.w = static_cast<Uint16>(paddleImage.Width());
    rect.h = static_cast<Uint16>(paddleImage.Height());
    return rect;
}

void PlayField::TakeLevelBricks()
{
    for (int i = 0; i < BrickCount; ++i) {
        bricks[i] = levelData.slots[i];
        BrickChanged(i);
    }
    // The picture of the level's bricks is made with the level, not in its
    // first frame of play.
    brickLayer.Compose(SDLApp::Screen(), bricks, brickImages, backgroundImage.get());
}

void PlayField::RestoreBricks()
{
    // Only the slots play changed are told, so the brick layer draws again
    // just those bricks.
    for (int i = 0; i < WallFirst; ++i) {
        const BrickSlot& kept = levelData.slots[i];
        BrickSlot& brick = bricks[i];
        if (brick.breakable == kept.breakable && brick.present == kept.present &&
            brick.kind == kept.kind && brick.powerUp == kept.powerUp && brick.points == kept.points)
            continue;
        brick = kept;
        BrickChanged(i);
    }
}

void PlayField::BrickChanged(int slot)
{
    brickGrid.Update(slot, bricks[slot]);
    brickLayer.Changed(slot);
}
