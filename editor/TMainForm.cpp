/*
 * Builds the editor's main window and wires its parts together: the level document, palettes,
 * pictures, grid, properties, level list, level sets, game runs and music player. The parts reach
 * the window through the function members set in CreateParts and through Qt signals. Saving goes
 * from btnSaveLevelClick to SaveLevel; if SaveLevel raises EInOutError, the level is offered to
 * the sets menu's SaveElsewhere. ConfirmSave is called wherever a changed level could be lost: a
 * new level, closing the window, and the list and sets menus through their callbacks. Window
 * geometry and splitter sizes are kept in QSettings between runs.
 */
#include "TMainForm.h"

#include "DataFolder.h"
#include "EInOutError.h"
#include "LevelSets.h"
#include "LoadBitmap.h"
#include "TDrawGrid.h"
#include "TEditorApplication.h"
#include "TGameRunsPanel.h"
#include "TGridPanel.h"
#include "TLevelDocument.h"
#include "TLevelListPanel.h"
#include "TLevelPictures.h"
#include "TLevelSetsMenu.h"
#include "TListView.h"
#include "TMainFormShared.h"
#include "TMusicPlayer.h"
#include "TPalettePanel.h"
#include "TPropertiesPanel.h"
#include "TToolBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Picture indexes in ilMainMenu.
enum MenuPicture { PictureErase, PictureDraw, PictureNew, PictureSave, PictureTest };

// The order must match MenuPicture: LoadMenuPictures adds the files in this order, and the enum
// values are used as indexes into ilMainMenu.
const char* const MenuPictureFiles[] = {
    "editor/images/erase.png", "editor/images/draw.png", "editor/images/new.png",
    "editor/images/save.png",  "editor/images/test.png",
};

// Rich text for the help dialog's QTextBrowser. It is built on every call, but menHelpClick calls
// it only once, when the dialog is first created.
QString HelpText()
{
    return QStringLiteral(
        "<h3>Painting</h3>"
        "<p>Choose a brick and a power-up in the palettes under the grid (<i>None</i> leaves "
        "that part of a cell as it is). The <b>left button</b> paints with the chosen tool, the "
        "<b>right button</b> erases with it (a brick and its power-up), the <b>middle "
        "button</b> picks a cell's brick and power-up into the palettes.</p>"
        "<p>The <b>arrow keys</b> move the cell cursor and change nothing; <b>Space</b> or "
        "<b>Return</b> paints the cursor's cell, <b>Delete</b> erases it.</p>"
        "<h3>Tools</h3><table>"
        "<tr><td>P</td><td>Pencil: every cell the pointer crosses</td></tr>"
        "<tr><td>L</td><td>Line from where the button went down</td></tr>"
        "<tr><td>R / Shift+R</td><td>Rectangle, outline or filled</td></tr>"
        "<tr><td>F</td><td>Fill the connected area of one brick kind</td></tr>"
        "<tr><td>S</td><td>Select a block of cells</td></tr>"
        "<tr><td>E</td><td>Eraser</td></tr>"
        "<tr><td>M</td><td>Mirror mode: paints the mirrored cell on the other side too</td></tr>"
        "<tr><td>Ctrl+C, Ctrl+X</td><td>Copy or cut the selection</td></tr>"
        "<tr><td>Ctrl+V</td><td>Paste: the block follows the pointer; click or Return places "
        "it, Escape or the right button drops it</td></tr>"
        "<tr><td>H / V</td><td>Flip the selection (or the block being pasted, or the whole "
        "level) left-right / up-down</td></tr>"
        "<tr><td>Shift+arrows</td><td>Shift the whole level a cell; what leaves one edge comes "
        "in at the other</td></tr>"
        "<tr><td>Ctrl+Z, Ctrl+Y</td><td>Undo, redo: every action is one step</td></tr>"
        "<tr><td>F8, F9</td><td>Check the level, test it in the game</td></tr>"
        "</table>"
        "<h3>Problems</h3>"
        "<p>The problems list names what spoils the level as you paint: no breakable brick "
        "(the level ends at once), a brick no ball can reach, a power-up on a fixed brick "
        "(it never drops), a music track the game does not have. Clicking a "
        "problem marks its cell in the grid.</p>"
        "<p>Check Level lets the game's computer player play the level from several start "
        "times; a result that no longer matches the grid is greyed out.</p>");
}

