/*
 * Keeps the music chooser and the problems list in step with the level document. Each Changed
 * signal from the document rebuilds both views. Choosing a track writes it into the level as an
 * undoable step. The problem items carry their cell, and that cell is emitted when an item is
 * clicked or becomes current.
 */
#include "TPropertiesPanel.h"

#include "TEditorApplication.h"
#include "TLevelChecker.h"
#include "TLevelDocument.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>

namespace {

// The path is relative to the working folder, which main sets to the data folder.
const QString MusicFolder = QStringLiteral("data/music/");

} // namespace

TPropertiesPanel::TPropertiesPanel(TLevelDocument& document, QObject* parent)
    : QObject(parent)
    , document(document)
{
    cbMusic = new QComboBox;
    cbMusic->setObjectName(QStringLiteral("cbMusic"));
    cbMusic->setToolTip(QStringLiteral("The level's music track"));
    cbMusic->setMinimumWidth(220);
    lvProblems = new QListWidget;
    lvProblems->setObjectName(QStringLiteral("lvProblems"));
    lvProblems->setWordWrap(true);
    // On a small screen the panel gives way first, the grid never.
    lvProblems->setMinimumWidth(1);

    // Protected wraps the handler so that anything it raises goes through the application's
    // Protect path.
    connect(cbMusic, &QComboBox::activated, this,
            TEditorApplication::Protected(this, &TPropertiesPanel::cbMusicChange));
    connect(lvProblems, &QListWidget::itemClicked, this, &TPropertiesPanel::lvProblemsClick);
    connect(lvProblems, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // The item's stored cell, or (-1, -1) when the list has no current item, for example after
        // it is cleared.
        emit CellMarked(item ? item->data(Qt::UserRole).toPoint() : QPoint(-1, -1));
    });
    connect(&document, &TLevelDocument::Changed, this, [this] {
        ShowTrack();
        UpdateProblems();
    });
}

void TPropertiesPanel::FormCreate()
{
    // Files only, hidden ones included, sorted by name. A folder that is missing yields an empty
    // list.
    Tracks = QDir(MusicFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

std::string TPropertiesPanel::FirstTrack() const
{
    return Tracks.isEmpty() ? std::string() : Tracks.front().toStdString();
}

void TPropertiesPanel::ShowTrack()
{
    // document.Level.Name holds the level's track name.
    const QString track = QString::fromStdString(document.Level.Name);
    cbMusic->clear();
    for (const QString& name : Tracks)
        cbMusic->addItem(name, name);
    int index = -1;
    // The match ignores case, and when several files match, the last one wins.
    for (int i = 0; i < Tracks.size(); ++i)
        if (Tracks[i].compare(track, Qt::CaseInsensitive) == 0)
            index = i;
    if (index < 0) {
        // The game would play no track of its own for this level.
        cbMusic->addItem(track.isEmpty() ? QStringLiteral("(no track)")
                                         : track + QStringLiteral(" (missing)"),
                         track);
        index = cbMusic->count() - 1;
    }
    cbMusic->setCurrentIndex(index);
}

void TPropertiesPanel::cbMusicChange(int index)
{
    const std::string track = cbMusic->itemData(index).toString().toStdString();
    // Choosing the track already set adds no undo step.
    if (track == document.Level.Name)
        return;
    // The snapshot taken before the change is what PushStep keeps for undo.
    const TLevelContent before = TLevelContent::Of(document.Level);
    document.Level.Name = track;
    document.PushStep(QStringLiteral("Choose Track"), before);
}

void TPropertiesPanel::UpdateProblems()
{
    lvProblems->clear();
    // Tracks is passed in so the checker can tell whether the level's track exists.
    for (const TLevelProblem& problem : TLevelChecker::Check(document.Level, Tracks)) {
        auto* item = new QListWidgetItem(problem.Text, lvProblems);
        // The cell is stored as x = column and y = row.
        item->setData(Qt::UserRole, QPoint(problem.Column, problem.Row));
    }
}

void TPropertiesPanel::lvProblemsClick(QListWidgetItem* item)
{
    const QPoint cell = item ? item->data(Qt::UserRole).toPoint() : QPoint(-1, -1);
    // Problems without a cell store negative coordinates, and clicking them chooses nothing.
    if (cell.x() >= 0 && cell.y() >= 0)
        emit CellChosen(cell.x(), cell.y());
}
