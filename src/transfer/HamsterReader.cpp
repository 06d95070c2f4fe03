/*
 * Turns a Hamster database into import entries. The database is opened under a connection of its
 * own, its tables and schema version are checked, the tags are gathered per fact, and then the
 * facts are walked in id order. The check has to come first, as the later queries rely on those
 * tables. Statements go through run(), which turns a failure into ImportError. Only a running fact
 * gets its problem set here; unreadable times stay invalid and are sorted out by SettleEntries,
 * together with overlaps.
 */
#include "transfer/HamsterReader.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

// The second connection, registered under a name of its own and removed again.
class HamsterConnection
{
public:
    explicit HamsterConnection(const QString &path)
        : FName(QStringLiteral("HamsterImport-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FName);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            throw ImportError(QStringLiteral("Die Hamster-Datenbank kann nicht geöffnet werden."));
    }
    // Queries on this connection must be gone before it is removed, or Qt warns that it is still
    // in use. ReadHamster therefore declares its connection before its queries, since locals are
    // destroyed in reverse order.
    ~HamsterConnection()
    {
        QSqlDatabase::database(FName, false).close();
        QSqlDatabase::removeDatabase(FName);
    }
    Q_DISABLE_COPY_MOVE(HamsterConnection)

    QSqlQuery run(const QString &sql) const
    {
        QSqlQuery query(QSqlDatabase::database(FName, false));
        query.setForwardOnly(true);
        // SQLite reads the file only when a statement needs it, so a file that is no database can
        // pass open() and fail here.
        if (!query.exec(sql))
            throw ImportError(QStringLiteral("Die Datei ist keine lesbare Hamster-Datenbank."));
        return query;
    }

private:
    QString FName;
};

// A text that does not fit gives an invalid time instead of an exception, so one bad fact is
// skipped and the rest still imported. The shortest text accepted is "2024-03-01 09:00" with 16
// characters.
QDateTime hamsterTime(const QString &text)
{
    // "2024-03-01 09:00:00", with a "T" or fractions of a second in some versions
    if (text.size() < 16 || (text.at(10) != QLatin1Char(' ') && text.at(10) != QLatin1Char('T')))
        return {};
    return LocalTime(QDate::fromString(text.left(10), Qt::ISODate), QTime::fromString(text.mid(11), Qt::ISODate));
}

void checkVersion(const HamsterConnection &db)
{
    // Table names are unique in a database, so a count of 6 means that each of the listed tables
    // exists.
    QSqlQuery tables = db.run(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                                             "('facts', 'activities', 'categories', 'tags', 'fact_tags', 'version')"));
    if (!tables.next() || tables.value(0).toInt() != 6)
        throw ImportError(QStringLiteral("Die Datenbank ist keine Hamster-Datenbank."));
    QSqlQuery version = db.run(QStringLiteral("SELECT MAX(version) FROM version"));
    // MAX over an empty table yields one row holding NULL, which reads as 0 and is refused as too
    // old.
    const int number = version.next() ? version.value(0).toInt() : 0;
    if (number < HamsterFile::MinimumVersion)
        throw ImportError(QStringLiteral("Die Hamster-Datenbank hat die ältere Version %1; Tempulin liest ab Version "
                                         "%2. Öffnen Sie sie einmal mit einem aktuellen Hamster.")
                              .arg(number)
                              .arg(HamsterFile::MinimumVersion));
}

QHash<qint64, QStringList> tagsByFact(const HamsterConnection &db)
{
    QHash<qint64, QStringList> tags;
    // One query serves all facts, instead of one per fact. Sorting by name keeps the joined tag
    // text the same from run to run.
    QSqlQuery query = db.run(QStringLiteral("SELECT ft.fact_id, t.name FROM fact_tags ft JOIN tags t ON t.id = "
                                            "ft.tag_id ORDER BY ft.fact_id, t.name"));
    while (query.next())
        tags[query.value(0).toLongLong()] << query.value(1).toString();
    return tags;
}

} // namespace

ImportData ReadHamster(const QString &path)
{
    const HamsterConnection db(path);
    checkVersion(db);
    const QHash<qint64, QStringList> tags = tagsByFact(db);
    ImportData data;
    data.kind = ImportKind::Hamster;
    // The LEFT JOINs keep facts without an activity or category; their names arrive empty and
    // SettleEntries fills in the defaults.
    QSqlQuery facts = db.run(QStringLiteral("SELECT f.id, f.start_time, f.end_time, f.description, a.name, c.name "
                                            "FROM facts f LEFT JOIN activities a ON a.id = f.activity_id "
                                            "LEFT JOIN categories c ON c.id = a.category_id ORDER BY f.id"));
    while (facts.next()) {
        ImportEntry entry;
        const qint64 id = facts.value(0).toLongLong();
        entry.sourceID = QString::number(id);
        entry.start = hamsterTime(facts.value(1).toString());
        if (facts.value(2).isNull())
            entry.problem = SkipReason::Running;
        else
            entry.end = hamsterTime(facts.value(2).toString());
        entry.aufgabe = facts.value(4).toString();
        entry.projekt = facts.value(5).toString();
        // Description and tags go on separate lines: "Call" with the tags "a" and "b" becomes
        // "Call", a line break, then "a, b".
        QStringList activities;
        if (!facts.value(3).toString().trimmed().isEmpty())
            activities << facts.value(3).toString().trimmed();
        if (tags.contains(id))
            activities << tags.value(id).join(QStringLiteral(", "));
        entry.taetigkeiten = activities.join(QLatin1Char('\n'));
        data.entries.push_back(std::move(entry));
    }
    return data;
}
