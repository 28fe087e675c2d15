#include "TMainForm.h"

#include "LevelFormat.h"
#include "LevelNumber.h"
#include "LoadBitmap.h"
#include "TDrawGrid.h"
#include "TLevelFolder.h"
#include "TListView.h"
#include "TMainFormShared.h"
#include "TToolBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <functional>

namespace {

// Picture indexes in ilMainMenu.
enum MenuPicture { PictureErase, PictureDraw, PictureNew, PictureSave, PictureTest };

const char* const MenuPictureFiles[] = {
    "editor/images/erase.png", "editor/images/draw.png", "editor/images/new.png",
    "editor/images/save.png",  "editor/images/test.png",
};

const QString MusicFolder = QStringLiteral("data/music/");

} // namespace

TMainForm::TMainForm(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent)
    , programFolder(programFolder.isEmpty()
                        ? QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) +
                              QDir::separator()
                        : programFolder)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tarvolin Level Editor"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    setFont(font);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Room for the checker panel beside the grid; still within 1024 x 768.
    resize(1000, 420);
    move(12, 156);
    FitOnScreen();

    AskConfirmation = [this](const QString& text) {
        return QMessageBox::question(this, QStringLiteral("Confirm"), text,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                     QMessageBox::Yes);
    };
    ShowMessage = [this](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                        QMessageBox::Ok, this);
        box.exec();
    };

    UndoStack = new QUndoStack(this);
    TEditorApplication::Protect([this] { LoadMenuPictures(); });
    CreateActions();
    CreateMenus();
    CreateToolBars();
    CreatePalettes();
    CreateGrid();
    CreateList();
    CreateCheckerPanel();
    ArrangePanels();
    TEditorApplication::Protect([this] { FormCreate(); });
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

void TMainForm::FitOnScreen()
{
    const QRect screen = this->screen()->availableGeometry();
    // The frame (title bar, borders) is known only once the window shows;
    // until then allow for a usual one.
    const QMargins frame = isVisible() ? QMargins(geometry().left() - frameGeometry().left(),
                                                  geometry().top() - frameGeometry().top(),
                                                  frameGeometry().right() - geometry().right(),
                                                  frameGeometry().bottom() - geometry().bottom())
                                       : QMargins(8, 31, 8, 8);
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
    for (const char* file : MenuPictureFiles)
        ilMainMenu.Add(LoadBitmap(QString::fromLatin1(file)));
}

void TMainForm::CreateActions()
{
    menSaveLevel = new QAction(ilMainMenu.Icon(PictureSave), QStringLiteral("Save Level"), this);
    menSaveLevel->setObjectName(QStringLiteral("menSaveLevel"));
    menSaveLevel->setShortcut(QKeySequence::Save);
    connect(menSaveLevel, &QAction::triggered, this, Protected(&TMainForm::btnSaveLevelClick));

    menTestLevel = new QAction(ilMainMenu.Icon(PictureTest), QStringLiteral("Test Level"), this);
    menTestLevel->setObjectName(QStringLiteral("menTestLevel"));
    menTestLevel->setShortcut(Qt::Key_F9);
    connect(menTestLevel, &QAction::triggered, this, Protected(&TMainForm::menTestLevelClick));

    menCheckLevel = CreateAction(QStringLiteral("menCheckLevel"), QStringLiteral("Check Level"),
                                 Qt::Key_F8, Protected(&TMainForm::menCheckLevelClick));
    menCheckLevel->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    menDeleteLevel = CreateAction(QStringLiteral("menDeleteLevel"), QStringLiteral("Delete Level"),
                                  {}, Protected(&TMainForm::menDeleteLevelClick));
    menMoveLevelUp =
        CreateAction(QStringLiteral("menMoveLevelUp"), QStringLiteral("Move Level Up"),
                     Qt::CTRL | Qt::Key_Up, Protected(&TMainForm::menMoveLevelUpClick));
    menMoveLevelDown =
        CreateAction(QStringLiteral("menMoveLevelDown"), QStringLiteral("Move Level Down"),
                     Qt::CTRL | Qt::Key_Down, Protected(&TMainForm::menMoveLevelDownClick));
    menDuplicateLevel =
        CreateAction(QStringLiteral("menDuplicateLevel"), QStringLiteral("Duplicate Level"),
                     Qt::CTRL | Qt::Key_D, Protected(&TMainForm::menDuplicateLevelClick));

    menUndo = CreateAction(QStringLiteral("menUndo"), QStringLiteral("Undo"), QKeySequence::Undo,
                           [this] { menUndoClick(); });
    menUndo->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    menRedo = CreateAction(QStringLiteral("menRedo"), QStringLiteral("Redo"), {},
                           [this] { menRedoClick(); });
    menRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menRedo->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    menUndo->setEnabled(false);
    menRedo->setEnabled(false);
    connect(UndoStack, &QUndoStack::canUndoChanged, menUndo, &QAction::setEnabled);
    connect(UndoStack, &QUndoStack::canRedoChanged, menRedo, &QAction::setEnabled);
    connect(UndoStack, &QUndoStack::indexChanged, this, [this] { LevelChanged(); });
    connect(UndoStack, &QUndoStack::cleanChanged, this, [this] { LevelChanged(); });

    menExit = new QAction(QStringLiteral("Exit"), this);
    menExit->setObjectName(QStringLiteral("menExit"));
    connect(menExit, &QAction::triggered, this, &TMainForm::menExitClick);
}

