#include "data/TDatabaseError.h"

#include <QSqlError>

namespace {

QString messageOf(const QSqlError &error)
{
    // The driver's part ("Unable to fetch row") adds nothing for the user.
    const QString own = error.databaseText().trimmed();
    return own.isEmpty() ? error.text().trimmed() : own;
}

} // namespace

TDatabaseError::TDatabaseError(const QString &aMessage)
    : std::runtime_error(aMessage.toStdString())
    , FMessage(aMessage)
{ }

TDatabaseError::TDatabaseError(const QSqlError &aError)
    : TDatabaseError(messageOf(aError))
{ }
