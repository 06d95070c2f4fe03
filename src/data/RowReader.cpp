#include "data/RowReader.h"

#include "data/MainConnection.h"
#include "data/SqliteLibrary.h"
#include "data/TDatabaseError.h"
#include "data/TQuery.h"

#include <QLocale>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

// Until a connect has checked the driver's library, the handle is not used.
bool readsHandle = false;

QString placeholder(const QString &name)
{
    return name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
}

// QtSql passes a name the statement lacks over in silence; the handle's
// reader refuses it, and so does the plain path.
bool hasPlaceholder(const QString &sql, const QString &placeholder)
{
    const QRegularExpression pattern(QRegularExpression::escape(placeholder) + QStringLiteral("(?![A-Za-z0-9_])"));
    return pattern.match(sql).hasMatch();
}

bool isAscii(const unsigned char *bytes, int size)
{
    for (int i = 0; i < size; ++i) {
        if (bytes[i] >= 0x80)
            return false;
    }
    return true;
}

} // namespace

bool RowReader::direct()
{
    return readsHandle;
}

void RowReader::setDirect(bool direct)
{
    readsHandle = direct;
}

RowReader::RowReader(const QString &aSQL)
{
    // A reconnect checks the driver's library again: open first, then choose.
    QSqlDatabase connection = MainConnection();
    EnsureOpen(connection);
    if (!readsHandle) {
        FQuery = std::make_unique<TQuery>(connection, aSQL);
        FSQL = aSQL;
        return;
    }
    FConnection = DriverHandle(connection);
    if (!FConnection)
        throw TDatabaseError(QStringLiteral("Keine SQLite-Verbindung"));
    const QByteArray sql = aSQL.toUtf8();
    if (sqlite3_prepare_v2(FConnection, sql.constData(), int(sql.size()), &FStatement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(FStatement);
        FStatement = nullptr;
        fail();
    }
}

RowReader::~RowReader()
{
    sqlite3_finalize(FStatement);
}

RowReader &RowReader::bind(const QString &aName, const QString &aText)
{
    if (FQuery) {
        if (!hasPlaceholder(FSQL, placeholder(aName)))
            throw TDatabaseError(QStringLiteral("Parameter \"%1\" nicht gefunden").arg(aName));
        FQuery->Bind(aName, aText);
        return *this;
    }
    const QByteArray name = placeholder(aName).toUtf8();
    const int index = sqlite3_bind_parameter_index(FStatement, name.constData());
    if (index == 0)
        throw TDatabaseError(QStringLiteral("Parameter \"%1\" nicht gefunden").arg(aName));
    const QByteArray text = aText.toUtf8();
    // A null array would bind NULL: the empty text is bound from "".
    if (sqlite3_bind_text(FStatement, index, text.isNull() ? "" : text.constData(), int(text.size()), SQLITE_TRANSIENT)
        != SQLITE_OK)
        fail();
    return *this;
}

void RowReader::execPlain()
{
    if (!FExecuted) {
        FQuery->Exec();
        FExecuted = true;
    }
}

int RowReader::column(const QString &name)
{
    if (FQuery) {
        execPlain();
        return FQuery->ColumnIndex(name);
    }
    const int count = sqlite3_column_count(FStatement);
    const auto nameOf = [this](int index) { return QString::fromUtf8(sqlite3_column_name(FStatement, index)); };
    for (int i = 0; i < count; ++i) {
        if (nameOf(i) == name)
            return i;
    }
    for (int i = 0; i < count; ++i) {
        if (nameOf(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw TDatabaseError(QStringLiteral("Feld \"%1\" nicht gefunden").arg(name));
}

bool RowReader::next()
{
    if (FQuery) {
        execPlain();
        return FQuery->Next();
    }
    switch (sqlite3_step(FStatement)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        // A step that fails (a lock, a damaged page) must not pass for the end of the rows.
        fail();
    }
}

QString RowReader::text(int position) const
{
    if (FQuery)
        return FQuery->AsText(position);
    // The same text the QtSql driver makes of each storage class.
    switch (sqlite3_column_type(FStatement, position)) {
    case SQLITE_NULL:
        return QString(QLatin1String(""));
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(FStatement, position));
    case SQLITE_FLOAT:
        return QString::number(sqlite3_column_double(FStatement, position), 'g', QLocale::FloatingPointShortest);
    case SQLITE_BLOB:
        return QString::fromUtf8(static_cast<const char *>(sqlite3_column_blob(FStatement, position)),
                                 sqlite3_column_bytes(FStatement, position));
    default:
        break;
    }
    const QLatin1StringView latin = ascii(position);
    if (!latin.isNull())
        return latin.isEmpty() ? QString(QLatin1String("")) : QString(latin);
    // Anything else as SQLite itself turns it into UTF-16, invalid bytes included.
    const auto *text16 = static_cast<const QChar *>(sqlite3_column_text16(FStatement, position));
    return QString(text16, sqlite3_column_bytes16(FStatement, position) / qsizetype(sizeof(QChar)));
}

QLatin1StringView RowReader::ascii(int position) const
{
    if (FQuery || sqlite3_column_type(FStatement, position) != SQLITE_TEXT)
        return {};
    const unsigned char *bytes = sqlite3_column_text(FStatement, position);
    const int size = sqlite3_column_bytes(FStatement, position);
    if (!bytes || !isAscii(bytes, size))
        return {};
    return QLatin1StringView(reinterpret_cast<const char *>(bytes), size);
}

void RowReader::fail() const
{
    throw TDatabaseError(QString::fromUtf8(sqlite3_errmsg(FConnection)));
}