template <class Handler>
QAction* TMainForm::CreateAction(const QString& name, const QString& text,
                                 const QKeySequence& shortcut, Handler handler)
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void TMainForm::CreateMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    menLevel = menuBar()->addMenu(QStringLiteral("Level"));
    menLevel->setObjectName(QStringLiteral("menLevel"));
    menLevel->addAction(menSaveLevel);
    menLevel->addAction(menTestLevel);
    menLevel->addAction(menCheckLevel);
    menLevel->addSeparator();
    menLevel->addAction(menDeleteLevel);
    menLevel->addAction(menMoveLevelUp);
    menLevel->addAction(menMoveLevelDown);
    menLevel->addAction(menDuplicateLevel);
    menEdit = menuBar()->addMenu(QStringLiteral("Edit"));
    menEdit->setObjectName(QStringLiteral("menEdit"));
    menEdit->addAction(menUndo);
    menEdit->addAction(menRedo);
    menuBar()->addAction(menExit);
}

void TMainForm::CreateToolBars()
{
    tbMain = new TToolBar(QStringLiteral("tbMain"), 23, 22, this);
    tbMain->setFixedHeight(26);
    tbMain->setStyleSheet(QStringLiteral("QToolBar { border: 1px solid palette(mid); }"));
    tbMain->SetImages(&ilMainMenu);
    addToolBar(Qt::TopToolBarArea, tbMain);

    btnNewLevel = CreateButton(QStringLiteral("btnNewLevel"), QStringLiteral("New Level"));
    btnNewLevel->setShortcut(QKeySequence::New);
    btnSaveLevel = CreateButton(QStringLiteral("btnSaveLevel"), QStringLiteral("Save Level"));
    btnExec = CreateButton(QStringLiteral("btnExec"), QStringLiteral("Test Level"));
    btnCheck = CreateButton(QStringLiteral("btnCheck"), QStringLiteral("Check Level"));
    btnUndo = CreateButton(QStringLiteral("btnUndo"), QStringLiteral("Undo"));
    btnRedo = CreateButton(QStringLiteral("btnRedo"), QStringLiteral("Redo"));
    btnDraw = CreateButton(QStringLiteral("btnDraw"), QStringLiteral("Draw"));
    btnDraw->setCheckable(true);
    btnDraw->setChecked(true);
    btnErase = CreateButton(QStringLiteral("btnErase"), QStringLiteral("Erase"));
    btnErase->setCheckable(true);

    tbMain->AddButton(btnNewLevel, PictureNew);
    tbMain->AddButton(btnSaveLevel, PictureSave);
    tbMain->AddSeparator(8);
    tbMain->AddButton(btnExec, PictureTest);
    tbMain->AddSeparator(8);
    tbMain->AddButton(btnDraw, PictureDraw);
    tbMain->AddButton(btnErase, PictureErase);
    tbMain->AddSeparator(8);
    // Pictures of the style: the editor's picture files stay the five of old.
    tbMain->AddButton(btnUndo, -1);
    btnUndo->setIcon(menUndo->icon());
    tbMain->AddButton(btnRedo, -1);
    btnRedo->setIcon(menRedo->icon());
    tbMain->AddSeparator(8);
    tbMain->AddButton(btnCheck, -1);
    btnCheck->setIcon(menCheckLevel->icon());
    btnUndo->setEnabled(false);
    btnRedo->setEnabled(false);
    connect(UndoStack, &QUndoStack::canUndoChanged, btnUndo, &QToolButton::setEnabled);
    connect(UndoStack, &QUndoStack::canRedoChanged, btnRedo, &QToolButton::setEnabled);

    connect(btnNewLevel, &QToolButton::clicked, this, &TMainForm::btnNewLevelClick);
    connect(btnSaveLevel, &QToolButton::clicked, this, Protected(&TMainForm::btnSaveLevelClick));
    connect(btnExec, &QToolButton::clicked, this, Protected(&TMainForm::menTestLevelClick));
    connect(btnCheck, &QToolButton::clicked, this, Protected(&TMainForm::menCheckLevelClick));
    connect(btnUndo, &QToolButton::clicked, this, &TMainForm::menUndoClick);
    connect(btnRedo, &QToolButton::clicked, this, &TMainForm::menRedoClick);
    connect(btnDraw, &QToolButton::clicked, this, &TMainForm::btnDrawClick);
    connect(btnErase, &QToolButton::clicked, this, &TMainForm::btnEraseClick);
}

