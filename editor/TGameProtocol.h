// The lines the game program prints in the two modes the editor starts it
// in: the level check (one line per run, headless) and the test launch that
// comes back (one line when the game ends). The editor reads them here and
// turns them into the texts it shows; any other line of the game's output is
// no result and is skipped.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One run of the level check.
struct TCheckRun {
    int Run = 0;
    qint64 Start = 0;    // the start time the run's random numbers came from
    QString Result;      // "cleared", "lost" or "timeout"
    double Time = 0;     // game seconds played
    int Hits = 0;        // bricks hit
    int Untouched = 0;   // breakable bricks never hit
    double SinceHit = 0; // game seconds since the last brick hit
};

// How a test launch ended.
struct TTestResult {
    QString Result;  // "cleared", "lost", "left", or "error" when no play came about
    QString Error;   // with "error": the game's text
    double Time = 0; // seconds played
    int BallsLost = 0;
    qint64 Score = 0;
};

class TGameProtocol {
public:
    enum TLineKind { OtherLine, RunLine, ErrorLine };

    // "check run=1 start=... result=... time=... hits=... untouched=...
    // since-hit=..." gives a run; "check error <text>" the error text; a
    // broken or foreign line is OtherLine.
    static TLineKind ReadCheckLine(const QByteArray& line, TCheckRun& run, QString& error);
    // "test-level result=... time=... balls-lost=... score=...", or
    // "test-level error <text>" when the game failed before or outside play.
    static bool ReadTestLine(const QByteArray& line, TTestResult& result);

    // What the check found, for the checker panel: the shortest and longest
    // clear time, and for each run that did not clear, why. asked: the runs
    // the game was asked for; it finds fewer different ones for a level that
    // plays the same game from most start times, and that is said.
    static QString DescribeCheck(const QList<TCheckRun>& runs, int asked);
    static QString DescribeTest(const TTestResult& result);
};
