/*
 * Reads the level number out of a file name by cutting the name down, then accepting only an
 * optional sign followed by decimal digits.
 */
#include "LevelNumber.h"

int LevelNumber(const QString& fileName)
{
    QString rest = fileName;
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        rest.truncate(dot);
    qsizetype start = 0;
    // Letters lie above '9' and are skipped, while digits, signs and blanks stop the skip:
    // "levelA1" keeps "1".
    while (start < rest.size() && rest[start] > QLatin1Char('9'))
        ++start;
    while (start < rest.size() && rest[start] == QLatin1Char(' '))
        ++start;
    rest = rest.mid(start);

    // Only an optional sign and decimal digits count; toInt alone would also
    // take surrounding blanks.
    qsizetype first =
        rest.startsWith(QLatin1Char('-')) || rest.startsWith(QLatin1Char('+')) ? 1 : 0;
    // An empty rest or a lone sign gives 0.
    if (first == rest.size())
        return 0;
    for (qsizetype i = first; i < rest.size(); ++i)
        if (rest[i] < QLatin1Char('0') || rest[i] > QLatin1Char('9'))
            return 0;
    // toInt fails on a number too large for an int, which also gives 0.
    bool ok = false;
    const int number = rest.toInt(&ok, 10);
    return ok ? number : 0;
}
