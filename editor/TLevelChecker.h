// Finds what makes a level unplayable or spoils it, as the designer paints:
// no breakable brick (the level would end at once), a power-up on a fixed
// brick (it can never drop), breakable bricks that no ball can reach (walled
// in by fixed bricks), and a music track that is not in the music folder.
// The checker panel lists the problems; one with a cell selects it.
#pragma once

#include "TLevelData.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TLevelProblem {
    QString Text;
    int Column = -1; // -1: the problem has no cell
    int Row = -1;
};

class TLevelChecker {
public:
    // tracks: the files of the music folder. A level without a track line
    // has no track to miss.
    static QList<TLevelProblem> Check(const TLevelData& level, const QStringList& tracks);

    // Whether the ball can reach each cell's brick, fixed bricks being the
    // only walls (every other brick breaks when hit). The ball moves in the
    // game's field as a square of the game's size; it starts below the grid.
    static void ReachableBricks(const TLevelData& level, bool reachable[LevelColumns][LevelRows]);
};
