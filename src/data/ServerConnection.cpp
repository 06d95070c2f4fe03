/*
 * Opens the main connection on the PostgreSQL driver and turns connect errors into messages for
 * the user. Both open functions go through tryOpen(), which checks the settings, registers the
 * connection under the name the file store also uses, opens it and prepares search path and
 * schema. A refused open comes back as a value, so that the asking variant can request a password
 * and try once more; other failures throw. Server and password are remembered after a full
 * success, for ReopenServerMainConnection().
 */
#include "data/ServerConnection.h"

#include "data/MainConnection.h"
#include "data/RowReader.h"
#include "data/ServerSchema.h"
#include "data/TDatabaseError.h"
#include "platform/Platform.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <optional>

namespace {

ServerStore lastServer;
QString lastPassword;

QString connectionName()
{
    return QString::fromLatin1(MainConnectionNames::ConnectionName);
}

// The main connection on the QPSQL driver; one on another driver is closed
// and given up first.
QSqlDatabase serverConnection()
{
    if (QSqlDatabase::contains(connectionName())) {
        QSqlDatabase existing = QSqlDatabase::database(connectionName(), false);
        if (existing.driverName() == QLatin1String("QPSQL"))
            return existing;
        existing.close();
        // This copy must let go of the connection before its name is removed and registered again
        // on the other driver.
        existing = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName());
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName());
    if (!db.isValid())
        throw TDatabaseError(QStringLiteral("Der PostgreSQL-Treiber (QPSQL) ist nicht verfügbar.\r\n\r\nBitte "
                                            "installieren Sie das Paket \"libqt6sql6-psql\"."));
    return db;
}

void applyFields(QSqlDatabase &db, const ServerStore &server, const QString &password)
{
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setDatabaseName(server.name);
    db.setUserName(server.user);
    db.setPassword(password);
    // StoreSettings::problems admits only plain names here: the driver hands
    // the options to libpq as they are.
    QStringList options {QStringLiteral("connect_timeout=10")};
    // Empty settings are left out, so libpq's own defaults or environment apply. With sslMode
    // "require" and no service, the options become "connect_timeout=10;sslmode=require".
    if (!server.sslMode.isEmpty())
        options << QStringLiteral("sslmode=") + server.sslMode;
    if (!server.service.isEmpty())
        options << QStringLiteral("service=") + server.service;
    db.setConnectOptions(options.join(QLatin1Char(';')));
}

// Puts the built-in functions after the program's schema, so that its sum()
// is the one the statements get (see ServerFunctions).
void searchProgramSchemaFirst(QSqlDatabase &db)
{
    // PostgreSQL searches pg_catalog before everything else unless the path names it, so appending
    // it moves it to the end: "public" becomes "public, pg_catalog". The WHERE clause leaves a
    // path that already names it unchanged, and the final false makes the setting last for the
    // session, not just the transaction.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT set_config('search_path', current_setting('search_path') || "
                                   "', pg_catalog', false) WHERE current_setting('search_path') !~ 'pg_catalog'")))
        throw TDatabaseError(query.lastError());
}

QString place(const ServerStore &server)
{
    if (!server.service.isEmpty())
        return QStringLiteral("Dienst \"%1\"").arg(server.service);
    return QStringLiteral("%1:%2").arg(server.host).arg(server.port);
}

} // namespace

