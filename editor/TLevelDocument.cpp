/*
 * Owns the edited level, its QUndoStack and a record of what each file name last held. After every
 * change it recomputes the modified flag by comparing the level with that record. Clear, Load and
 * Save update the record through Remember. Strokes and steps go through the undo stack, whose
 * index changes call LevelChanged. Apply is the only path by which undo and redo touch the level.
 * FileNameWas compares the file name from before each change with the current one and raises
 * FileNameChanged when they differ.
 */
#include "TLevelDocument.h"

#include <QUndoStack>

#include <algorithm>

TLevelDocument::TLevelDocument(QObject* parent)
    : QObject(parent)
    , UndoStack(new QUndoStack(this))
{
    // Push, undo and redo all move the index, so the modified flag and the views follow each of
    // them.
    connect(UndoStack, &QUndoStack::indexChanged, this, &TLevelDocument::LevelChanged);
}

void TLevelDocument::Clear(const std::string& track)
{
    const QString fileName = Level.FileName;
    ClearLevel(Level);
    Level.Name = track;
    // An empty level is remembered under the empty file name, so it reads as unmodified until it
    // is edited.
    Remember(QString());
    FileNameWas(fileName);
    emit Replaced();
    LevelChanged();
}

void TLevelDocument::Load(const QString& path)
{
    TLevelData level;
    LoadLevelFile(path, level);
    const QString fileName = Level.FileName;
    // The level is read into a local record first, so a failed read leaves Level and the record as
    // they were.
    Level = level;
    Remember(Level.FileName);
    FileNameWas(fileName);
    // Another level: the steps of the one before no longer apply.
    UndoStack->clear();
    emit Replaced();
    LevelChanged();
}

void TLevelDocument::New(const std::string& track)
{
    const TLevelContent before = TLevelContent::Of(Level, true);
    const QString fileName = Level.FileName;
    ClearLevel(Level);
    Level.Name = track;
    Remember(QString());
    FileNameWas(fileName);
    emit Replaced();
    // Pushed with its file name, so undoing brings back both the level before and its file through
    // Apply.
    PushStep(QStringLiteral("New Level"), before, true);
}

void TLevelDocument::Save(const QString& path)
{
    const QString fileName = Level.FileName;
    SaveLevelFile(path, Level);
    Remember(Level.FileName);
    FileNameWas(fileName);
    LevelChanged();
}

void TLevelDocument::BeginStroke()
{
    strokeOpen = true;
    strokeBefore = TLevelContent::Of(Level);
}

void TLevelDocument::RevertStroke()
{
    if (strokeOpen)
        std::copy(&strokeBefore.Cells[0][0], &strokeBefore.Cells[0][0] + LevelColumns * LevelRows,
                  &Level.Cells[0][0]);
}

void TLevelDocument::StrokeChanged()
{
    LevelChanged();
}

void TLevelDocument::EndStroke(const QString& text)
{
    if (!strokeOpen)
        return;
    strokeOpen = false;
    // A stroke that ends where it began pushes no step, but the views still refresh because its
    // moves may have shown other cells.
    if (!strokeBefore.SameLevel(TLevelContent::Of(Level)))
        PushStep(text, strokeBefore);
    else
        LevelChanged();
}

void TLevelDocument::PushStep(const QString& text, const TLevelContent& before, bool withFileName)
{
    UndoStack->push(new TLevelCommand(text, before, TLevelContent::Of(Level, withFileName),
                                      [this](const TLevelContent& content) { Apply(content); }));
    LevelChanged();
}

void TLevelDocument::Undo()
{
    // Ignored while a stroke is open, because strokeBefore would no longer match the level the
    // stroke ends on.
    if (!strokeOpen)
        UndoStack->undo();
}

void TLevelDocument::Redo()
{
    if (!strokeOpen)
        UndoStack->redo();
}

void TLevelDocument::Apply(const TLevelContent& content)
{
    std::copy(&content.Cells[0][0], &content.Cells[0][0] + LevelColumns * LevelRows,
              &Level.Cells[0][0]);
    Level.Name = content.Name;
    if (content.FileName) {
        const QString fileName = Level.FileName;
        Level.FileName = *content.FileName;
        FileNameWas(fileName);
        // Raised on every step that carries a file name, even when the name did not change.
        emit FileNameRestored();
    }
}

void TLevelDocument::LevelChanged()
{
    const auto file = fileContents.constFind(Level.FileName);
    // A file name that was never remembered counts as modified. Otherwise only cells and name are
    // compared, so undoing back to the saved state clears the flag.
    Level.Modified = file == fileContents.constEnd() || !file->SameLevel(TLevelContent::Of(Level));
    emit Changed();
}

void TLevelDocument::Remember(const QString& fileName)
{
    fileContents.insert(fileName, TLevelContent::Of(Level));
}

void TLevelDocument::FileNameWas(const QString& fileName)
{
    if (Level.FileName != fileName)
        emit FileNameChanged();
}
