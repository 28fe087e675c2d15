// One step on the editor's undo stack: a change of the level in the grid (a
// click, a whole drag stroke, an erase, a new level, another music track),
// kept as the level's content before and after. A new level also changes
// the file the level belongs to; other steps leave it alone, so undoing a
// stroke after a save still saves to the same file.
#pragma once

#include "TLevelData.h"

#include <QUndoCommand>

#include <functional>
#include <optional>

struct TLevelContent {
    TLevelCell Cells[LevelColumns][LevelRows];
    std::string Name;
    std::optional<QString> FileName; // set only by steps that change it

    static TLevelContent Of(const TLevelData& level, bool withFileName = false);
    // The same cells and name (the file name aside).
    bool SameLevel(const TLevelContent& other) const;
};

class TLevelCommand : public QUndoCommand {
public:
    using TApply = std::function<void(const TLevelContent& content)>;

    // The change has been made already: the first redo (from push) does
    // nothing; later ones apply after, undo applies before.
    TLevelCommand(const QString& text, TLevelContent before, TLevelContent after, TApply apply);

    void undo() override;
    void redo() override;

private:
    TLevelContent before;
    TLevelContent after;
    TApply apply;
    bool done = true;
};