// The tests run from top to bottom and the first match wins. They look for English wording,
// regardless of case; a text that none of them recognises, such as a translated one, ends in the
// general message with the driver's own words.
QString ServerConnectMessage(const ServerStore &server, const QSqlError &error)
{
    const QString text = error.databaseText() + QLatin1Char(' ') + error.driverText();
    const auto has = [&text](const char *part) { return text.contains(QLatin1String(part), Qt::CaseInsensitive); };
    const QString where = place(server);
    if (has("could not translate host name") || has("Name or service not known") || has("failure in name resolution"))
        return QStringLiteral("Der Datenbankserver \"%1\" wurde nicht gefunden.\r\n\r\nBitte prüfen Sie den Namen "
                              "des Servers.")
            .arg(server.host);
    if (has("password authentication failed") || has("no password supplied") || has("authentication failed"))
        return QStringLiteral("Die Anmeldung am Datenbankserver %1 als \"%2\" ist fehlgeschlagen.\r\n\r\nBitte prüfen "
                              "Sie Benutzername und Passwort.")
            .arg(where, server.user);
    // "does not exist" is shared by the messages for a missing database and a missing role, so the
    // second word decides which one is reported.
    if (has("does not exist") && has("database"))
        return QStringLiteral("Die Datenbank \"%1\" gibt es auf dem Datenbankserver %2 nicht.\r\n\r\nBitte legen Sie "
                              "sie an (createdb) oder prüfen Sie ihren Namen.")
            .arg(server.name, where);
    if (has("does not exist") && has("role"))
        return QStringLiteral("Den Benutzer \"%1\" gibt es auf dem Datenbankserver %2 nicht.").arg(server.user, where);
    if (has("Connection refused") || has("timeout expired") || has("could not connect") || has("No route to host"))
        return QStringLiteral("Der Datenbankserver %1 antwortet nicht.\r\n\r\nBitte prüfen Sie Server und Port und ob "
                              "der Server läuft.")
            .arg(where);
    if (has("definition of service"))
        return QStringLiteral("Den Dienst \"%1\" gibt es in pg_service.conf nicht.").arg(server.service);
    return QStringLiteral("Die Verbindung zum Datenbankserver %1 ist fehlgeschlagen:\r\n\r\n%2")
        .arg(where, error.databaseText().trimmed().isEmpty() ? error.text().trimmed() : error.databaseText().trimmed());
}

namespace {

// The connect itself: the driver's error when the server could not be
// reached or refused the login; any later failure throws.
std::optional<QSqlError> tryOpen(const ServerStore &server, const QString &password)
{
    // Checked before the registered connection is touched, so rejected settings leave an open
    // connection running.
    const QStringList problems = StoreSettings::problems(server);
    if (!problems.isEmpty())
        throw TDatabaseError(problems.join(QStringLiteral("\r\n")));
    QSqlDatabase db = serverConnection();
    if (db.isOpen())
        db.close();
    applyFields(db, server, password);
    if (!db.open())
        return db.lastError();
    try {
        searchProgramSchemaFirst(db);
        ServerSchema::prepare(db);
    } catch (...) {
        // A connection without its search path or schema must not stay open, or later statements
        // would run on it as if it were ready.
        db.close();
        throw;
    }
    // There is no SQLite handle behind this driver, so new readers have to go through TQuery.
    RowReader::setDirect(false);
    // Stored only once everything above has succeeded: a failed attempt leaves the values of the
    // last working connection for a reopen.
    lastServer = server;
    lastPassword = password;
    return std::nullopt;
}

} // namespace

void OpenServerMainConnection(const ServerStore &server, const QString &password)
{
    if (const std::optional<QSqlError> error = tryOpen(server, password))
        throw TDatabaseError(ServerConnectMessage(server, *error));
}

void OpenServerMainConnectionAsking(const ServerStore &server)
{
    // The first try carries no password, because the server may not ask for one or libpq may find
    // it in a password file. Only the error "no password supplied" leads to the question.
    std::optional<QSqlError> error = tryOpen(server, QString());
    if (error && error->text().contains(QLatin1String("no password supplied"))) {
        const std::optional<QString> password = platform().askPassword(
            QStringLiteral("Passwort für \"%1\" auf dem Datenbankserver %2:").arg(server.user, place(server)));
        // A missing value ends the attempt here, whereas an empty password is still tried.
        if (!password)
            throw TDatabaseError(QStringLiteral("Ohne Passwort ist keine Anmeldung am Datenbankserver möglich."));
        // There is one retry only: a wrong password is reported below, not asked for again.
        error = tryOpen(server, *password);
    }
    if (error)
        throw TDatabaseError(ServerConnectMessage(server, *error));
}

void ReopenServerMainConnection()
{
    // Uses the remembered password, so a reconnect in the middle of a statement does not ask the
    // user.
    OpenServerMainConnection(lastServer, lastPassword);
}

bool MainConnectionIsServer()
{
    // Goes by the registered driver, so a server connection that is currently closed still counts.
    return QSqlDatabase::contains(connectionName())
        && QSqlDatabase::database(connectionName(), false).driverName() == QLatin1String("QPSQL");
}
