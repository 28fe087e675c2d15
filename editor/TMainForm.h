// The editor's one window: the level files of "data/levels/" on the left,
// the level being edited as a 20 x 10 grid in the centre, the brick and
// power-up palettes under it. The designer paints and erases cells, saves
// the level (new levels as the next numbered file under the program folder)
// and starts the game on it. main() shows it; tests drive its widgets.
#pragma once

#include "TBrickList.h"
#include "TEditorApplication.h"
#include "TImageList.h"
#include "TLevelData.h"
#include "TPowerUpList.h"

#include <QMainWindow>
#include <QMessageBox>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QListWidgetItem;
class QMenu;
class QToolBar;
class QToolButton;
class TDrawGrid;
class TListView;
class TToolBar;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // programFolder (with a trailing separator) is where new levels, the test
    // file and the game are; empty means the folder of the running program.
    explicit TMainForm(const QString& programFolder = QString(), QWidget* parent = nullptr);
    ~TMainForm() override;
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    // The message boxes, replaceable so that tests can answer them.
    std::function<QMessageBox::StandardButton(const QString& text)> AskConfirmation;
    std::function<void(const QString& text)> ShowMessage;

    void FormCreate();
    void FormDestroy();
    void FormCloseQuery(bool& canClose);
    void menExitClick();
    void btnNewLevelClick();
    void btnSaveLevelClick();
    void menTestLevelClick();
    void btnDrawClick();
    void btnEraseClick();
    // Serves both palettes: the toolbar's buttons and the choice they set.
    // A second click on the chosen entry deselects it.
    void PaletteButtonClick(QToolBar* toolBar, std::uint8_t* selected, QObject* sender);
    void dgrdFieldDrawCell(QPainter* canvas, int column, int row, const QRect& rect);
    void dgrdFieldSelectCell(int column, int row, bool& canSelect);
    void lvLevelsSelectItem(QListWidgetItem* item, bool selected);
    void lvLevelsChanging(QListWidgetItem* item, bool& allowChange);

    TToolBar* tbMain = nullptr;
    QToolButton* btnNewLevel = nullptr;
    QToolButton* btnSaveLevel = nullptr;
    QToolButton* btnExec = nullptr;
    QToolButton* btnDraw = nullptr;
    QToolButton* btnErase = nullptr;
    QMenu* menLevel = nullptr;
    QAction* menSaveLevel = nullptr;
    QAction* menTestLevel = nullptr;
    QAction* menExit = nullptr;
    TListView* lvLevels = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel6 = nullptr;
    QLabel* labLevel = nullptr;
    TDrawGrid* dgrdField = nullptr;
    TToolBar* tbBricks = nullptr;
    TToolBar* tbPowerUps = nullptr;
    TImageList ilMainMenu{16, 16};
    TImageList ilBricks{15, 9, Qt::black};
    TImageList ilPowerUps{23, 11, Qt::black};

    TLevelData Level;
    std::unique_ptr<TBrickList> BrickList;
    std::unique_ptr<TPowerUpList> PowerUpList;
    std::uint8_t SelectedBrick = 0;
    std::uint8_t SelectedPowerUp = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadMenuPictures();
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    void CreatePalettes();
    void CreateGrid();
    void CreateList();
    void ArrangePanels();
    QFrame* CreatePalettePanel(const QString& name, const QString& caption, TToolBar* toolBar);

    void LoadLevel(const QString& caption);
    QString NewLevelFileName() const;
    bool ConfirmSave();
    void ReleaseButtons(QToolBar* toolBar);
    int LevelsCompare(const QListWidgetItem* item1, const QListWidgetItem* item2) const;
    // Inserts a list item where LevelsCompare puts it.
    QListWidgetItem* AddLevelItem(const QString& caption);
    // Highlights the item of the level in the grid (none for a new level).
    void FollowLevelInList(QListWidgetItem* item);
    // Moves and if need be shrinks the window into the available screen.
    void FitOnScreen();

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
};