// The palettes show their pictures one factor below the grid's: their own
// size beside the grid's smallest cells (twice the pictures' size), and a
// step larger with every step of the grid.
int PaletteScale(int gridScale)
{
    // Worked example: at grid scale 3 the palettes draw at scale 2, so each step of the grid moves
    // the palettes one step too.
    return gridScale - 1;
}

} // namespace

// With no folder given, the program's own directory is used, with a native separator appended so
// that file names can be joined directly.
TMainForm::TMainForm(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent)
    , programFolder(programFolder.isEmpty()
                        ? QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) +
                              QDir::separator()
                        : programFolder)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tarvolin Level Editor"));
    // A fixed pixel size rather than a point size keeps the text the same size whatever the
    // screen's DPI.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    setFont(font);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Room for the checker panel beside the grid; still within 1024 x 768.
    resize(1000, 420);
    // The fixed start position may lie partly off a small screen; FitOnScreen pulls it back
    // inside.
    move(12, 156);
    FitOnScreen();

    // Both are set before any part is made or FormCreate runs. The parts call them later through
    // the lambdas set up in CreateParts.
    AskConfirmation = [this](const QString& text, QMessageBox::StandardButtons buttons) {
        // Qt makes the accepting button (Save, Yes) the default.
        return QMessageBox::question(this, QStringLiteral("Confirm"), text, buttons);
    };
    ShowMessage = [this](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                        QMessageBox::Ok, this);
        box.exec();
    };

    // Run under Protect, like FormCreate below, so a failure there is handled by Protect rather
    // than escaping the constructor.
    TEditorApplication::Protect([this] { LoadMenuPictures(); });
    // The order matters. Actions need the parts, menus and toolbar need the actions, ArrangePanels
    // places the parts' widgets, and RestoreLayout needs the splitter that ArrangePanels creates.
    CreateParts();
    CreateActions();
    CreateMenus();
    CreateToolBars();
    ArrangePanels();
    RestoreLayout();
    TEditorApplication::Protect([this] { FormCreate(); });
}

TMainForm::~TMainForm()
{
    // FormDestroy runs before the unique_ptr members release the parts.
    FormDestroy();
}

void TMainForm::FitOnScreen()
{
    // The screen the window is on now, not always the primary one.
    const QRect screen = this->screen()->availableGeometry();
    // The frame (title bar, borders) is known only once the window shows;
    // until then allow for a usual one.
    const QMargins frame = isVisible() ? QMargins(geometry().left() - frameGeometry().left(),
                                                  geometry().top() - frameGeometry().top(),
                                                  frameGeometry().right() - geometry().right(),
                                                  frameGeometry().bottom() - geometry().bottom())
                                       : QMargins(8, 31, 8, 8);
    // The window is shrunk to the usable area first, then slid inside it. For example, a 1000-wide
    // window at x = 600 with the area's right edge at 1279 ends at 1599, so it is moved left to x
    // = 280.
    const QRect area = screen.marginsRemoved(frame);
    QRect place = geometry();
    place.setSize(place.size().boundedTo(area.size()));
    if (place.right() > area.right())
        place.moveRight(area.right());
    if (place.bottom() > area.bottom())
        place.moveBottom(area.bottom());
    if (place.left() < area.left())
        place.moveLeft(area.left());
    if (place.top() < area.top())
        place.moveTop(area.top());
    setGeometry(place);
}

void TMainForm::LoadMenuPictures()
{
    // Files are added in MenuPicture order, so each enum value indexes its own picture.
    for (const char* file : MenuPictureFiles)
        ilMainMenu.Add(LoadBitmap(QString::fromLatin1(file)));
}

