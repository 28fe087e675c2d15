// The scene in which levels are played: the live brick table, the paddle, the
// balls, the falling and running power-ups, the shots, the head-up display,
// the level number, lives and score, and the state machine of play.
//
// The application (TarvolinApp) holds one and, while a game is on, calls
// Paint and then Update once per frame. The play field talks back to the
// application only through SDLApp::IsKeyDown (the plain form), RefreshKeys
// (after a wait inside a frame) and the hooks OnLevelStarted and
// OnLastLevelCleared, so tests drive it with a small SDLApp of their own.
//
// Its state is its own: the application, the level check and the benchmark
// read what they need through a few accessors and change it only through its
// operations. The brick table changes only through the operations that load
// a level, hit a brick, build or remove the wall and restore the level's
// bricks. Tests set their scenes up through PlayFieldProbe
// (tests/game/PlayFieldProbe.h), which reaches the fields directly.
#pragma once

#include "BrickGeometry.h"
#include "BrickGrid.h"
#include "BrickLayer.h"
#include "BrickSlot.h"
#include "ConsoleKeys.h"
#include "LevelData.h"
#include "PlayEffects.h"
#include "SDLFont.h"
#include "SDLLabel.h"
#include "SDLSoundFX.h"
#include "ScreenSize.h"
#include "TAPowerUps.h"
#include "fwAnimSequences.h"
#include "fwSDLImage.h"
#include "taBalls.h"
#include "taSprites.h"

#include <SDL.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

class SDLApp;

enum class PlayState {
    Created,      // constructed, nothing loaded
    Starting,     // media loaded or game reset, no level begun
    LoadingLevel, // a level was cleared; shown for a second, then the next one loads
    Ready,        // ball above the paddle, waiting for the start key
    Running,      // Update calls Step
    Paused,       // frozen until the pause key
    GameOver,     // no lives left
    Leaving,      // asks the application to return to its menu
    Asking,       // "Leave this game? Y / N": frozen until answered
};

class PlayField {
public:
    // Key codes the play field reads (the console's buttons map onto them).
    static constexpr int KeyLeft = Key::Left;
    static constexpr int KeyRight = Key::Right;
    static constexpr int KeyPause = Key::B;
    static constexpr int KeyFire = Key::A;
    static constexpr int KeyStart = Key::Select; // "select" on screen
    static constexpr int KeyLeave = Key::Start;  // "start" on screen

    static constexpr int BrickCount = LevelData::SlotCount;
    // A power-up's frame in the sprite sheet, falling and running.
    static constexpr int PowerUpWidth = 23;
    static constexpr int PowerUpHeight = 11;
    // What a caught power-up runs for: SingleShot counts shots, the timed
    // kinds seconds.
    static constexpr int PowerUpShots = 10;
    static constexpr int PowerUpSeconds = 30;
    static constexpr int StartLives = 3;
    // The bottom edge of the screen.
    static constexpr int ScreenBottom = ScreenHeight;
    // No endless rallies: after this many Steps (30 seconds of play) in which
    // no ball or shot hit a brick that can break, every bounce off the paddle
    // or off a brick that never breaks turns the ball by 1 to RallyTurn
    // degrees at random, until a ball or a shot hits such a brick again or a
    // new ball is served. A ball caught on a path that never meets a brick
    // again (the computer player's bounces repeat exactly), or caught among
    // fixed bricks above the paddle, is thus shaken loose. The turn reaches 10 degrees
    // because the computer player meets the ball 8 degrees right of the
    // paddle's middle on every bounce: smaller turns leave a ball that
    // drifted to the 30 degree edge flat on its path there.
    static constexpr int RallySteps = 1875;
    static constexpr int RallyTurn = 10;
    // Frames that "Level N cleared" shows before the next level loads: about
    // a second.
    static constexpr int ClearedFrames = 62;

    // A text the play field draws with bigFont, at its top-left corner. With
    // a number, the text is a format that shows it in place of its "%d".
    struct PlacedText {
        int x;
        int y;
        const char* text;
        Sint32 PlayField::*number = nullptr;
        // Shown instead on the desktop, where it names the keyboard's keys;
        // null where the text fits both.
        const char* desktopText = nullptr;
    };
    // The head-up display along the top of the screen: each caption with the
    // number it labels to its right; the frame rate stands alone.
    struct HudField {
        SDLLabel PlayField::*label; // null for a number without a caption
        const char* caption;
        int captionX;
        Sint32 PlayField::*number;
        int numberX;
        // Shown only while this flag is set; null for always.
        Uint8 PlayField::*shown = nullptr;
        // Follows the number, after a space; null for none.
        const char* unit = nullptr;
    };
    static constexpr int HudY = 0;
    // Running power-ups stand down the right edge, as far right as their
    // icons stay whole, each with its count (smallFont) beside it.
    static constexpr int RunningX = ScreenWidth - PowerUpWidth;
    static constexpr int RunningTop = 20;
    static constexpr int RunningSpacing = 30;
    static constexpr int RunningCountX = RunningX + 10;
    static constexpr int RunningCountDrop = 10;
    static constexpr int RunningY(int index) { return RunningTop + RunningSpacing * index; }

