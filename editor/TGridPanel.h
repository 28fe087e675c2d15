// The main window's grid and its tools: the label naming the level's file,
// the 20 x 10 grid that shows the level with the chosen pictures
// (TLevelPictures), and the Draw and Erase tools that paint it with the
// palettes' choice. A click or a key paints one cell as one step, a drag
// every cell it passes as one step.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QLabel;
class QPainter;
class QToolButton;
class TDrawGrid;
class TLevelDocument;
class TLevelPictures;
class TPalettePanel;

class TGridPanel : public QObject {
    Q_OBJECT

public:
    TGridPanel(TLevelDocument& document, const TPalettePanel& palettes,
               const TLevelPictures& pictures, QObject* parent = nullptr);

    // Exactly one of the two tools is down; Draw at start.
    void btnDrawClick();
    void btnEraseClick();
    void dgrdFieldDrawCell(QPainter* canvas, int column, int row, const QRect& rect);
    void dgrdFieldSelectCell(int column, int row, bool& canSelect);
    void dgrdFieldMouseDown();
    void dgrdFieldMouseUp();

    QLabel* labLevel = nullptr;
    TDrawGrid* dgrdField = nullptr;
    QToolButton* btnDraw = nullptr;
    QToolButton* btnErase = nullptr;

private:
    void ShowFileName();
    // The name of the step the tool makes.
    QString StepText() const;

    TLevelDocument& document;
    const TPalettePanel& palettes;
    const TLevelPictures& pictures;
};