void TMainForm::CreateParts()
{
    // Each part takes references to parts made before it, so this order cannot change: Pictures
    // needs Palettes, and the grid needs the document, palettes and pictures.
    Document = std::make_unique<TLevelDocument>();
    Palettes = std::make_unique<TPalettePanel>();
    Pictures = std::make_unique<TLevelPictures>(*Palettes);
    Grid = std::make_unique<TGridPanel>(*Document, *Palettes, *Pictures);
    Properties = std::make_unique<TPropertiesPanel>(*Document);
    Levels = std::make_unique<TLevelListPanel>(LevelsFolder, *Document);
    // The editor works in the data folder it found (main): the installed
    // one, beside the program's bin/ folder, is shared by every user.
    const bool shippedShared = DataFolder::IsInstalled(QDir::currentPath().toStdString(),
                                                       QDir(programFolder).path().toStdString());
    // LevelsFolder is given to the sets menu as the shipped set's folder, the same folder the
    // level list starts with.
    Sets = std::make_unique<TLevelSetsMenu>(
        LevelsFolder, shippedShared, QString::fromStdString(LevelSets::Root()), *Levels, *Document);
    Runs = std::make_unique<TGameRunsPanel>(programFolder, Document->Level, this);
    Music = std::make_unique<TMusicPlayer>(programFolder);

    // The list and the sets menu ask the window to confirm a save and to start a new level through
    // these lambdas, so both share one ConfirmSave.
    Levels->ConfirmSave = [this] { return ConfirmSave(); };
    Levels->AskConfirmation = [this](const QString& text, QMessageBox::StandardButtons buttons) {
        return AskConfirmation(text, buttons);
    };
    Levels->NewLevel = [this] { NewLevel(); };
    Sets->ConfirmSave = [this] { return ConfirmSave(); };
    Sets->NewLevel = [this] { NewLevel(); };
    connect(Sets.get(), &TLevelSetsMenu::SetChanged, this, &TMainForm::UpdateTitle);
    Runs->ShowMessage = [this](const QString& text) { ShowMessage(text); };
    Music->ShowMessage = [this](const QString& text) { ShowMessage(text); };
    // The music player takes its track from the level's Name field.
    Music->Track = [this] { return QString::fromStdString(Document->Level.Name); };
    // Another track, or another level, ends the listening.
    connect(Document.get(), &TLevelDocument::Changed, Music.get(),
            [this] { Music->FollowTrack(QString::fromStdString(Document->Level.Name)); });
    // On any change of the document the title is updated and the game runs panel is told. A
    // replaced level also clears the last check result.
    connect(Document.get(), &TLevelDocument::Changed, this, &TMainForm::UpdateTitle);
    connect(Document.get(), &TLevelDocument::Changed, Runs.get(), &TGameRunsPanel::LevelChanged);
    connect(Document.get(), &TLevelDocument::Replaced, Runs.get(), &TGameRunsPanel::ClearResult);
    // Whenever the picture set changes, the palettes are redrawn at one scale below the grid's
    // current one.
    connect(Pictures.get(), &TLevelPictures::Changed, this,
            [this] { Palettes->ShowPictures(*Pictures, PaletteScale(Grid->dgrdField->Scale())); });
    connect(Properties.get(), &TPropertiesPanel::CellChosen, Grid->dgrdField,
            &TDrawGrid::FocusCell);
    connect(Properties.get(), &TPropertiesPanel::CellMarked, Grid->dgrdField,
            &TDrawGrid::SetMarked);
    // Zooming the grid redraws the palettes at the matching lower scale, which keeps them one step
    // behind the grid.
    connect(Grid->dgrdField, &TDrawGrid::ScaleChanged, this,
            [this](int scale) { Palettes->ShowPictures(*Pictures, PaletteScale(scale)); });
    connect(Pictures.get(), &TLevelPictures::Fallback, this,
            [this](const QString& text) { statusBar()->showMessage(text); });
}

