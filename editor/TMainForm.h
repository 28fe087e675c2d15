// The editor's one window. It puts together its parts, each with its own
// widgets and handlers: the level in the grid with its undo steps
// (TLevelDocument), the level list on the left (TLevelListPanel), the grid
// with its tools (TGridPanel), the palettes under it (TPalettePanel) and the
// picture set they show (TLevelPictures), the level's properties and
// problems (TPropertiesPanel), the game's test and check runs
// (TGameRunsPanel), and the level set the list shows (TLevelSetsMenu). The window itself holds the
// main toolbar, the menus and the layout, and the commands on the level as a whole: new, save,
// undo, redo, and the question before unsaved changes are left. main() shows it; tests drive its
// widgets.
#pragma once

#include "TImageList.h"

#include <QMainWindow>
#include <QMessageBox>

#include <functional>
#include <memory>

class QAction;
class QFrame;
class QDialog;
class QMenu;
class QSplitter;
class QToolButton;
class TGameRunsPanel;
class TGridPanel;
class TLevelDocument;
class TLevelListPanel;
class TLevelPictures;
class TLevelSetsMenu;
class TMusicPlayer;
class TPalettePanel;
class TPropertiesPanel;
class TToolBar;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // programFolder (with a trailing separator) is where the game is; empty
    // means the folder of the running program.
    explicit TMainForm(const QString& programFolder = QString(), QWidget* parent = nullptr);
    ~TMainForm() override;
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    // The message boxes, replaceable so that tests can answer them: a
    // question with these buttons, and a message.
    std::function<QMessageBox::StandardButton(const QString& text,
                                              QMessageBox::StandardButtons buttons)>
        AskConfirmation;
    std::function<void(const QString& text)> ShowMessage;

    void FormCreate();
    void FormDestroy();
    void FormCloseQuery(bool& canClose);
    void menExitClick();
    void btnNewLevelClick();
    void btnSaveLevelClick();
    void menHelpClick();

    // The parts, in the order they depend on each other.
    std::unique_ptr<TLevelDocument> Document;
    std::unique_ptr<TPalettePanel> Palettes;
    std::unique_ptr<TLevelPictures> Pictures;
    std::unique_ptr<TGridPanel> Grid;
    std::unique_ptr<TPropertiesPanel> Properties;
    std::unique_ptr<TLevelListPanel> Levels;
    std::unique_ptr<TLevelSetsMenu> Sets;
    std::unique_ptr<TGameRunsPanel> Runs;
    std::unique_ptr<TMusicPlayer> Music;

    TToolBar* tbMain = nullptr;
    QToolButton* btnNewLevel = nullptr;
    QToolButton* btnSaveLevel = nullptr;
    QToolButton* btnUndo = nullptr;
    QToolButton* btnRedo = nullptr;
    QMenu* menLevel = nullptr;
    QMenu* menEdit = nullptr;
    QAction* menSaveLevel = nullptr;
    QAction* menUndo = nullptr;
    QAction* menRedo = nullptr;
    QAction* menExit = nullptr;
    QMenu* menTools = nullptr;
    QMenu* menHelp = nullptr;
    QAction* menHelpContents = nullptr;
    QDialog* dlgHelp = nullptr;
    QSplitter* splMain = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel6 = nullptr;
    QFrame* Panel7 = nullptr;
    TImageList ilMainMenu{16, 16};

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadMenuPictures();
    void CreateParts();
    void CreateActions();
    QAction* CreateAction(const QString& name, const QString& text, const QKeySequence& shortcut,
                          const std::function<void()>& handler);
    void CreateMenus();
    void CreateToolBars();
    void ArrangePanels();
    QFrame* CreatePalettePanel(const QString& name, const QString& caption, QToolButton* none,
                               TToolBar* toolBar);
    // The window's size and place and the splitter's, as the designer left
    // them last time.
    void RestoreLayout();
    // The largest whole factor at which the grid, the palettes and the
    // properties under it fit the room of their column.
    void FitGrid();
    void SaveLayout() const;
    // Moves and if need be shrinks the window into the available screen.
    void FitOnScreen();

    // An empty level in place of the one in the grid, without a question.
    void NewLevel();
    // Whether the level in the grid may be left: true at once when it is
    // unchanged, otherwise as the designer answers (Save saves it first).
    bool ConfirmSave();
    void UpdateTitle();
    // Saves the level in the grid to its file, or a new one as the next
    // number of the level set.
    void SaveLevel();

    QString programFolder;
};
