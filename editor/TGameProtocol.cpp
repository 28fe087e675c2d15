/*
 * Parses the game's result lines into TCheckRun and TTestResult and phrases them for the designer.
 * Each line first loses its line end; an error prefix is taken whole, and otherwise the line must
 * be the expected first word plus an exact count of key=value words, each key once and every
 * number in range. A line that fails counts as no result rather than an error, so stray output
 * between results is skipped.
 */
#include "TGameProtocol.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The words after the first of a line as key=value pairs; false when a word
// is no pair or a key comes twice.
bool ReadPairs(const QList<QByteArray>& words, QHash<QByteArray, QByteArray>& pairs)
{
    for (qsizetype i = 1; i < words.size(); ++i) {
        const qsizetype equals = words[i].indexOf('=');
        // indexOf gives -1 with no '=' and 0 for an empty key such as "=5"; both reject the word.
        if (equals <= 0)
            return false;
        const QByteArray key = words[i].left(equals);
        // A repeated key fails the line instead of one value overwriting the other.
        if (pairs.contains(key))
            return false;
        pairs.insert(key, words[i].mid(equals + 1));
    }
    return true;
}

bool ReadCount(const QByteArray& text, qint64& value)
{
    bool ok = false;
    value = text.toLongLong(&ok);
    // The parse fails on non-digit text and on an empty value, which is what a missing key yields
    // through QHash::value.
    return ok && value >= 0;
}

template <class T>
bool ReadCount(const QByteArray& text, T& value)
{
    qint64 wide = 0;
    // qint64 fields take the overload above; this one narrows for int fields, so hits=3000000000,
    // above int's maximum, fails the line.
    if (!ReadCount(text, wide) || wide > std::numeric_limits<T>::max())
        return false;
    value = static_cast<T>(wide);
    return true;
}

bool ReadSeconds(const QByteArray& text, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0;
}

QByteArray Trimmed(const QByteArray& line)
{
    QByteArray text = line;
    // "...\r\n" loses both characters; nothing else is trimmed, so spaces still separate words.
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return text;
}

QString Seconds(double value)
{
    // One decimal and a unit: 12.34 becomes "12.3 s".
    return QString::number(value, 'f', 1) + QStringLiteral(" s");
}

} // namespace

TGameProtocol::TLineKind TGameProtocol::ReadCheckLine(const QByteArray& line, TCheckRun& run,
                                                      QString& error)
{
    const QByteArray text = Trimmed(line);
    // 12 is the length of "check error ".
    if (text.startsWith("check error ")) {
        error = QString::fromUtf8(text.mid(12)).trimmed();
        return ErrorLine;
    }
    const QList<QByteArray> words = text.split(' ');
    QHash<QByteArray, QByteArray> pairs;
    // Eight words: "check" and seven pairs; as all seven keys must parse and none may repeat, the
    // pairs are exactly those keys, in any order.
    if (words.size() != 8 || words[0] != "check" || !ReadPairs(words, pairs))
        return OtherLine;
    // Fields go into a local so run keeps its old value when the line fails.
    TCheckRun read;
    const QByteArray result = pairs.value("result");
    if (!ReadCount(pairs.value("run"), read.Run) || !ReadCount(pairs.value("start"), read.Start) ||
        !ReadSeconds(pairs.value("time"), read.Time) ||
        !ReadCount(pairs.value("hits"), read.Hits) ||
        !ReadCount(pairs.value("untouched"), read.Untouched) ||
        !ReadSeconds(pairs.value("since-hit"), read.SinceHit) ||
        (result != "cleared" && result != "lost" && result != "timeout"))
        return OtherLine;
    read.Result = QString::fromLatin1(result);
    run = read;
    return RunLine;
}

