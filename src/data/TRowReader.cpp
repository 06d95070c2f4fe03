/*
 * Reads rows straight from SQLite's C interface on the main connection, without a QVariant for
 * each value. The constructor borrows the driver's handle and prepares a statement that the object
 * owns and finalizes; the connection itself stays the driver's. Binds come before the first Next,
 * and column values may be read only after Next has returned true.
 */
#include "data/TRowReader.h"

#include "data/MainConnection.h"
#include "data/TDatabaseError.h"

#include <QLocale>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace {

// Opens the connection first, since the driver has a usable handle only then. On a server store
// the handle has another type, so this throws.
sqlite3 *connectionHandle()
{
    QSqlDatabase connection = MainConnection();
    EnsureOpen(connection);
    const QVariant handle = connection.driver() ? connection.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw TDatabaseError(QStringLiteral("Keine SQLite-Verbindung"));
    sqlite3 *connectionHandle = *static_cast<sqlite3 *const *>(handle.constData());
    if (!connectionHandle)
        throw TDatabaseError(QStringLiteral("Keine SQLite-Verbindung"));
    return connectionHandle;
}

bool isAscii(const unsigned char *aBytes, int aSize)
{
    for (int i = 0; i < aSize; ++i) {
        if (aBytes[i] >= 0x80)
            return false;
    }
    return true;
}

} // namespace

TRowReader::TRowReader(const QString &aSQL)
    : FConnection(connectionHandle())
{
    const QByteArray sql = aSQL.toUtf8();
    if (sqlite3_prepare_v2(FConnection, sql.constData(), int(sql.size()), &FStatement, nullptr) != SQLITE_OK) {
        // The destructor does not run when a constructor throws, so the statement is released
        // here. Finalizing a null statement does nothing.
        sqlite3_finalize(FStatement);
        FStatement = nullptr;
        fail();
    }
}

TRowReader::~TRowReader()
{
    sqlite3_finalize(FStatement);
}

TRowReader &TRowReader::Bind(const QString &aName, const QString &aText)
{
    const QByteArray name = (aName.startsWith(QLatin1Char(':')) ? aName : QLatin1Char(':') + aName).toUtf8();
    const int index = sqlite3_bind_parameter_index(FStatement, name.constData());
    if (index == 0)
        throw TDatabaseError(QStringLiteral("Parameter \"%1\" nicht gefunden").arg(aName));
    // This buffer ends with the method; SQLITE_TRANSIENT makes SQLite take its own copy.
    const QByteArray text = aText.toUtf8();
    // A null array would bind NULL: the empty text is bound from "".
    if (sqlite3_bind_text(FStatement, index, text.isNull() ? "" : text.constData(), int(text.size()), SQLITE_TRANSIENT)
        != SQLITE_OK)
        fail();
    return *this;
}

bool TRowReader::Next()
{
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

QString TRowReader::Text(int aColumn) const
{
    // The same text the QtSql driver makes of each storage class.
    switch (sqlite3_column_type(FStatement, aColumn)) {
    case SQLITE_NULL:
        return QString(QLatin1String(""));
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(FStatement, aColumn));
    case SQLITE_FLOAT:
        // The shortest digits that read back as the same number: 0.1 stays "0.1".
        return QString::number(sqlite3_column_double(FStatement, aColumn), 'g', QLocale::FloatingPointShortest);
    case SQLITE_BLOB:
        return QString::fromUtf8(static_cast<const char *>(sqlite3_column_blob(FStatement, aColumn)),
                                 sqlite3_column_bytes(FStatement, aColumn));
    default:
        break;
    }
    // Plain ASCII is copied directly, which avoids the conversion to UTF-16. A null view means
    // other characters, an empty one an empty text.
    const QLatin1StringView ascii = Ascii(aColumn);
    if (!ascii.isNull())
        return ascii.isEmpty() ? QString(QLatin1String("")) : QString(ascii);
    // Anything else as SQLite itself turns it into UTF-16, invalid bytes included.
    const auto *text16 = static_cast<const QChar *>(sqlite3_column_text16(FStatement, aColumn));
    // The size is in bytes, two for each QChar: "Ä" gives 2 / 2 = 1. It is asked after the
    // conversion, so it fits the converted text.
    return QString(text16, sqlite3_column_bytes16(FStatement, aColumn) / qsizetype(sizeof(QChar)));
}

// The view points into SQLite's own memory and holds only until the next step, a conversion of
// this column such as Text may make, or the end of the reader. Null for anything but ASCII text:
// "Ä" already fails at its first byte, 0xC3.
QLatin1StringView TRowReader::Ascii(int aColumn) const
{
    if (sqlite3_column_type(FStatement, aColumn) != SQLITE_TEXT)
        return {};
    const unsigned char *bytes = sqlite3_column_text(FStatement, aColumn);
    const int size = sqlite3_column_bytes(FStatement, aColumn);
    if (!bytes || !isAscii(bytes, size))
        return {};
    return QLatin1StringView(reinterpret_cast<const char *>(bytes), size);
}

// Call it directly after the failing call, as a later one on the same connection can replace the
// message.
void TRowReader::fail() const
{
    throw TDatabaseError(QString::fromUtf8(sqlite3_errmsg(FConnection)));
}
