#include "TMainForm.h"

#include "LevelFormat.h"
#include "LevelNumber.h"
#include "LoadBitmap.h"
#include "ShellOpen.h"
#include "SysErrorMessage.h"
#include "TDrawGrid.h"
#include "TListView.h"
#include "TToolBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Picture indexes in ilMainMenu.
enum MenuPicture { PictureErase, PictureDraw, PictureNew, PictureSave, PictureTest };

const char* const MenuPictureFiles[] = {
    "editor/images/erase.png", "editor/images/draw.png", "editor/images/new.png",
    "editor/images/save.png",  "editor/images/test.png",
};

const QString LevelsFolder = QStringLiteral("data/levels/");

#ifdef Q_OS_WIN
const QString GameProgram = QStringLiteral("tarvolin.exe");
#else
const QString GameProgram = QStringLiteral("tarvolin");
#endif

QFrame* CreatePanel(const QString& name)
{
    auto* panel = new QFrame;
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::NoFrame);
    return panel;
}

QToolButton* CreateButton(const QString& name, const QString& hint)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}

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
    resize(829, 358);
    move(348, 156);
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

    TEditorApplication::Protect([this] { LoadMenuPictures(); });
    CreateActions();
    CreateMenus();
    CreateToolBars();
    CreatePalettes();
    CreateGrid();
    CreateList();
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

    menExit = new QAction(QStringLiteral("Exit"), this);
    menExit->setObjectName(QStringLiteral("menExit"));
    connect(menExit, &QAction::triggered, this, &TMainForm::menExitClick);
}

void TMainForm::CreateMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    menLevel = menuBar()->addMenu(QStringLiteral("Level"));
    menLevel->setObjectName(QStringLiteral("menLevel"));
    menLevel->addAction(menSaveLevel);
    menLevel->addAction(menTestLevel);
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

    connect(btnNewLevel, &QToolButton::clicked, this, &TMainForm::btnNewLevelClick);
    connect(btnSaveLevel, &QToolButton::clicked, this, Protected(&TMainForm::btnSaveLevelClick));
    connect(btnExec, &QToolButton::clicked, this, Protected(&TMainForm::menTestLevelClick));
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
    column->addStretch(1);

    Panel2 = CreatePanel(QStringLiteral("Panel2"));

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

    const QStringList files =
        QDir(LevelsFolder)
            .entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& file : files)
        AddLevelItem(file);

    ClearLevel(Level);
}

void TMainForm::FormDestroy()
{
    Level.Valid = false;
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

void TMainForm::lvLevelsChanging(QListWidgetItem*, bool& allowChange)
{
    allowChange = followingLevel || ConfirmSave();
}

void TMainForm::lvLevelsSelectItem(QListWidgetItem* item, bool selected)
{
    if (!selected || !item || followingLevel)
        return;
    LoadLevel(item->text());
    labLevel->setText(QStringLiteral("Level: ") + Level.FileName);
}

void TMainForm::LoadLevel(const QString& caption)
{
    TLevelData level;
    LoadLevelFile(LevelsFolder + caption, level);
    Level = level;
    if (Level.Valid)
        dgrdField->update();
}

void TMainForm::btnNewLevelClick()
{
    ClearLevel(Level);
    labLevel->setText(QStringLiteral("Level: New one"));
    FollowLevelInList(nullptr);
    dgrdField->update();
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

void TMainForm::menTestLevelClick()
{
    const QString program = programFolder + GameProgram;
    const QString testFile = programFolder + LevelsFolder + QStringLiteral("test.lvl");
    // A copy goes to the test file: the level keeps its own file, so a later
    // save still writes there.
    TLevelData copy = Level;
    if (!SaveLevelFile(testFile, copy))
        return;
    const int error = ShellOpen(this, program, {QStringLiteral("--level=test.lvl")}, programFolder);
    if (error != 0)
        ShowMessage(SysErrorMessage(error) + QStringLiteral("\r\n") + program + QLatin1Char('"'));
}

void TMainForm::btnDrawClick()
{
    btnDraw->setChecked(true);
    btnErase->setChecked(false);
}

void TMainForm::btnEraseClick()
{
    btnErase->setChecked(true);
    btnDraw->setChecked(false);
}

void TMainForm::ReleaseButtons(QToolBar* toolBar)
{
    for (QToolButton* button : toolBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        button->setChecked(false);
}

void TMainForm::PaletteButtonClick(QToolBar* toolBar, std::uint8_t* selected, QObject* sender)
{
    ReleaseButtons(toolBar);
    auto* button = dynamic_cast<TPaletteButton*>(sender);
    if (!button || !button->Tag)
        return;
    if (button->Tag->Value == *selected) {
        *selected = 0;
    } else {
        *selected = button->Tag->Value;
        button->setChecked(true);
    }
}

void TMainForm::dgrdFieldSelectCell(int column, int row, bool& canSelect)
{
    canSelect = true;
    if (column < 0 || column >= LevelColumns || row < 0 || row >= LevelRows)
        return;
    TLevelCell& cell = Level.Cells[column][row];
    if (btnErase->isChecked()) {
        cell = TLevelCell{};
        Level.Modified = true;
    } else if (btnDraw->isChecked()) {
        if (SelectedBrick != 0) {
            cell.Brick = SelectedBrick;
            Level.Modified = true;
        }
        if (SelectedPowerUp != 0 && cell.Brick != 0) {
            cell.PowerUp = SelectedPowerUp;
            Level.Modified = true;
        }
    }
}

void TMainForm::dgrdFieldDrawCell(QPainter* canvas, int column, int row, const QRect& rect)
{
    if (!Level.Valid || !BrickList || !PowerUpList)
        return;
    if (column < 0 || column >= LevelColumns || row < 0 || row >= LevelRows)
        return;
    const TLevelCell& cell = Level.Cells[column][row];
    if (cell.Brick > 0)
        if (const TBrickItem* item = BrickList->FindByValue(cell.Brick))
            canvas->drawImage(rect, item->Bitmap);
    // A 23 x 11 picture placed 7 pixels in reaches the cell's right and
    // bottom edges exactly.
    if (cell.PowerUp > 0)
        if (const TPowerUpItem* item = PowerUpList->FindByValue(cell.PowerUp))
            canvas->drawImage(rect.topLeft() + QPoint(7, 7), item->Bitmap);
}

int TMainForm::LevelsCompare(const QListWidgetItem* item1, const QListWidgetItem* item2) const
{
    const int number1 = LevelNumber(item1->text());
    const int number2 = LevelNumber(item2->text());
    return number1 < number2 ? -1 : number1 > number2 ? 1 : 0;
}

QListWidgetItem* TMainForm::AddLevelItem(const QString& caption)
{
    auto* item = new QListWidgetItem(caption);
    int row = 0;
    while (row < lvLevels->count() && LevelsCompare(lvLevels->item(row), item) <= 0)
        ++row;
    lvLevels->insertItem(row, item);
    return item;
}

void TMainForm::FollowLevelInList(QListWidgetItem* item)
{
    // The level is in the grid already: no question, no loading.
    followingLevel = true;
    if (item) {
        lvLevels->setCurrentItem(item);
        lvLevels->scrollToItem(item);
    } else {
        lvLevels->clearSelection();
    }
    followingLevel = false;
}
