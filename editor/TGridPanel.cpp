#include "TGridPanel.h"

#include "TDrawGrid.h"
#include "TLevelDocument.h"
#include "TLevelPictures.h"
#include "TMainFormShared.h"
#include "TPalettePanel.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>

TGridPanel::TGridPanel(TLevelDocument& document, const TPalettePanel& palettes,
                       const TLevelPictures& pictures, QObject* parent)
    : QObject(parent)
    , document(document)
    , palettes(palettes)
    , pictures(pictures)
{
    labLevel = new QLabel(QStringLiteral("Level: New one"));
    labLevel->setObjectName(QStringLiteral("labLevel"));
    dgrdField = new TDrawGrid(LevelColumns, LevelRows, 30, 18);
    dgrdField->setObjectName(QStringLiteral("dgrdField"));
    btnDraw = CreateButton(QStringLiteral("btnDraw"), QStringLiteral("Draw"));
    btnDraw->setCheckable(true);
    btnDraw->setChecked(true);
    btnErase = CreateButton(QStringLiteral("btnErase"), QStringLiteral("Erase"));
    btnErase->setCheckable(true);

    connect(dgrdField, &TDrawGrid::DrawCell, this, &TGridPanel::dgrdFieldDrawCell);
    connect(dgrdField, &TDrawGrid::SelectCell, this, &TGridPanel::dgrdFieldSelectCell);
    connect(dgrdField, &TDrawGrid::MouseDown, this, &TGridPanel::dgrdFieldMouseDown);
    connect(dgrdField, &TDrawGrid::MouseUp, this, &TGridPanel::dgrdFieldMouseUp);
    connect(btnDraw, &QToolButton::clicked, this, &TGridPanel::btnDrawClick);
    connect(btnErase, &QToolButton::clicked, this, &TGridPanel::btnEraseClick);
    connect(&document, &TLevelDocument::Changed, dgrdField, qOverload<>(&QWidget::update));
    connect(&document, &TLevelDocument::FileNameChanged, this, &TGridPanel::ShowFileName);
    connect(&pictures, &TLevelPictures::Changed, dgrdField, qOverload<>(&QWidget::update));
}

void TGridPanel::ShowFileName()
{
    const QString& fileName = document.Level.FileName;
    labLevel->setText(fileName.isEmpty() ? QStringLiteral("Level: New one")
                                         : QStringLiteral("Level: ") + fileName);
}

void TGridPanel::btnDrawClick()
{
    btnDraw->setChecked(true);
    btnErase->setChecked(false);
}

void TGridPanel::btnEraseClick()
{
    btnErase->setChecked(true);
    btnDraw->setChecked(false);
}

QString TGridPanel::StepText() const
{
    return btnErase->isChecked() ? QStringLiteral("Erase") : QStringLiteral("Paint");
}

void TGridPanel::dgrdFieldMouseDown()
{
    document.BeginStroke();
}

void TGridPanel::dgrdFieldMouseUp()
{
    document.EndStroke(StepText());
}

void TGridPanel::dgrdFieldSelectCell(int column, int row, bool& canSelect)
{
    canSelect = true;
    if (column < 0 || column >= LevelColumns || row < 0 || row >= LevelRows)
        return;
    const TLevelContent before = TLevelContent::Of(document.Level);
    TLevelCell& cell = document.Level.Cells[column][row];
    bool changed = false;
    if (btnErase->isChecked()) {
        cell = TLevelCell{};
        changed = true;
    } else if (btnDraw->isChecked()) {
        if (palettes.SelectedBrick != 0) {
            cell.Brick = palettes.SelectedBrick;
            changed = true;
        }
        if (palettes.SelectedPowerUp != 0 && cell.Brick != 0) {
            cell.PowerUp = palettes.SelectedPowerUp;
            changed = true;
        }
    }
    if (!changed)
        return;
    // A drag is one step once the button comes up; a click or a key is one
    // step at once.
    if (document.StrokeOpen())
        document.StrokeChanged();
    else
        document.PushStep(StepText(), before);
}

void TGridPanel::dgrdFieldDrawCell(QPainter* canvas, int column, int row, const QRect& rect)
{
    if (!document.Level.Valid || !palettes.BrickList || !palettes.PowerUpList)
        return;
    if (column < 0 || column >= LevelColumns || row < 0 || row >= LevelRows)
        return;
    const TLevelCell& cell = document.Level.Cells[column][row];
    if (cell.Brick > 0) {
        const QImage picture = pictures.BrickPicture(cell.Brick);
        if (!picture.isNull())
            canvas->drawImage(rect, picture);
    }
    // A 23 x 11 picture placed 7 pixels in reaches the cell's right and
    // bottom edges exactly.
    if (cell.PowerUp > 0) {
        const QImage picture = pictures.PowerUpPicture(cell.PowerUp);
        if (!picture.isNull())
            canvas->drawImage(rect.topLeft() + QPoint(7, 7), picture);
    }
}