void TMainForm::CreateActions()
{
    // The save runs under Protect: an EInOutError that SaveElsewhere does not take is rethrown by
    // btnSaveLevelClick and handled there.
    menSaveLevel = CreateAction(
        QStringLiteral("menSaveLevel"), QStringLiteral("Save Level"), QKeySequence::Save,
        [this] { TEditorApplication::Protect([this] { btnSaveLevelClick(); }); });
    menSaveLevel->setIcon(ilMainMenu.Icon(PictureSave));
    Runs->menTestLevel->setIcon(ilMainMenu.Icon(PictureTest));

    menUndo = CreateAction(QStringLiteral("menUndo"), QStringLiteral("Undo"), QKeySequence::Undo,
                           [this] { Document->Undo(); });
    menUndo->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    menRedo = CreateAction(QStringLiteral("menRedo"), QStringLiteral("Redo"), {},
                           [this] { Document->Redo(); });
    // The empty shortcut passed above is replaced here by two, Ctrl+Y and Ctrl+Shift+Z.
    menRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menRedo->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    // The undo stack emits canUndoChanged and canRedoChanged only on a change, so the starting
    // disabled state must be set here.
    menUndo->setEnabled(false);
    menRedo->setEnabled(false);
    connect(Document->UndoStack, &QUndoStack::canUndoChanged, menUndo, &QAction::setEnabled);
    connect(Document->UndoStack, &QUndoStack::canRedoChanged, menRedo, &QAction::setEnabled);

    menExit = CreateAction(QStringLiteral("menExit"), QStringLiteral("Exit"), {},
                           [this] { menExitClick(); });
    menHelpContents = CreateAction(QStringLiteral("menHelpContents"), QStringLiteral("Help"),
                                   QKeySequence::HelpContents, [this] { menHelpClick(); });
    // The grid's draw and erase tools take their icons from the editor's own picture files.
    Grid->ToolActions[TGridPanel::DrawTool]->setIcon(ilMainMenu.Icon(PictureDraw));
    Grid->ToolActions[TGridPanel::EraseTool]->setIcon(ilMainMenu.Icon(PictureErase));
    // The grid's tools and edits work wherever the focus is in the window.
    for (QAction* action : Grid->findChildren<QAction*>())
        addAction(action);
}

QAction* TMainForm::CreateAction(const QString& name, const QString& text,
                                 const QKeySequence& shortcut, const std::function<void()>& handler)
{
    // Owned by the window through its Qt parent.
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // With the window as the connection's context, the handler is disconnected when the window
    // goes.
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void TMainForm::CreateMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    menLevel = menuBar()->addMenu(QStringLiteral("Level"));
    menLevel->setObjectName(QStringLiteral("menLevel"));
    menLevel->addAction(menSaveLevel);
    menLevel->addAction(Runs->menTestLevel);
    menLevel->addAction(Runs->menCheckLevel);
    menLevel->addSeparator();
    menLevel->addAction(Levels->menDeleteLevel);
    menLevel->addAction(Levels->menMoveLevelUp);
    menLevel->addAction(Levels->menMoveLevelDown);
    menLevel->addAction(Levels->menDuplicateLevel);
    // The sets menu is built by TLevelSetsMenu and placed between Level and Edit.
    menuBar()->addMenu(Sets->menLevelSet);
    menEdit = menuBar()->addMenu(QStringLiteral("Edit"));
    menEdit->setObjectName(QStringLiteral("menEdit"));
    menEdit->addAction(menUndo);
    menEdit->addAction(menRedo);
    menEdit->addSeparator();
    menEdit->addAction(Grid->menCut);
    menEdit->addAction(Grid->menCopy);
    menEdit->addAction(Grid->menPaste);
    menEdit->addAction(Grid->menSelectAll);
    menEdit->addSeparator();
    menEdit->addAction(Grid->menFlipLeftRight);
    menEdit->addAction(Grid->menFlipUpDown);
    for (QAction* shift : Grid->ShiftActions)
        menEdit->addAction(shift);
    menTools = menuBar()->addMenu(QStringLiteral("Tools"));
    menTools->setObjectName(QStringLiteral("menTools"));
    for (QAction* tool : Grid->ToolActions)
        menTools->addAction(tool);
    menTools->addSeparator();
    menTools->addAction(Grid->menMirror);
    menHelp = menuBar()->addMenu(QStringLiteral("Help"));
    menHelp->setObjectName(QStringLiteral("menHelp"));
    menHelp->addAction(menHelpContents);
    // Exit sits directly on the menu bar as an action, not inside a menu.
    menuBar()->addAction(menExit);
}

