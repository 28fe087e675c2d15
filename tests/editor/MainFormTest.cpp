/*
 * Builds the window fixture. The constructor points the working folder, XDG_DATA_HOME, the
 * QSettings user scope and the application's error display at test-owned places. Open then creates
 * a TMainFormUnderTest and swaps each of its dialogs for a lambda. Each lambda records the
 * question and pops the next scripted reply from answers, choices or names. The other helpers
 * drive the grid, palettes, level list and combo boxes through synthetic Qt mouse events or direct
 * calls, and read texts back for assertions. The destructor destroys the window before it resets
 * the environment and the error display.
 */
#include "MainFormTest.h"

#include "EditorFixtures.h"
#include "TDrawGrid.h"
#include "TEditorApplication.h"
#include "TListView.h"
#include "TToolBar.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <filesystem>

namespace {

// The toolbar's buttons from left to right.
QList<QToolButton*> Buttons(const QToolBar* toolBar)
{
    // Only actions whose widget is a QToolButton are kept, so separators and other widgets do not
    // count toward an index. The order is that of actions().
    QList<QToolButton*> buttons;
    for (QAction* action : toolBar->actions())
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action)))
            buttons << button;
    return buttons;
}

} // namespace

// Each member is a reference to a panel's field, and not a copy of it. A pointer that a panel
// later replaces is therefore seen through the new value. The panels must exist once TMainForm's
// constructor has returned, because these bindings read them straight after.
TMainFormUnderTest::TMainFormUnderTest(const QString& programFolder)
    : TMainForm(programFolder)
    , Level(Document->Level)
    , UndoStack(Document->UndoStack)
    , SelectedBrick(Palettes->SelectedBrick)
    , SelectedPowerUp(Palettes->SelectedPowerUp)
    , lvLevels(Levels->lvLevels)
    , menDeleteLevel(Levels->menDeleteLevel)
    , menMoveLevelUp(Levels->menMoveLevelUp)
    , menMoveLevelDown(Levels->menMoveLevelDown)
    , menDuplicateLevel(Levels->menDuplicateLevel)
    , labLevel(Grid->labLevel)
    , dgrdField(Grid->dgrdField)
    , btnDraw(Grid->btnDraw)
    , btnErase(Grid->btnErase)
    , tbBricks(Palettes->tbBricks)
    , tbPowerUps(Palettes->tbPowerUps)
    , cbSkin(Pictures->cbSkin)
    , cbMusic(Properties->cbMusic)
    , lvProblems(Properties->lvProblems)
    , menTestLevel(Runs->menTestLevel)
    , menCheckLevel(Runs->menCheckLevel)
    , btnExec(Runs->btnExec)
    , btnCheck(Runs->btnCheck)
    , labCheck(Runs->labCheck)
    , pbCheck(Runs->pbCheck)
    , btnCancelCheck(Runs->btnCancelCheck)
{
}

MainFormTest::MainFormTest()
{
    work.Enter();
    WriteEditorImages(work);
    std::filesystem::create_directories(work.File("data/levels"));
    std::filesystem::create_directories(work.File("program/data/levels"));
    programFolder = QString::fromStdString(work.File("program")) + QLatin1Char('/');
    // This is set before any window exists, so every lookup made during Open already sees the test
    // folder. The destructor unsets it.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(work.File("xdg-data")));
    // The window keeps its layout in the test's folder, not the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(work.File("settings")));
    // The lambda captures this. The destructor installs nullptr so that no error can reach a
    // fixture that is already destroyed.
    TEditorApplication::SetErrorDisplay([this](const QString& message) { errors << message; });
}

MainFormTest::~MainFormTest()
{
    // The window goes first, while the environment and the error display it was built with are
    // still in place.
    form.reset();
    qunsetenv("XDG_DATA_HOME");
    TEditorApplication::SetErrorDisplay(nullptr);
}

void MainFormTest::WriteLevel(const std::string& name, const std::string& text)
{
    work.Write("data/levels/" + name, text);
}

void MainFormTest::WriteGame(const std::string& script, std::filesystem::perms permissions)
{
    // The path that Write returns gets the given permissions. The default owner_all includes owner
    // execute, so a test passes fewer permissions to get a game that cannot be run.
    std::filesystem::permissions(work.Write("program/tarvolin", script), permissions);
}

