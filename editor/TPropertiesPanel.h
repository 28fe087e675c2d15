// The main window's level properties and problems: the music track chooser
// (the files of "data/music/"; a track the folder lacks shows as missing)
// and the list of what spoils the level (TLevelChecker), both kept up with
// the level as the designer paints. Clicking a problem that has a cell
// chooses that cell (CellChosen); the problem current in the list has its
// cell marked (CellMarked).
#pragma once

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <string>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class TLevelDocument;

class TPropertiesPanel : public QObject {
    Q_OBJECT

public:
    explicit TPropertiesPanel(TLevelDocument& document, QObject* parent = nullptr);

    // Reads the music folder.
    void FormCreate();
    // What a new level plays: the first track of the folder, none without.
    std::string FirstTrack() const;

    void cbMusicChange(int index);
    void lvProblemsClick(QListWidgetItem* item);

    QComboBox* cbMusic = nullptr;
    QListWidget* lvProblems = nullptr;
    QStringList Tracks; // the files of "data/music/", by name

signals:
    void CellChosen(int column, int row);
    // The cell of the problem current in the list; (-1, -1) for none.
    void CellMarked(QPoint cell);

private:
    void ShowTrack();
    void UpdateProblems();

    TLevelDocument& document;
};