void TMainForm::CreateToolBars()
{
    tbMain = new TToolBar(QStringLiteral("tbMain"), 23, 22, this);
    tbMain->setFixedHeight(26);
    tbMain->setStyleSheet(QStringLiteral("QToolBar { border: 1px solid palette(mid); }"));
    tbMain->SetImages(&ilMainMenu);
    addToolBar(Qt::TopToolBarArea, tbMain);

    btnNewLevel = CreateButton(QStringLiteral("btnNewLevel"),
                               HintWithKey(QStringLiteral("New Level"), QKeySequence::New));
    // New Level has no menu action, so its shortcut is set on the toolbar button itself.
    btnNewLevel->setShortcut(QKeySequence::New);
    btnSaveLevel = CreateButton(QStringLiteral("btnSaveLevel"),
                                HintWithKey(menSaveLevel->text(), menSaveLevel->shortcut()));
    btnUndo =
        CreateButton(QStringLiteral("btnUndo"), HintWithKey(menUndo->text(), menUndo->shortcut()));
    btnRedo =
        CreateButton(QStringLiteral("btnRedo"), HintWithKey(menRedo->text(), menRedo->shortcut()));

    // The number is an index into ilMainMenu; -1 marks buttons that get their icons elsewhere, as
    // the undo, redo and check buttons do below.
    tbMain->AddButton(btnNewLevel, PictureNew);
    tbMain->AddButton(btnSaveLevel, PictureSave);
    tbMain->AddSeparator(8);
    tbMain->AddButton(Runs->btnExec, PictureTest);
    tbMain->AddSeparator(8);
    tbMain->AddButton(Grid->btnDraw, PictureDraw);
    for (QToolButton* tool : {Grid->btnLine, Grid->btnRectangle, Grid->btnFilledRectangle,
                              Grid->btnFill, Grid->btnSelect})
        tbMain->AddButton(tool, -1);
    tbMain->AddButton(Grid->btnErase, PictureErase);
    tbMain->AddButton(Grid->btnMirror, -1);
    tbMain->AddSeparator(8);
    // Pictures of the style: the editor's picture files stay the five of old.
    tbMain->AddButton(btnUndo, -1);
    // These reuse the style icons given to the actions in CreateActions.
    btnUndo->setIcon(menUndo->icon());
    tbMain->AddButton(btnRedo, -1);
    btnRedo->setIcon(menRedo->icon());
    tbMain->AddSeparator(8);
    tbMain->AddButton(Runs->btnCheck, -1);
    Runs->btnCheck->setIcon(Runs->menCheckLevel->icon());
    // Disabled at the start for the same reason as the undo and redo actions.
    btnUndo->setEnabled(false);
    btnRedo->setEnabled(false);
    connect(Document->UndoStack, &QUndoStack::canUndoChanged, btnUndo, &QToolButton::setEnabled);
    connect(Document->UndoStack, &QUndoStack::canRedoChanged, btnRedo, &QToolButton::setEnabled);

    // Protected wraps the handler so that a failed new level or save is handled, not passed up
    // into Qt's signal code.
    connect(btnNewLevel, &QToolButton::clicked, this,
            TEditorApplication::Protected(this, &TMainForm::btnNewLevelClick));
    connect(btnSaveLevel, &QToolButton::clicked, this,
            TEditorApplication::Protected(this, &TMainForm::btnSaveLevelClick));
    connect(btnUndo, &QToolButton::clicked, Document.get(), &TLevelDocument::Undo);
    connect(btnRedo, &QToolButton::clicked, Document.get(), &TLevelDocument::Redo);
}

QFrame* TMainForm::CreatePalettePanel(const QString& name, const QString& caption,
                                      QToolButton* none, TToolBar* toolBar)
{
    QFrame* panel = CreatePanel(name);
    // A fixed vertical size policy keeps each palette row at its own height, so extra room goes to
    // the grid.
    panel->setMinimumHeight(22);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* label = new QLabel(caption);
    label->setFixedWidth(65);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(label);
    layout->addWidget(none);
    layout->addWidget(toolBar, 1);
    return panel;
}