QFrame* TMainForm::CreatePalettePanel(const QString& name, const QString& caption,
                                      TToolBar* toolBar)
{
    QFrame* panel = CreatePanel(name);
    panel->setFixedHeight(22);
    auto* label = new QLabel(caption);
    label->setFixedWidth(65);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(label);
    layout->addWidget(toolBar, 1);
    return panel;
}

void TMainForm::CreatePalettes()
{
    // The buttons come in FormCreate, from the palette lists.
    tbBricks = new TToolBar(QStringLiteral("tbBricks"), 23, 22);
    Panel4 = CreatePalettePanel(QStringLiteral("Panel4"), QStringLiteral("Bricks"), tbBricks);
    tbPowerUps = new TToolBar(QStringLiteral("tbPowerUps"), 26, 22);
    Panel6 = CreatePalettePanel(QStringLiteral("Panel6"), QStringLiteral("PowerUps"), tbPowerUps);

    // The level's music track and the pictures the grid and palettes show.
    Panel7 = CreatePanel(QStringLiteral("Panel7"));
    Panel7->setFixedHeight(26);
    cbMusic = new QComboBox;
    cbMusic->setObjectName(QStringLiteral("cbMusic"));
    cbMusic->setToolTip(QStringLiteral("The level's music track"));
    cbMusic->setMinimumWidth(220);
    cbSkin = new QComboBox;
    cbSkin->setObjectName(QStringLiteral("cbSkin"));
    cbSkin->setToolTip(QStringLiteral("The pictures of the bricks and power-ups"));
    cbSkin->setMinimumWidth(160);
    auto* row = new QHBoxLayout(Panel7);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(4);
    auto* musicCaption = new QLabel(QStringLiteral("Music"));
    musicCaption->setFixedWidth(61);
    row->addWidget(musicCaption);
    row->addWidget(cbMusic);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("Pictures")));
    row->addWidget(cbSkin);
    row->addStretch(1);
    connect(cbMusic, &QComboBox::activated, this, Protected(&TMainForm::cbMusicChange));
    connect(cbSkin, &QComboBox::activated, this, Protected(&TMainForm::cbSkinChange));
}