    static std::span<const HudField> HudFields();
    // A HUD number as it shows now, with its unit.
    std::string HudNumber(const HudField& field) const;
    // The message shown in a state; none for most states.
    static std::span<const PlacedText> Message(PlayState state);
    // A message line as it shows now, its number in place.
    std::string MessageText(const PlacedText& text) const;

    // Entries of bricks that the Wall power-up fills.
    static constexpr int WallFirst = 300;
    static constexpr int WallCount = LevelColumns;
    // Bricks whose top lies at or below this y (the wall row) never hold a
    // level open.
    static constexpr int CompletionLine = BrickGeometry::WallTop;

    PlayField();
    ~PlayField();

    PlayField(const PlayField&) = delete;
    PlayField& operator=(const PlayField&) = delete;

    // Loads the images of a skin folder under "data/images" (empty for the
    // default skin), the skin's sounds (each from "data/sounds/<skin>/"
    // when there, otherwise from "data/sounds/") and, the first time only,
    // the shot image and fonts. False at the first file that fails; what
    // loaded stays loaded.
    bool LoadMedia(const char* skinFolder);
    // The file that stopped the last LoadMedia; empty after one that
    // succeeded.
    const std::string& FailedMedia() const { return failedMedia; }
    // Plays on black from now on, as a skin without a background picture
    // does (the benchmark's scenes without pictures).
    void DropBackground();
    // The pace of balls served from now on, in pixels a frame (BallSpeed);
    // the handheld's 2 until set.
    void SetBallSpeed(float pixelsPerFrame) { ballSpeed = pixelsPerFrame; }
    float BallSpeedNow() const { return ballSpeed; }
    // A new game: level 1, 3 lives, score 0.
    void ResetGame();
    // A game kept earlier goes on after ResetGame: from that level, with
    // that score and those balls.
    void ContinueGame(int level, int keptScore, int balls);
    // Puts the paddle and a new ball at their start and clears the sprite
    // lists. With loadFile also reads the numbered level file of levelNumber;
    // without, keeps the bricks as they are but removes the wall. False (and
    // Leaving) only when that file cannot be read.
    bool BeginLevel(bool loadFile);
    // Reads a level into the brick table without beginning play: a bare
    // file name from the level folder, a name with a "/" as the path given
    // on the command line (RunFolder::StartFile). False (and Leaving) when it
    // cannot be read or the path is too long.
    bool LoadNamedLevel(const char* fileName);
    // The path LoadNamedLevel reads for that name.
    std::string NamedLevelPath(const char* fileName) const;
    // The folder of the level set that numbered levels come from, with a
    // trailing "/"; "data/levels/" (the shipped set) unless told otherwise.
    void UseLevelFolder(const std::string& folder);
    const std::string& LevelFolder() const { return levelFolder; }
    // Advances levelNumber, begins that level and tells the application.
    // When there is no such level the game is won: the application hears
    // of it through OnLastLevelCleared. A level file that is there but
    // cannot be read ends the game as a game over, its score kept (logged).
    void NextLevel(SDLApp& app);
    // Starts play in the Ready state, as the start key does (without the
    // key's wait).
    void Serve();
    // Once per frame: input and state changes; runs Step while Running. Some
    // transitions wait 200 ms (GameClock::Wait) so that one key press acts
    // once.
    void Update(SDLApp& app);
    // One frame of running play.
    void Step(SDLApp& app);
    // Draws the scene onto the screen; does not clear it first.
    void Paint(SDL_Surface* screen);
    // True when Paint draws every pixel of the screen: an opaque background
    // (no colour key, no alpha) of the screen's size lies under everything.
    bool CoversScreen() const;

    // What the application, the level check and the benchmark read.
    PlayState State() const { return playState; }
    // True once play has asked to return to the menu (after Leaving).
    bool Finished() const { return finished == 1; }
    int Score() const { return score; }
    int Lives() const { return lives; }
    int LevelNumber() const { return levelNumber; }
    // The level as its file was read: its name, and its bricks before play.
    const LevelData& Level() const { return levelData; }
    // An entry of the live brick table.
    const BrickSlot& Brick(int slot) const { return bricks[slot]; }
    // The balls in play, first ball first.
    const taBalls& Balls() const { return balls; }
    // Steps since a ball or a shot last hit a brick that can break, or a new
    // ball was served.
    int StepsSinceHit() const { return stepsSinceHit; }

