/*
 * Translates between the settings file's database section and a StoreChoice, and checks the server
 * fields before a connection is tried. read and write share the key constants, so what one stores
 * the other finds. Neither of them judges the fields: that is left to problems, which returns its
 * findings as text instead of throwing.
 */
#include "data/StoreChoice.h"

#include "common/IniFile.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString sDatabase = QStringLiteral("DATABASE");
const QString sKind = QStringLiteral("Kind");
const QString sHost = QStringLiteral("Host");
const QString sPort = QStringLiteral("Port");
const QString sName = QStringLiteral("Name");
const QString sUser = QStringLiteral("User");
const QString sSslMode = QStringLiteral("SslMode");
const QString sService = QStringLiteral("Service");

// Compared with case in problems, so "Require" is rejected while "require" passes. The message
// there lists them in this order.
const QStringList SslModes = {QStringLiteral("disable"), QStringLiteral("allow"),     QStringLiteral("prefer"),
                              QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};

// Names that libpq takes in its connection string without quoting.
bool plainName(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.\\-]+$"));
    return plain.match(text).hasMatch();
}

} // namespace

namespace StoreSettings {

StoreChoice read(const IniFile &ini)
{
    StoreChoice choice;
    const QString kind = ini.readString(sDatabase, sKind, QStringLiteral("SQLite"));
    if (kind.compare(QStringLiteral("PostgreSQL"), Qt::CaseInsensitive) == 0)
        choice.kind = StoreKind::PostgreSQL;
    ServerStore &server = choice.server;
    // Filled whatever the kind is, so a file store still carries the server fields that were saved
    // earlier.
    server.host = ini.readString(sDatabase, sHost, QString());
    server.port = ini.readInteger(sDatabase, sPort, 5432);
    server.name = ini.readString(sDatabase, sName, QString());
    server.user = ini.readString(sDatabase, sUser, QString());
    server.sslMode = ini.readString(sDatabase, sSslMode, QString());
    server.service = ini.readString(sDatabase, sService, QString());
    return choice;
}

// The server fields are written for the SQLite kind as well; switching to the file store therefore
// does not lose them.
bool write(IniFile &ini, const StoreChoice &choice)
{
    const ServerStore &server = choice.server;
    return ini.writeStrings(
        sDatabase,
        {
            {sKind, choice.kind == StoreKind::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite")},
            {sHost, server.host},
            {sPort, QString::number(server.port)},
            {sName, server.name},
            {sUser, server.user},
            {sSslMode, server.sslMode},
            {sService, server.service},
        });
}

QStringList problems(const ServerStore &server)
{
    QStringList lines;
    // A service name stands in for host and database, so blank ones are then accepted.
    if (!server.service.isEmpty()) {
        if (!plainName(server.service))
            lines << QStringLiteral("Der Dienstname darf nur Buchstaben, Ziffern, \"_\", \".\" und \"-\" enthalten.");
    } else {
        if (server.host.trimmed().isEmpty())
            lines << QStringLiteral("Bitte geben Sie den Datenbankserver an.");
        if (server.name.trimmed().isEmpty())
            lines << QStringLiteral("Bitte geben Sie den Namen der Datenbank an.");
    }
    // Checked with a service name too: the default 5432 passes, 0 and 65536 do not. An empty TLS
    // mode below is allowed and means none was chosen.
    if (server.port < 1 || server.port > 65535)
        lines << QStringLiteral("Der Port muss eine Zahl von 1 bis 65535 sein.");
    if (!server.sslMode.isEmpty() && !SslModes.contains(server.sslMode))
        lines
            << QStringLiteral("Unbekannter TLS-Modus \"%1\" (erlaubt: %2).").arg(server.sslMode, SslModes.join(u", "));
    return lines;
}

} // namespace StoreSettings