void TMainForm::CreateCheckerPanel()
{
    Panel2 = CreatePanel(QStringLiteral("Panel2"));
    auto* caption = new QLabel(QStringLiteral("Problems"));
    caption->setMinimumWidth(1);
    lvProblems = new QListWidget;
    lvProblems->setObjectName(QStringLiteral("lvProblems"));
    lvProblems->setWordWrap(true);
    // On a small screen the panel gives way first, the grid never.
    lvProblems->setMinimumWidth(1);
    labCheck = new QLabel;
    labCheck->setObjectName(QStringLiteral("labCheck"));
    labCheck->setWordWrap(true);
    labCheck->setMinimumWidth(1);
    labCheck->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labCheck->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pbCheck = new QProgressBar;
    pbCheck->setObjectName(QStringLiteral("pbCheck"));
    pbCheck->setRange(0, CheckRuns);
    pbCheck->hide();
    btnCancelCheck = new QPushButton(QStringLiteral("Cancel"));
    btnCancelCheck->setObjectName(QStringLiteral("btnCancelCheck"));
    btnCancelCheck->hide();
    auto* progress = new QHBoxLayout;
    progress->addWidget(pbCheck, 1);
    progress->addWidget(btnCancelCheck);
    auto* column = new QVBoxLayout(Panel2);
    column->setContentsMargins(4, 0, 4, 4);
    column->setSpacing(2);
    column->addWidget(caption);
    column->addWidget(lvProblems, 2);
    column->addWidget(labCheck, 1);
    column->addLayout(progress);

    connect(lvProblems, &QListWidget::itemClicked, this, &TMainForm::lvProblemsClick);
    connect(btnCancelCheck, &QPushButton::clicked, this, &TMainForm::btnCancelCheckClick);
}

void TMainForm::CreateGrid()
{
    Panel3 = CreatePanel(QStringLiteral("Panel3"));
    Panel3->setFixedHeight(207);
    labLevel = new QLabel(QStringLiteral("Level: New one"));
    labLevel->setObjectName(QStringLiteral("labLevel"));
    dgrdField = new TDrawGrid(LevelColumns, LevelRows, 30, 18);
    dgrdField->setObjectName(QStringLiteral("dgrdField"));
    auto* layout = new QVBoxLayout(Panel3);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(labLevel);
    layout->addWidget(dgrdField, 1);

    connect(dgrdField, &TDrawGrid::DrawCell, this, &TMainForm::dgrdFieldDrawCell);
    connect(dgrdField, &TDrawGrid::SelectCell, this, &TMainForm::dgrdFieldSelectCell);
    connect(dgrdField, &TDrawGrid::MouseDown, this, &TMainForm::dgrdFieldMouseDown);
    connect(dgrdField, &TDrawGrid::MouseUp, this, &TMainForm::dgrdFieldMouseUp);
}

void TMainForm::CreateList()
{
    lvLevels = new TListView;
    lvLevels->setObjectName(QStringLiteral("lvLevels"));
    lvLevels->setFixedWidth(150);
    lvLevels->setFlow(QListView::TopToBottom);
    lvLevels->setWrapping(true);
    lvLevels->setResizeMode(QListView::Adjust);

    // A refused or failed question keeps the selection where it is.
    connect(lvLevels, &TListView::Changing, this, [this](QListWidgetItem* item, bool& allowChange) {
        if (!TEditorApplication::Protect([&] { lvLevelsChanging(item, allowChange); }))
            allowChange = false;
    });
    connect(lvLevels, &TListView::SelectItem, this, Protected(&TMainForm::lvLevelsSelectItem));
}

void TMainForm::ArrangePanels()
{
    Panel1 = CreatePanel(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(621);
    auto* column = new QVBoxLayout(Panel1);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel3);
    column->addWidget(Panel4);
    column->addWidget(Panel6);
    column->addWidget(Panel7);
    column->addStretch(1);

    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(lvLevels);
    row->addWidget(Panel1);
    row->addWidget(Panel2, 1);
    setCentralWidget(body);
}