void TMainForm::ArrangePanels()
{
    Panel4 = CreatePalettePanel(QStringLiteral("Panel4"), QStringLiteral("Bricks"),
                                Palettes->btnNoBrick, Palettes->tbBricks);
    Panel6 = CreatePalettePanel(QStringLiteral("Panel6"), QStringLiteral("PowerUps"),
                                Palettes->btnNoPowerUp, Palettes->tbPowerUps);

    // The level's music track and the pictures the grid and palettes show.
    Panel7 = CreatePanel(QStringLiteral("Panel7"));
    // Fixed height, so the music row does not stretch with the column.
    Panel7->setFixedHeight(26);
    auto* properties = new QHBoxLayout(Panel7);
    properties->setContentsMargins(0, 2, 0, 2);
    properties->setSpacing(4);
    auto* musicCaption = new QLabel(QStringLiteral("Music"));
    // 61 plus the layout's spacing of 4 gives 65, the palette captions' width, so the music combo
    // lines up with the palettes' None buttons.
    musicCaption->setFixedWidth(61);
    properties->addWidget(musicCaption);
    properties->addWidget(Properties->cbMusic);
    properties->addWidget(Music->btnPlayMusic);
    properties->addSpacing(12);
    properties->addWidget(new QLabel(QStringLiteral("Pictures")));
    properties->addWidget(Pictures->cbSkin);
    properties->addStretch(1);

    Panel3 = CreatePanel(QStringLiteral("Panel3"));
    auto* grid = new QVBoxLayout(Panel3);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(Grid->labLevel);
    grid->addWidget(Grid->dgrdField, 1);

    // The problems as the designer paints, then what the game runs found.
    Panel2 = CreatePanel(QStringLiteral("Panel2"));
    auto* caption = new QLabel(QStringLiteral("Problems"));
    // A minimum width of 1 lets the splitter squeeze the panel below the caption's width without
    // the caption holding it open.
    caption->setMinimumWidth(1);
    auto* progress = new QHBoxLayout;
    progress->addWidget(Runs->pbCheck, 1);
    progress->addWidget(Runs->btnCancelCheck);
    auto* checker = new QVBoxLayout(Panel2);
    checker->setContentsMargins(4, 0, 4, 4);
    checker->setSpacing(2);
    checker->addWidget(caption);
    checker->addWidget(Properties->lvProblems, 2);
    checker->addWidget(Runs->sbCheck, 1);
    checker->addLayout(progress);

    Panel1 = CreatePanel(QStringLiteral("Panel1"));
    // Matches the middle entry of the splitter's starting sizes below.
    Panel1->setMinimumWidth(621);
    auto* column = new QVBoxLayout(Panel1);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel3);
    column->addWidget(Panel4);
    column->addWidget(Panel6);
    column->addWidget(Panel7);
    column->addStretch(1);
    // The grid and the palettes grow with the room the column gets.
    Panel1->installEventFilter(this);

    // Panels cannot be collapsed to nothing, and stretch factor 1 on the middle column sends extra
    // width to the grid.
    splMain = new QSplitter(Qt::Horizontal);
    splMain->setObjectName(QStringLiteral("splMain"));
    splMain->setChildrenCollapsible(false);
    splMain->addWidget(Levels->lvLevels);
    splMain->addWidget(Panel1);
    splMain->addWidget(Panel2);
    splMain->setStretchFactor(1, 1);
    // The starting widths add up to 951, which fits inside the window's starting width of 1000.
    splMain->setSizes({150, 621, 180});
    setCentralWidget(splMain);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // The event is still passed on, so the column resizes normally after the grid has been
    // rescaled.
    if (watched == Panel1 && event->type() == QEvent::Resize)
        FitGrid();
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::FitGrid()
{
    // Picks the largest grid scale at which the whole column fits inside Panel1.
    TDrawGrid* grid = Grid->dgrdField;
    const int scale = grid->Scale();
    // What the column holds besides the grid, and how much of it grows.
    const int others = Panel1->layout()->sizeHint().height() - grid->SizeAt(scale).height();
    // The palettes grow by a brick's and a power-up's picture height a step.
    constexpr int PaletteGrowth = 9 + 11;
    // The result never falls below SmallestScale, even when that scale does not fit. The loop
    // stops at the first factor that is too wide or too tall, so it always ends.
    int fitting = grid->SmallestScale();
    for (int factor = fitting + 1;; ++factor) {
        const QSize needed = grid->SizeAt(factor);
        // Example: with others = 150 and the current scale 3, factor 4 needs 150 + the grid's
        // height at 4 + 20.
        const int height = others + needed.height() + PaletteGrowth * (factor - scale);
        if (needed.width() > Panel1->width() || height > Panel1->height())
            break;
        fitting = factor;
    }
    grid->SetScale(fitting);
}

void TMainForm::RestoreLayout()
{
    QSettings settings;
    // On the first run nothing is stored, so the window keeps its built-in size and place.
    // FitOnScreen then handles a saved place that lies off a smaller screen.
    restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray());
    splMain->restoreState(settings.value(QStringLiteral("window/splitter")).toByteArray());
    FitOnScreen();
}

void TMainForm::SaveLayout() const
{
    QSettings settings;
    // Called only from closeEvent once the close has been accepted, so a refused close saves
    // nothing.
    settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("window/splitter"), splMain->saveState());
}

