#include "TLevelDocument.h"

#include <QUndoStack>

#include <algorithm>

TLevelDocument::TLevelDocument(QObject* parent)
    : QObject(parent)
    , UndoStack(new QUndoStack(this))
{
    connect(UndoStack, &QUndoStack::indexChanged, this, &TLevelDocument::LevelChanged);
    connect(UndoStack, &QUndoStack::cleanChanged, this, &TLevelDocument::LevelChanged);
}

void TLevelDocument::Clear(const std::string& track)
{
    const QString fileName = Level.FileName;
    ClearLevel(Level);
    Level.Name = track;
    FileNameWas(fileName);
    LevelChanged();
}

void TLevelDocument::Load(const QString& path)
{
    TLevelData level;
    LoadLevelFile(path, level);
    const QString fileName = Level.FileName;
    Level = level;
    FileNameWas(fileName);
    // Another level: the steps of the one before no longer apply.
    UndoStack->clear();
    LevelChanged();
}

void TLevelDocument::New(const std::string& track)
{
    const TLevelContent before = TLevelContent::Of(Level, true);
    const QString fileName = Level.FileName;
    ClearLevel(Level);
    Level.Name = track;
    FileNameWas(fileName);
    PushStep(QStringLiteral("New Level"), before, true);
    UndoStack->setClean();
}

void TLevelDocument::Save(const QString& path)
{
    const QString fileName = Level.FileName;
    SaveLevelFile(path, Level);
    FileNameWas(fileName);
    UndoStack->setClean();
}

void TLevelDocument::BeginStroke()
{
    strokeOpen = true;
    strokeChanged = false;
    strokeBefore = TLevelContent::Of(Level);
}

void TLevelDocument::StrokeChanged()
{
    Level.Modified = true;
    strokeChanged = true;
    emit Changed();
}

void TLevelDocument::EndStroke(const QString& text)
{
    const bool changed = strokeOpen && strokeChanged;
    strokeOpen = false;
    strokeChanged = false;
    if (changed)
        PushStep(text, strokeBefore);
}

void TLevelDocument::PushStep(const QString& text, const TLevelContent& before, bool withFileName)
{
    UndoStack->push(new TLevelCommand(text, before, TLevelContent::Of(Level, withFileName),
                                      [this](const TLevelContent& content) { Apply(content); }));
    LevelChanged();
}

void TLevelDocument::Undo()
{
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
        emit FileNameRestored();
    }
}

void TLevelDocument::LevelChanged()
{
    // Back at the saved state (or a fresh load) the level counts as unchanged.
    if (!strokeOpen)
        Level.Modified = !UndoStack->isClean();
    emit Changed();
}

void TLevelDocument::FileNameWas(const QString& fileName)
{
    if (Level.FileName != fileName)
        emit FileNameChanged();
}
