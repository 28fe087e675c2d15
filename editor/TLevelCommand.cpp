/*
 * Takes snapshots of a level and replays them through a callback, so that a QUndoStack can move
 * the editor between the states before and after a change. TLevelContent::Of takes a snapshot and
 * SameLevel compares two of them. TLevelCommand hands one snapshot or the other to its apply
 * function.
 */
#include "TLevelCommand.h"

#include <algorithm>
#include <utility>

TLevelContent TLevelContent::Of(const TLevelData& level, bool withFileName)
{
    TLevelContent content;
    std::copy(&level.Cells[0][0], &level.Cells[0][0] + LevelColumns * LevelRows,
              &content.Cells[0][0]);
    content.Name = level.Name;
    if (withFileName)
        content.FileName = level.FileName;
    return content;
}

bool TLevelContent::SameLevel(const TLevelContent& other) const
{
    return Name == other.Name &&
           std::equal(&Cells[0][0], &Cells[0][0] + LevelColumns * LevelRows, &other.Cells[0][0],
                      [](const TLevelCell& a, const TLevelCell& b) {
                          // Only brick and power-up are compared; TLevelCell has no other fields.
                          return a.Brick == b.Brick && a.PowerUp == b.PowerUp;
                      });
}

TLevelCommand::TLevelCommand(const QString& text, TLevelContent before, TLevelContent after,
                             TApply apply)
    : QUndoCommand(text)
    , before(std::move(before))
    , after(std::move(after))
    , apply(std::move(apply))
{
}

void TLevelCommand::undo()
{
    apply(before);
    done = false;
}

void TLevelCommand::redo()
{
    if (!done)
        apply(after);
    done = true;
}