    // The computer player steers the paddle (the "ComputerPlayer" setting),
    // for the whole game.
    void SetComputerPlayer(bool on) { autoPlay = on ? 1 : 0; }
    bool ComputerPlayer() const { return autoPlay == 1; }
    // The frame rate the HUD shows, and whether it shows it at all: written
    // after each Paint, so the HUD shows the rate of the frame before.
    void ShowFrameRate(int framesPerSecond, bool shown);

    // Ball rules.
    // A new alive ball centred at (x, y), flying upward at random, added last.
    taBall* SpawnBall(int x, int y);
    // Turns and lifts a ball that touches the paddle (any side counts); in a
    // long rally without hits also turns it a little at random.
    void BounceOffPaddle(taBall& ball, SDL_Rect paddle);
    // Degrees added to a ball's mirrored angle when it meets the paddle p
    // pixels right of the paddle's left edge: +50 at the leftmost pixel, 0 at
    // the middle, -50 at the rightmost, continuing straight beyond.
    double PaddleHitAngle(int p) const;
    // Reflects, scores, damages and releases the power-up of the brick in
    // that slot when the ball touches it.
    void BallHitsBrick(taBall& ball, int slot);
    // One hit's damage to the brick in that slot: 4-9 lose a strength, 1-3
    // vanish, others stay.
    void HitBrick(int slot);

    // The brick stage of Step: every present brick that a shot or ball
    // touches, in slot order, takes the shots' and then the balls' hits.
    // Returns whether the level is complete (no present breakable brick above
    // the wall row when the stage began). Public so that tests can hold it
    // against a scan of every slot.
    bool HitBricks();

    // Power-up rules.
    // A falling power-up of that kind with its top-left corner at (x, y).
    CustomPowerUp* SpawnPowerUp(int kind, int x, int y);
    // A power-up of that kind running with that count, as a caught one runs,
    // but without its effect on a ball.
    CustomPowerUp* RunPowerUp(int kind, int count);
    // A shot as the fire key makes one, its top-left corner at (x, y).
    taSprite* AddShot(int x, int y);
    // Every brick of the level back as its file gave it; the wall stays.
    void RestoreBricks();

    // The paddle's rectangle at its current position.
    SDL_Rect PaddleRect() const;
    // Puts the paddle's middle at the mouse pointer's picture column x at
    // once, kept in the field: in running play, and before the serve when
    // the serve is aimed (the resting ball moves with it).
    void FollowPointer(int x);
    // Aimed serves: before the serve the paddle moves, by keys and pointer,
    // with the ball resting on it (the desktop); otherwise it waits in the
    // middle (the console).
    void SetAimedServe(bool aimed) { aimedServe = aimed ? 1 : 0; }
    // Pixels the paddle moves a frame while a direction key is held.
    void SetPaddleStep(int pixels) { paddleStep = pixels; }
    // The window lost the focus: running play pauses ("Paused") until the
    // pause key or ResumeFromFocus.
    void PauseForFocus();
    void ResumeFromFocus();
    // Leaving asks first (the desktop): the leave key, or AskToLeave, shows
    // the question over the frozen game; Y leaves, N (or AnswerLeave with
    // false) plays on where it stood.
    void SetAskBeforeLeaving(bool ask) { askBeforeLeaving = ask ? 1 : 0; }
    void AskToLeave();
    void AnswerLeave(bool leave);
    static constexpr int KeyYes = SDLK_y;
    static constexpr int KeyNo = SDLK_n;
    bool PausedByFocus() const { return playState == PlayState::Paused && focusPaused; }
    static constexpr int ClassicPaddleStep = 3;

private:
    friend class PlayFieldProbe;

    // The parts of Step, in the order it runs them.
    void MoveBalls();
    void LoseLife();
    void MovePaddle(SDLApp& app);
    void AutoPlayPaddle();
    // The leave key: leaves, or asks first.
    void Leave();
    // Puts the ball waiting for the serve above the paddle's middle.
    void CarryServedBall();
    void FireShots(SDLApp& app);
    void MoveShots();
    void MoveFallingPowerUps(SDL_Rect paddle);
    void ShotsHitBrick(int slot);
    void ExpirePowerUps();
    void PurgeDead();

    // Takes over a caught power-up: refreshes a running one of its kind or
    // applies its effect.
    void CatchPowerUp(std::unique_ptr<CustomPowerUp> caught);
    // Starts the count of a caught power-up and keeps it running.
    CustomPowerUp* StartRunning(std::unique_ptr<CustomPowerUp> powerUp, int count);
    void BuildWall();
    void RemoveWall();
    // Plays the sound, or hitEffect in its stead when its file was missing.
    void PlayBrickSound(SDLSoundFX& sound);
    // The random turn of a bounce in a long rally, kept within the band of
    // directions the ball flies in.
    void TurnAtRandom(taBall& ball);
    taBall* FirstBall() const;

