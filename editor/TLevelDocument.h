// The level in the main window's grid and its undo steps, shared by the
// window's panels: the grid paints it, the properties choose its track, the
// level list loads it, the window saves it and the game runs play a copy.
// Every change is one step on the undo stack (a click, a whole drag stroke,
// an erase, a new level, a track choice). The level counts as changed
// exactly when its cells or track differ from its file as last read or
// written (a new level: from the empty level it started as), however the
// steps got it there.
#pragma once

#include "TLevelCommand.h"
#include "TLevelData.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <string>

class QUndoStack;

class TLevelDocument : public QObject {
    Q_OBJECT

public:
    explicit TLevelDocument(QObject* parent = nullptr);

    TLevelData Level;
    QUndoStack* UndoStack = nullptr;

    // An empty level playing track, without a step (the window's first).
    void Clear(const std::string& track);
    // Reads the level file in place of the level; the steps of the level
    // before no longer apply. Raises EInOutError, the level unchanged.
    void Load(const QString& path);
    // An empty level without file playing track, as a step that brings the
    // level before back with its file. It has nothing to save yet.
    void New(const std::string& track);
    // Writes the level to path, its file from then on, and takes that as
    // the saved state. Raises EInOutError.
    void Save(const QString& path);

    // A change the designer makes in several moves, such as a drag across
    // the grid: the level as it is now is what the step undoes to.
    void BeginStroke();
    bool StrokeOpen() const { return strokeOpen; }
    // Puts the cells back as they were when the stroke began, for a shape
    // that is drawn anew at each move.
    void RevertStroke();
    // A move of the stroke may have changed the level: show it.
    void StrokeChanged();
    // Pushes the whole stroke as one step when it changed the level.
    void EndStroke(const QString& text);

    // Pushes the change made since before as one step; withFileName when the
    // change gave the level another file.
    void PushStep(const QString& text, const TLevelContent& before, bool withFileName = false);
    // Not while a stroke is open.
    void Undo();
    void Redo();

signals:
    // The cells, the track or the changed flag may differ: show them again.
    void Changed();
    // Another level took the place of the one before (cleared, loaded or
    // new): what was found out about that one no longer applies.
    void Replaced();
    // Level.FileName took another value.
    void FileNameChanged();
    // A step gave back the file of its content (undoing or redoing a new
    // level), whether or not that differs.
    void FileNameRestored();

private:
    void Apply(const TLevelContent& content);
    void LevelChanged();
    // Tells of another file name when the level's differs from fileName.
    void FileNameWas(const QString& fileName);
    // What the file (by name; "" for a new level) holds, as far as known.
    void Remember(const QString& fileName);

    QHash<QString, TLevelContent> fileContents;

    bool strokeOpen = false;
    TLevelContent strokeBefore;
};