void TMainForm::menHelpClick()
{
    // The dialog is made once as a child of the window; later clicks only show it again and bring
    // it to the front.
    if (!dlgHelp) {
        dlgHelp = new QDialog(this);
        dlgHelp->setObjectName(QStringLiteral("dlgHelp"));
        dlgHelp->setWindowTitle(QStringLiteral("Level Editor Help"));
        dlgHelp->resize(560, 520);
        auto* text = new QTextBrowser(dlgHelp);
        text->setObjectName(QStringLiteral("tbHelp"));
        text->setHtml(HelpText());
        auto* layout = new QVBoxLayout(dlgHelp);
        layout->addWidget(text);
    }
    dlgHelp->show();
    dlgHelp->raise();
}

void TMainForm::FormCreate()
{
    // Properties must be ready before the document is cleared, because Clear starts the empty
    // level with Properties' first track.
    Palettes->FormCreate();
    Sets->FormCreate();
    Properties->FormCreate();
    Pictures->FormCreate();
    // The window opens on an empty level with the first track.
    Document->Clear(Properties->FirstTrack());
}

void TMainForm::FormDestroy()
{
    // With Valid false, ConfirmSave returns at once, so tearing the window down asks no questions.
    Document->Level.Valid = false;
    // Clearing the steps reports a change of level that is no longer there.
    Document->UndoStack->disconnect(Document.get());
    Palettes->FormDestroy();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    // If FormCloseQuery throws, for example a save the designer would not redirect, Protect
    // reports false and the close is refused, so the changed level stays open.
    const bool answered = TEditorApplication::Protect([&] { FormCloseQuery(canClose); });
    event->setAccepted(answered && canClose);
    if (event->isAccepted())
        SaveLayout();
}

void TMainForm::FormCloseQuery(bool& canClose)
{
    canClose = ConfirmSave();
}

void TMainForm::menExitClick()
{
    close();
}

void TMainForm::btnNewLevelClick()
{
    // Cancel keeps the current level in the grid.
    if (ConfirmSave())
        NewLevel();
}

void TMainForm::NewLevel()
{
    Document->New(Properties->FirstTrack());
    // The level list moves to match the document's now empty file name.
    Levels->FollowFileName();
}

void TMainForm::btnSaveLevelClick()
{
    // Only EInOutError is offered to SaveElsewhere. If the designer declines, the same exception
    // goes on to the caller's Protect.
    try {
        SaveLevel();
    } catch (const EInOutError& error) {
        // A read-only set: the level may go into one of the player's sets.
        if (!Sets->SaveElsewhere(QString::fromUtf8(error.what())))
            throw;
    }
}

void TMainForm::SaveLevel()
{
    // A level with no file name gets a new file from the level list and is added to the list only
    // after it has been written.
    const bool isNew = Document->Level.FileName.isEmpty();
    const QString path = isNew ? Levels->NewLevelFileName() : Document->Level.FileName;
    // The level's file, not the listed set, decides: undoing a new level
    // brings back the file of whatever set it came from.
    if (Sets->Shared(QFileInfo(path).path()))
        throw EInOutError(QStringLiteral("Cannot save"), path, TLevelListPanel::SharedText);
    Document->Save(path);
    if (isNew)
        Levels->AddSavedLevel(path);
}

bool TMainForm::ConfirmSave()
{
    // Nothing can be lost when there is no valid level or it has no changes.
    if (!Document->Level.Valid || !Document->Level.Modified)
        return true;
    switch (AskConfirmation(QStringLiteral("Level changed, save changes to disk?"),
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    // If the save throws and is not redirected, the exception leaves ConfirmSave, so the caller
    // neither goes on nor gets true.
    case QMessageBox::Save: btnSaveLevelClick(); return true;
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

void TMainForm::UpdateTitle()
{
    const QString& fileName = Document->Level.FileName;
    // An unsaved level gives, for example, "Tarvolin Level Editor - My levels - New one". The [*]
    // shows an asterisk while the level is modified.
    const QString level =
        fileName.isEmpty() ? QStringLiteral("New one") : QFileInfo(fileName).fileName();
    setWindowTitle(
        QStringLiteral("Tarvolin Level Editor - %1 - %2[*]").arg(Sets->SetName(), level));
    setWindowModified(Document->Level.Modified);
}