void TMainForm::FormCreate()
{
    BrickList = std::make_unique<TBrickList>();
    PowerUpList = std::make_unique<TPowerUpList>();

    // A picture that cannot be read is reported and leaves out its entry
    // only: the rest of the palettes and the editor go on working.
    for (const BrickCode& brick : BrickCodes)
        TEditorApplication::Protect([&] {
            BrickList->AddItem(static_cast<std::uint8_t>(brick.kind),
                               QString::fromLatin1(brick.editorBitmap),
                               QString::fromLatin1(brick.paletteText));
        });
    BrickList->FillToolBar(
        ilBricks, tbBricks,
        std::bind_front(&TMainForm::PaletteButtonClick, this, tbBricks, &SelectedBrick));

    for (const PowerUpCode& powerUp : PowerUpCodes)
        TEditorApplication::Protect([&] {
            PowerUpList->AddItem(static_cast<std::uint8_t>(powerUp.value),
                                 QString::fromLatin1(powerUp.editorBitmap),
                                 QString::fromLatin1(powerUp.paletteText));
        });
    PowerUpList->FillToolBar(
        ilPowerUps, tbPowerUps,
        std::bind_front(&TMainForm::PaletteButtonClick, this, tbPowerUps, &SelectedPowerUp));

    // A renumbering that a crash stopped is finished (or dropped) first.
    TEditorApplication::Protect([] { TLevelFolder(LevelsFolder).Recover(); });
    FillLevelList();

    Tracks = QDir(MusicFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    cbSkin->addItem(QStringLiteral("Editor pictures"), QString());
    cbSkin->addItem(QStringLiteral("Game: default"), ImagesFolder);
    for (const QString& skin :
         QDir(ImagesFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        cbSkin->addItem(QStringLiteral("Game: ") + skin, ImagesFolder + skin + QLatin1Char('/'));

    ClearLevel(Level);
    if (!Tracks.isEmpty())
        Level.Name = Tracks.front().toStdString();
    LevelChanged();
}

void TMainForm::FillLevelList()
{
    // Refilling moves no level into the grid and asks nothing.
    followingLevel = true;
    lvLevels->clear();
    followingLevel = false;
    const QStringList files =
        QDir(LevelsFolder)
            .entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& file : files)
        AddLevelItem(file);
}

void TMainForm::FormDestroy()
{
    Level.Valid = false;
    // Clearing the steps reports a change of level that is no longer there.
    UndoStack->disconnect(this);
    // A check in progress has no one to report to; the game of a test
    // launch ends with the editor.
    for (QProcess* process : {CheckProcess, TestProcess})
        if (process) {
            process->disconnect(this);
            process->kill();
            process->waitForFinished(3000);
        }
    PowerUpList.reset();
    BrickList.reset();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    const bool answered = TEditorApplication::Protect([&] { FormCloseQuery(canClose); });
    event->setAccepted(answered && canClose);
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
    const TLevelContent before = TLevelContent::Of(Level, true);
    ClearLevel(Level);
    if (!Tracks.isEmpty())
        Level.Name = Tracks.front().toStdString();
    labLevel->setText(QStringLiteral("Level: New one"));
    FollowLevelInList(nullptr);
    PushStep(QStringLiteral("New Level"), before, true);
    // A new level has nothing to save yet.
    UndoStack->setClean();
}

void TMainForm::btnSaveLevelClick()
{
    if (Level.FileName.isEmpty()) {
        const QString path = NewLevelFileName();
        SaveLevelFile(path, Level);
        FollowLevelInList(AddLevelItem(QFileInfo(path).fileName()));
    } else {
        SaveLevelFile(Level.FileName, Level);
    }
    labLevel->setText(QStringLiteral("Level: ") + Level.FileName);
    UndoStack->setClean();
}

QString TMainForm::NewLevelFileName() const
{
    qint64 number = 1;
    for (int i = 0; i < lvLevels->count(); ++i) {
        const int listed = LevelNumber(lvLevels->item(i)->text());
        if (listed >= number)
            number = qint64(listed) + 1;
    }
    // The list shows the working folder while new levels go under the
    // program folder; when the two differ, a number may already be taken
    // there, and that file must not be overwritten.
    QString path;
    do {
        path = QStringLiteral("%1%2level%3.txt").arg(programFolder, LevelsFolder).arg(number++);
    } while (QFileInfo::exists(path));
#ifdef Q_OS_WIN
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
#endif
    return path;
}

bool TMainForm::ConfirmSave()
{
    if (!Level.Valid || !Level.Modified)
        return true;
    switch (AskConfirmation(QStringLiteral("Level changed, save changes to disk?"))) {
    case QMessageBox::Yes: btnSaveLevelClick(); return true;
    case QMessageBox::No: return true;
    default: return false;
    }
}