TMainForm& MainFormTest::Open()
{
    // A second Open replaces and destroys the earlier window.
    form = std::make_unique<TMainFormUnderTest>(programFolder);
    // The text is recorded before the queue is checked, so an unexpected question still shows up
    // in questions. An empty queue fails the test and answers Cancel.
    form->AskConfirmation = [this](const QString& text, QMessageBox::StandardButtons buttons) {
        questions << text;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return QMessageBox::Cancel;
        }
        const QMessageBox::StandardButton answer = answers.front();
        answers.pop_front();
        // A person can only press a button the box shows.
        EXPECT_TRUE(buttons.testFlag(answer))
            << "no button " << answer << " in the box for: " << text.toStdString();
        return answer;
    };
    form->ShowMessage = [this](const QString& text) { messages << text; };
    // The offered entries are recorded with the text, e.g. "Pick [A | B]". An empty choices queue
    // fails the test and returns -1.
    form->Sets->AskChoice = [this](const QString& text, const QStringList& offered) {
        questions << text + " [" + offered.join(" | ") + "]";
        if (choices.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return -1;
        }
        const int choice = choices.front();
        choices.pop_front();
        return choice;
    };
    // One shared reader serves both AskName and AskFolder, so their answers come from the same
    // names queue in the order they are asked. An empty queue gives an empty QString.
    const auto name = [this](const QString& text) {
        questions << text;
        if (names.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return QString();
        }
        const QString answer = names.front();
        names.pop_front();
        return answer;
    };
    form->Sets->AskName = [name](const QString& text, const QString&) { return name(text); };
    // A folder request is recorded as the literal "folder", so a test can expect it among the
    // questions.
    form->Sets->AskFolder = [name] { return name(QStringLiteral("folder")); };
    form->show();
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that return
    // void.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return *form;
}

void MainFormTest::Activate() const
{
    form->activateWindow();
    // A fatal failure here returns from Activate only. The calling test goes on unless it checks
    // for the failure.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

QToolButton* MainFormTest::BrickButton(int index) const
{
    // QList::value gives nullptr past the end, which tests use to check how many buttons a palette
    // has.
    return Buttons(form->tbBricks).value(index);
}

QToolButton* MainFormTest::PowerUpButton(int index) const
{
    return Buttons(form->tbPowerUps).value(index);
}

QToolButton* MainFormTest::ButtonWithHint(const QToolBar* toolBar, const QString& hint)
{
    // Gives the first button whose tooltip matches exactly, or nullptr when no button matches.
    for (QToolButton* button : Buttons(toolBar))
        if (button->toolTip() == hint)
            return button;
    return nullptr;
}

void MainFormTest::Click(QToolButton* button) const
{
    // A missing button fails the test here instead of crashing inside QTest.
    ASSERT_NE(nullptr, button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void MainFormTest::ClickCell(int column, int row) const
{
    // Clicks at the centre of the rectangle that CellRect returns, without modifiers.
    QTest::mouseClick(form->dgrdField, Qt::LeftButton, {},
                      form->dgrdField->CellRect(column, row).center());
}

void MainFormTest::ClickCell(int column, int row, Qt::MouseButton button) const
{
    QTest::mouseClick(form->dgrdField, button, {}, form->dgrdField->CellRect(column, row).center());
}

void MainFormTest::Mouse(QEvent::Type type, int column, int row, Qt::MouseButtons held,
                         Qt::MouseButton button) const
{
    const QPointF point = form->dgrdField->CellRect(column, row).center();
    // For a move, Qt reports no triggering button, only the held ones. A press therefore passes
    // the button in held too, and a release passes Qt::NoButton. sendEvent delivers the event
    // synchronously.
    QMouseEvent event(type, point, form->dgrdField->mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(form->dgrdField, &event);
}

void MainFormTest::Drag(const std::vector<std::pair<int, int>>& cells, Qt::MouseButton button) const
{
    // cells must hold at least one pair, since front and back are read. Example: {{0,0},{6,0}}
    // sends a press at (0,0), a move to (6,0) and a release at (6,0).
    Mouse(QEvent::MouseButtonPress, cells.front().first, cells.front().second, button, button);
    for (size_t i = 1; i < cells.size(); ++i)
        Mouse(QEvent::MouseMove, cells[i].first, cells[i].second, button);
    Mouse(QEvent::MouseButtonRelease, cells.back().first, cells.back().second, Qt::NoButton,
          button);
}

void MainFormTest::SelectLevel(const QString& caption) const
{
    // The caption must match exactly one item. An empty item rectangle would leave no point to
    // click, so that fails instead. The click goes to the viewport, where the list's items are
    // laid out.
    const QList<QListWidgetItem*> found = form->lvLevels->findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(1, found.size()) << caption.toStdString();
    const QRect rect = form->lvLevels->visualItemRect(found.front());
    ASSERT_FALSE(rect.isEmpty());
    QTest::mouseClick(form->lvLevels->viewport(), Qt::LeftButton, {}, rect.center());
}

void MainFormTest::Choose(QComboBox* box, const QString& text)
{
    // setCurrentIndex alone does not emit activated, which Qt emits only for user choices. It is
    // emitted by hand so that handlers connected to it run.
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QStringList MainFormTest::ItemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList MainFormTest::ItemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

QStringList MainFormTest::Captions() const
{
    return ItemTexts(form->lvLevels);
}

QString MainFormTest::SelectedCaption() const
{
    const QList<QListWidgetItem*> selected = form->lvLevels->selectedItems();
    // Gives an empty string when no item or several items are selected.
    return selected.size() == 1 ? selected.front()->text() : QString();
}
