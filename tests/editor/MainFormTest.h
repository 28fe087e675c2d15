// The fixture of the window tests: a working folder with "editor/images/"
// and "data/levels/", a separate program folder (with its own
// "data/levels/") and the game, a folder for the player's level sets
// ($XDG_DATA_HOME), and the main window opened on them. The test answers the window's message boxes
// and sees what its error display shows.
#pragma once

#include "TGameRunsPanel.h"
#include "TGridPanel.h"
#include "TLevelData.h"
#include "TLevelDocument.h"
#include "TLevelListPanel.h"
#include "TLevelPictures.h"
#include "TLevelSetsMenu.h"
#include "TMainForm.h"
#include "TPalettePanel.h"
#include "TPropertiesPanel.h"
#include "TempDir.h"

#include <QEvent>
#include <QMessageBox>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QToolBar;
class QToolButton;

// The window with each of its widgets and fields under the name the
// window's layout gives it, whichever part of the window holds it.
class TMainFormUnderTest : public TMainForm {
public:
    explicit TMainFormUnderTest(const QString& programFolder);

    static constexpr int CheckRuns = TGameRunsPanel::CheckRuns;
    TLevelData& Level;
    QUndoStack* const& UndoStack;
    std::uint8_t& SelectedBrick;
    std::uint8_t& SelectedPowerUp;
    TListView* const& lvLevels;
    QAction* const& menDeleteLevel;
    QAction* const& menMoveLevelUp;
    QAction* const& menMoveLevelDown;
    QAction* const& menDuplicateLevel;
    QLabel* const& labLevel;
    TDrawGrid* const& dgrdField;
    QToolButton* const& btnDraw;
    QToolButton* const& btnErase;
    TToolBar* const& tbBricks;
    TToolBar* const& tbPowerUps;
    QComboBox* const& cbSkin;
    QComboBox* const& cbMusic;
    QListWidget* const& lvProblems;
    QAction* const& menTestLevel;
    QAction* const& menCheckLevel;
    QToolButton* const& btnExec;
    QToolButton* const& btnCheck;
    QLabel* const& labCheck;
    QProgressBar* const& pbCheck;
    QPushButton* const& btnCancelCheck;
};

class MainFormTest : public ::testing::Test {
protected:
    MainFormTest();
    ~MainFormTest() override;

    // A level file in the working folder's "data/levels/".
    void WriteLevel(const std::string& name, const std::string& text);
    // The program folder's game: a script standing in for it.
    void WriteGame(const std::string& script,
                   std::filesystem::perms permissions = std::filesystem::perms::owner_all);
    // Builds and shows the window (after the fixtures are in place).
    TMainForm& Open();
    // Makes the window the active one, as keys need it.
    void Activate() const;

    QToolButton* BrickButton(int index) const;
    QToolButton* PowerUpButton(int index) const;
    static QToolButton* ButtonWithHint(const QToolBar* toolBar, const QString& hint);
    void Click(QToolButton* button) const;
    void ClickCell(int column, int row) const;
    // A mouse event on the grid at a cell's centre, as a drag sends them;
    // button is the one pressed or released.
    void Mouse(QEvent::Type type, int column, int row, Qt::MouseButtons held,
               Qt::MouseButton button = Qt::LeftButton) const;
    // A press, moves over the cells and a release: one stroke.
    void Drag(const std::vector<std::pair<int, int>>& cells,
              Qt::MouseButton button = Qt::LeftButton) const;
    // A click of that button on the cell.
    void ClickCell(int column, int row, Qt::MouseButton button) const;
    // Clicks the list item with this caption.
    void SelectLevel(const QString& caption) const;
    // Chooses the entry with this text, as a click in the box does.
    static void Choose(QComboBox* box, const QString& text);
    static QStringList ItemTexts(const QListWidget* list);
    static QStringList ItemTexts(const QComboBox* box);
    QStringList Captions() const;
    QString SelectedCaption() const;
    const TLevelCell& Cell(int column, int row) const { return form->Level.Cells[column][row]; }

    TempDir work;
    QString programFolder; // with a trailing separator
    std::unique_ptr<TMainFormUnderTest> form;
    std::deque<QMessageBox::StandardButton> answers; // for AskConfirmation, in order
    std::deque<int> choices;   // for the level sets' questions with choices, in order
    std::deque<QString> names; // for their questions for a name or a folder, in order
    QStringList questions;     // every question asked
    QStringList messages;      // ShowMessage
    QStringList errors;        // the application's error display
};
