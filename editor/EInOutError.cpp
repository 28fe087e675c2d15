/*
 * Joins the action, the quoted file name and the reason into the message, and keeps the file name.
 */
#include "EInOutError.h"

EInOutError::EInOutError(const QString& action, const QString& fileName, const QString& reason)
    : std::runtime_error(
          QStringLiteral("%1 \"%2\": %3").arg(action, fileName, reason).toStdString())
    , fileName(fileName)
{
}