bool TGameProtocol::ReadTestLine(const QByteArray& line, TTestResult& result)
{
    const QByteArray text = Trimmed(line);
    if (text.startsWith("test-level error ")) {
        // 17 is the length of "test-level error "; such a line counts as a result with Result
        // "error".
        result = TTestResult{.Result = QStringLiteral("error"),
                             .Error = QString::fromUtf8(text.mid(17)).trimmed()};
        return true;
    }
    const QList<QByteArray> words = text.split(' ');
    QHash<QByteArray, QByteArray> pairs;
    // Five words: "test-level" and the four pairs result, time, balls-lost and score.
    if (words.size() != 5 || words[0] != "test-level" || !ReadPairs(words, pairs))
        return false;
    TTestResult read;
    const QByteArray outcome = pairs.value("result");
    if (!ReadSeconds(pairs.value("time"), read.Time) ||
        !ReadCount(pairs.value("balls-lost"), read.BallsLost) ||
        !ReadCount(pairs.value("score"), read.Score) ||
        (outcome != "cleared" && outcome != "lost" && outcome != "left"))
        return false;
    read.Result = QString::fromLatin1(outcome);
    result = read;
    return true;
}

QString TGameProtocol::DescribeCheck(const QList<TCheckRun>& runs, int asked)
{
    if (runs.isEmpty())
        return QStringLiteral("The check gave no result.");
    QList<double> clearTimes;
    QStringList failures;
    for (const TCheckRun& run : runs) {
        if (run.Result == QLatin1String("cleared")) {
            clearTimes << run.Time;
            continue;
        }
        // Each run that did not clear gets its own line; any result but lost here is a timeout.
        QString why = run.Result == QLatin1String("lost")
                          ? QStringLiteral("Run %1: all balls lost after %2")
                          : QStringLiteral("Run %1: not cleared within %2");
        why = why.arg(run.Run).arg(Seconds(run.Time));
        if (run.Untouched > 0)
            why += QStringLiteral("; %1 bricks never hit").arg(run.Untouched);
        // The hint needs at least half the run without a hit: time 60.0 and since-hit 40.0 add ";
        // no brick hit in the last 40.0 s".
        if (run.SinceHit >= run.Time / 2 && run.SinceHit > 0)
            why += QStringLiteral("; no brick hit in the last %1").arg(Seconds(run.SinceHit));
        failures << why + QLatin1Char('.');
    }
    // 3 runs of 5 asked add " (only 3 different of the 5 asked were found)" to the summary line.
    const QString found = runs.size() < asked
                              ? QStringLiteral(" (only %1 different of the %2 asked were found)")
                                    .arg(runs.size())
                                    .arg(asked)
                              : QString();
    QStringList lines;
    if (runs.size() == 1) {
        lines << (clearTimes.isEmpty() ? QStringLiteral("Not cleared in the one run%1.").arg(found)
                                       : QStringLiteral("Cleared in the one run%1: %2.")
                                             .arg(found, Seconds(clearTimes.front())));
    } else if (!clearTimes.isEmpty()) {
        // Three runs, two cleared in 10.2 and 14.8, give "Cleared in 2 of 3 runs: shortest 10.2 s,
        // longest 14.8 s.", then the third run's line.
        const auto [shortest, longest] = std::minmax_element(clearTimes.begin(), clearTimes.end());
        lines << QStringLiteral("Cleared in %1 of %2 runs%3: shortest %4, longest %5.")
                     .arg(clearTimes.size())
                     .arg(runs.size())
                     .arg(found, Seconds(*shortest), Seconds(*longest));
    } else {
        lines << QStringLiteral("Not cleared in any of %1 runs%2.").arg(runs.size()).arg(found);
    }
    // The summary comes first, then the failed runs in the order they were read.
    return (lines + failures).join(QLatin1Char('\n'));
}

QString TGameProtocol::DescribeTest(const TTestResult& result)
{
    if (result.Result == QLatin1String("error"))
        return QStringLiteral("The game could not play the level: ") + result.Error;
    // Any result other than cleared and lost, that is left, reads as leaving the game.
    const QString outcome = result.Result == QLatin1String("cleared")
                                ? QStringLiteral("Level cleared")
                            : result.Result == QLatin1String("lost")
                                ? QStringLiteral("Level not cleared: all balls lost")
                                : QStringLiteral("Level not cleared: left the game");
    return QStringLiteral("%1.\nTime played: %2\nBalls lost: %3\nScore: %4")
        .arg(outcome, Seconds(result.Time))
        .arg(result.BallsLost)
        .arg(result.Score);
}