    // Paint helpers.
    void PaintHud(SDL_Surface* screen);
    SDL_Rect PaintActivePowerUps(SDL_Surface* screen);
    void PaintBricks(SDL_Surface* screen);
    void PaintSprites(SDL_Surface* screen);
    void PaintMessage(SDL_Surface* screen);
    // Renders the play field's texts once, so that their characters'
    // glyphs are loaded before the frames that show them.
    void LoadGlyphs();
    // The image of a brick kind; null for kinds without one.
    fwSDLImage* BrickImage(int kind);

    // Copies the template's slots into the live table.
    void TakeLevelBricks();
    // Tells the brick grid and the brick layer that the slot's brick
    // changed: every operation that changes the table calls it for each slot
    // it changes, so neither has to look for changes.
    void BrickChanged(int slot);

    // The brick stage tests bricks against balls and shots. Balls and shots
    // do not move during it, so their rectangles are taken once before it,
    // in list order.
    struct BallSquare {
        taBall* ball;
        SDL_Rect square;
    };
    struct ShotRect {
        fwSDLSprite* shot;
        SDL_Rect rect;
    };
    void TakeBallSquares();
    void TakeShotRects();

    Sint32 effectVolume = 100;
    PlayState playState = PlayState::Created;
    BrickSlot bricks[BrickCount];
    Uint8 finished = 0;
    Uint8 autoPlay = 0;
    float ballSpeed = 2.0f; // pixels a frame of a ball served
    Sint32 shownFps = 0;
    Uint8 fpsShown = 1; // the application shows the frame rate only on request
    Uint32 lastShotTicks = 0;
    fwAnimSequences powerUpAnimations;
    fwSDLImage brickImages[10]; // entry k - 1 draws brick kind k
    fwSDLImage paddleImage;
    fwSDLImage ballImage;
    fwSDLImage powerUpImage;
    std::unique_ptr<fwSDLImage> fireImage; // absent until the first LoadMedia succeeds
    SDLFont bigFont;
    SDLFont smallFont;
    TAPowerUps fallingPowerUps;
    TAPowerUps activePowerUps;
    taSprites shots;
    SDLLabel levelLabel;
    SDLLabel ballsLabel;
    SDLLabel pointsLabel;
    SDLSoundFX hitEffect;
    SDLSoundFX gameOverEffect;
    // The sounds of play, each left silent when its file is missing; a brick
    // hit without its own sound plays hitEffect.
    SDLSoundFX paddleSound;
    SDLSoundFX wallSound;
    SDLSoundFX damageSound;
    SDLSoundFX breakSound;
    SDLSoundFX steelSound;
    SDLSoundFX shotSound;
    SDLSoundFX powerUpSound;
    SDLSoundFX lostSound;
    SDLSoundFX clearedSound;
    // The skin the sounds were loaded for.
    std::string soundSkin;
    // The pictures play leaves behind, aged once a frame by Update unless
    // the game is paused.
    PlayEffects effects;
    // The skin's play background; null for a black one.
    std::unique_ptr<fwSDLImage> backgroundImage;
    LevelData levelData;
    taBalls balls;
    Sint32 levelNumber = 0;
    Sint32 score = 0;
    Sint32 lives = 0;
    Sint32 paddleX = 0;
    Sint32 paddleY = 0;
    Sint32 paddleStep = ClassicPaddleStep;
    Uint8 aimedServe = 0;
    Uint8 focusPaused = 0; // the pause came from a focus lost
    Uint8 askBeforeLeaving = 0;
    PlayState askedFrom = PlayState::Running; // where an answered N goes on
    // Steps since a ball or a shot last hit a brick that can break (fixed
    // bricks do not count: a path that meets only them never ends the
    // level); counted afresh for each new ball served.
    Sint32 stepsSinceHit = 0;
    // The score when the level began, and what the level cleared last
    // scored; frames that "Level N cleared" has shown.
    Sint32 levelStartScore = 0;
    Sint32 levelScore = 0;
    Sint32 clearedShown = 0;
    std::string failedMedia;
    std::string levelFolder = "data/levels/";

    // The numbered level's path into path; false (logged) when it does not
    // fit.
    bool NumberedLevelPath(char* path, std::size_t size) const;

    // Kept from frame to frame, so the scans allocate nothing.
    std::vector<BallSquare> ballSquares;
    std::vector<ShotRect> shotRects;
    // Where the bricks lie, for the brick stage.
    BrickGrid brickGrid{CompletionLine};
    // The bricks as one picture, for Paint.
    BrickLayer brickLayer;
};
