// The editor's one window: the level files of "data/levels/" on the left,
// the level being edited as a 20 x 10 grid in the centre, the brick and
// power-up palettes, the music track and the picture set under it, and the
// checker panel on the right. The designer paints and erases cells (every
// change one step to undo), saves the level (new levels as the next
// numbered file under the program folder), deletes, moves and duplicates
// levels, lets the game check the level headless and plays it in the game.
// main() shows it; tests drive its widgets.
#pragma once

#include "TBrickList.h"
#include "TEditorApplication.h"
#include "TGameProtocol.h"
#include "TImageList.h"
#include "TLevelCommand.h"
#include "TLevelData.h"
#include "TPowerUpList.h"

#include <QImage>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;
class QToolButton;
class QUndoStack;
class TDrawGrid;
class TListView;
class TToolBar;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // programFolder (with a trailing separator) is where new levels, the test
    // and check files and the game are; empty means the folder of the
    // running program.
    explicit TMainForm(const QString& programFolder = QString(), QWidget* parent = nullptr);
    ~TMainForm() override;
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    // The message boxes, replaceable so that tests can answer them.
    std::function<QMessageBox::StandardButton(const QString& text)> AskConfirmation;
    std::function<void(const QString& text)> ShowMessage;

    // How many start times the level check plays.
    static constexpr int CheckRuns = 5;

    void FormCreate();
    void FormDestroy();
    void FormCloseQuery(bool& canClose);
    void menExitClick();
    void btnNewLevelClick();
    void btnSaveLevelClick();
    void menTestLevelClick();
    void menCheckLevelClick();
    void btnCancelCheckClick();
    void menUndoClick();
    void menRedoClick();
    void menDeleteLevelClick();
    void menMoveLevelUpClick();
    void menMoveLevelDownClick();
    void menDuplicateLevelClick();
    void btnDrawClick();
    void btnEraseClick();
    // Serves both palettes: the toolbar's buttons and the choice they set.
    // A second click on the chosen entry deselects it.
    void PaletteButtonClick(QToolBar* toolBar, std::uint8_t* selected, QObject* sender);
    void cbMusicChange(int index);
    void cbSkinChange(int index);
    void dgrdFieldDrawCell(QPainter* canvas, int column, int row, const QRect& rect);
    void dgrdFieldSelectCell(int column, int row, bool& canSelect);
    void dgrdFieldMouseDown();
    void dgrdFieldMouseUp();
    void lvLevelsSelectItem(QListWidgetItem* item, bool selected);
    void lvLevelsChanging(QListWidgetItem* item, bool& allowChange);
    void lvProblemsClick(QListWidgetItem* item);

    TToolBar* tbMain = nullptr;
    QToolButton* btnNewLevel = nullptr;
    QToolButton* btnSaveLevel = nullptr;
    QToolButton* btnUndo = nullptr;
    QToolButton* btnRedo = nullptr;
    QToolButton* btnExec = nullptr;
    QToolButton* btnCheck = nullptr;
    QToolButton* btnDraw = nullptr;
    QToolButton* btnErase = nullptr;
    QMenu* menLevel = nullptr;
    QMenu* menEdit = nullptr;
    QAction* menSaveLevel = nullptr;
    QAction* menTestLevel = nullptr;
    QAction* menCheckLevel = nullptr;
    QAction* menDeleteLevel = nullptr;
    QAction* menMoveLevelUp = nullptr;
    QAction* menMoveLevelDown = nullptr;
    QAction* menDuplicateLevel = nullptr;
    QAction* menUndo = nullptr;
    QAction* menRedo = nullptr;
    QAction* menExit = nullptr;
    TListView* lvLevels = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel6 = nullptr;
    QFrame* Panel7 = nullptr;
    QLabel* labLevel = nullptr;
    TDrawGrid* dgrdField = nullptr;
    TToolBar* tbBricks = nullptr;
    TToolBar* tbPowerUps = nullptr;
    QComboBox* cbMusic = nullptr;
    QComboBox* cbSkin = nullptr;
    QListWidget* lvProblems = nullptr;
    QLabel* labCheck = nullptr;
    QProgressBar* pbCheck = nullptr;
    QPushButton* btnCancelCheck = nullptr;
    TImageList ilMainMenu{16, 16};
    TImageList ilBricks{15, 9, Qt::black};
    TImageList ilPowerUps{23, 11, Qt::black};

    TLevelData Level;
    std::unique_ptr<TBrickList> BrickList;
    std::unique_ptr<TPowerUpList> PowerUpList;
    std::uint8_t SelectedBrick = 0;
    std::uint8_t SelectedPowerUp = 0;
    QUndoStack* UndoStack = nullptr;
    QStringList Tracks; // the files of "data/music/", by name
    QProcess* CheckProcess = nullptr;
    QProcess* TestProcess = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadMenuPictures();
    void CreateActions();
    template <class Handler>
    QAction* CreateAction(const QString& name, const QString& text, const QKeySequence& shortcut,
                          Handler handler);
    void CreateMenus();
    void CreateToolBars();
    void CreatePalettes();
    void CreateGrid();
    void CreateList();
    void CreateCheckerPanel();
    void ArrangePanels();
    QFrame* CreatePalettePanel(const QString& name, const QString& caption, TToolBar* toolBar);
    // Moves and if need be shrinks the window into the available screen.
    void FitOnScreen();

    void LoadLevel(const QString& caption);
    // Loads a listed level and highlights it, without a question.
    void ShowListedLevel(const QString& caption);
    QString NewLevelFileName() const;
    bool ConfirmSave();
    void ReleaseButtons(QToolBar* toolBar);
    int LevelsCompare(const QListWidgetItem* item1, const QListWidgetItem* item2) const;
    // Inserts a list item where LevelsCompare puts it.
    QListWidgetItem* AddLevelItem(const QString& caption);
    void FillLevelList();
    // Highlights the item of the level in the grid (none for a new level).
    void FollowLevelInList(QListWidgetItem* item);
    // The numbered level selected in the list, or -1; asks to save first.
    int ManagedLevelIndex(const QStringList& levels);

    // Undo steps: the grid's content before a change, pushed once the change
    // is complete; applying a step's content shows it everywhere.
    void PushStep(const QString& text, const TLevelContent& before, bool withFileName = false);
    void ApplyContent(const TLevelContent& content);
    void LevelChanged();
    void UpdateTitle();
    void ShowTrack();
    void UpdateProblems();
    void LoadSkin(const QString& folder);
    QImage BrickPicture(int kind) const;
    QImage PowerUpPicture(int value) const;

    // The game program: its start, a failure to start, the level check's
    // output and end, the test launch's end.
    QString GameProgramPath() const;
    bool WriteLevelCopy(const QString& name);
    void ShowStartFailure(QProcess* process);
    void CheckProcessOutput();
    void CheckProcessFinished(int exitCode, QProcess::ExitStatus status);
    void TestProcessFinished(int exitCode, QProcess::ExitStatus status);
    void EndCheck(const QString& text);

    // A slot that runs the handler and hands an error leaving it to the
    // application's error display.
    template <class... Args>
    auto Protected(void (TMainForm::*handler)(Args...))
    {
        return [this, handler](Args... args) {
            TEditorApplication::Protect([&] { (this->*handler)(args...); });
        };
    }

    QString programFolder;
    bool followingLevel = false; // the list's highlight moves to the level in the grid
    bool strokeOpen = false;     // the left button is down on the grid
    bool strokeChanged = false;
    TLevelContent strokeBefore;
    bool checkCancelled = false;
    QList<TCheckRun> checkRuns;
    QString checkError;
    QImage brickPictures[FixedBrickKind + 1]; // of the chosen skin; null: the editor's own
    QImage powerUpPictures[7];
};
