/*
 * Writes the tables listed in tables() into one JSON document and reads it back in two ways.
 * ReadTempulinExport turns it into entries that carry the names of their task, project, area and
 * client; RestoreAllData inserts the rows again with their old keys. Export, checking, restoring
 * and the test for an empty database walk the same list, so a change there alters the file format
 * and the SQL alike. Both ways of reading start with readTables, which throws ImportError on a
 * malformed file before any row is used or written.
 */
#include "transfer/FullExport.h"

#include "data/TDatabaseError.h"
#include "data/TTransaction.h"
#include "transfer/ImportTargets.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

namespace {

struct TableColumns {
    QString table;
    QStringList columns; // the key first
};

// The order matters to RestoreAllData, which inserts table by table: projects come after the areas
// and persons they refer to, entries after their tasks. The column order matters too, as the first
// is the key and ExportAllData reads the dates and times of Erfassungen by position.
const std::vector<TableColumns> &tables()
{
    static const std::vector<TableColumns> list = {
        {"Personen",
         {"Person_ID", "PositionNr", "Art", "Firma", "Anrede", "Titel", "Vorname", "Nachname", "Strasse", "Plz", "Ort",
          "Zusatz", "Land", "Telefon1", "Telefon2", "Mail", "Internet", "Bemerkung"}},
        {"Bereiche", {"Bereich_ID", "PositionNr", "Bezeichnung", "Beschreibung"}},
        {"Projekte",
         {"Projekt_ID", "Bereich_ID", "Auftraggeber_ID", "Auftragnehmer_ID", "PositionNr", "Nummer", "Farbe",
          "Bezeichnung", "Stundenlohn", "Beschreibung"}},
        {"Dokumente", {"Dokument_ID", "Projekt_ID", "Bezeichnung", "Datei"}},
        {"Aufgaben", {"Aufgabe_ID", "Projekt_ID", "PositionNr", "Bezeichnung", "Beschreibung", "Termin", "Fertig"}},
        {"Erfassungen",
         {"Erfassung_ID", "Aufgabe_ID", "VonDatum", "VonZeit", "BisDatum", "BisZeit", "Pause", "Taetigkeiten"}},
    };
    return list;
}

const QString Format = QStringLiteral("tempulin-export");

// NULL is tested first, because toString() would make it an empty text and the difference would be
// lost on restoring. Integers and doubles stay JSON numbers; other types become text.
QJsonValue jsonValue(const QVariant &value)
{
    if (value.isNull())
        return QJsonValue::Null;
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        return value.toLongLong();
    if (value.typeId() == QMetaType::Double)
        return value.toDouble();
    return value.toString();
}

QDateTime localDateTime(const QString &date, const QString &time)
{
    return LocalTime(QDate::fromString(date, QStringLiteral("yyyy-MM-dd")),
                     QTime::fromString(time, QStringLiteral("HH:mm:ss")));
}

// Converted to a fixed offset because Qt's ISO text of a plain local time shows none: 08:30 on a
// summer day in Berlin becomes 08:30:00+02:00 after the date. An invalid time gives an empty text.
QString withOffset(const QDateTime &local)
{
    return local.isValid() ? local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate) : QString();
}

[[noreturn]] void broken()
{
    throw ImportError(QStringLiteral("Die Tempulin-Exportdatei ist unvollständig oder beschädigt."));
}

// Checks the whole document before a caller uses any of it. Each listed table has to be present as
// an array, and each row needs its key as text.
QJsonObject readTables(const QByteArray &content)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        broken();
    const QJsonObject root = document.object();
    // A missing format or version reads as an empty text or 0 and is refused here as well.
    if (root.value(QStringLiteral("format")).toString() != Format || root.value(QStringLiteral("version")).toInt() != 1)
        throw ImportError(QStringLiteral("Die Tempulin-Exportdatei hat ein unbekanntes Format."));
    const QJsonObject all = root.value(QStringLiteral("tabellen")).toObject();
    for (const TableColumns &table : tables()) {
        if (!all.value(table.table).isArray())
            broken();
        for (const QJsonValue &row : all.value(table.table).toArray()) {
            if (!row.isObject() || !row.toObject().value(table.columns.first()).isString())
                broken();
            for (const QString &column : table.columns) {
                const QJsonValue value = row.toObject().value(column);
                // A column absent from a row is undefined and passes; boundValue later makes it
                // NULL. Booleans, arrays and objects are refused.
                if (!value.isString() && !value.isNull() && !value.isDouble() && !value.isUndefined())
                    broken();
            }
        }
    }
    return all;
}

QVariant boundValue(const QJsonValue &value)
{
    if (value.isDouble())
        return qint64(value.toDouble());
    if (value.isString())
        return value.toString();
    return QVariant(QMetaType(QMetaType::QString)); // NULL
}

// Rows of one table by key, for the names of an entry's task and project.
QHash<QString, QJsonObject> byKey(const QJsonObject &all, const QString &table, const QString &key)
{
    QHash<QString, QJsonObject> rows;
    // If a key occurs twice, the later row replaces the earlier one.
    for (const QJsonValue &row : all.value(table).toArray())
        rows.insert(row.toObject().value(key).toString(), row.toObject());
    return rows;
}

} // namespace

QByteArray ExportAllData(QSqlDatabase connection)
{
    QJsonObject all;
    for (const TableColumns &table : tables()) {
        QSqlQuery query(connection);
        query.setForwardOnly(true);
        // Table and column names cannot be bound as parameters, so the statement is joined from
        // the fixed list. Sorting by the key keeps the row order the same from one export to the
        // next.
        if (!query.exec(QStringLiteral("SELECT ") + table.columns.join(QLatin1Char(',')) + QStringLiteral(" FROM ")
                        + table.table + QStringLiteral(" ORDER BY ") + table.columns.first()))
            throw TDatabaseError(query.lastError());
        QJsonArray rows;
        while (query.next()) {
            QJsonObject row;
            for (int i = 0; i < table.columns.size(); ++i)
                row.insert(table.columns.at(i), jsonValue(query.value(i)));
            // Beginn and Ende repeat the local times with their UTC offset. They are not in
            // tables(), so reading and restoring ignore them. Positions 2 to 5 are VonDatum,
            // VonZeit, BisDatum and BisZeit.
            if (table.table == QLatin1String("Erfassungen")) {
                row.insert(QStringLiteral("Beginn"),
                           withOffset(localDateTime(query.value(2).toString(), query.value(3).toString())));
                row.insert(QStringLiteral("Ende"),
                           withOffset(localDateTime(query.value(4).toString(), query.value(5).toString())));
            }
            rows.append(row);
        }
        all.insert(table.table, rows);
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), Format);
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("exportiert"), withOffset(QDateTime::currentDateTime()));
    root.insert(QStringLiteral("tabellen"), all);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

ImportData ReadTempulinExport(const QByteArray &content)
{
    const QJsonObject all = readTables(content);
    const auto aufgaben = byKey(all, QStringLiteral("Aufgaben"), QStringLiteral("Aufgabe_ID"));
    const auto projekte = byKey(all, QStringLiteral("Projekte"), QStringLiteral("Projekt_ID"));
    const auto bereiche = byKey(all, QStringLiteral("Bereiche"), QStringLiteral("Bereich_ID"));
    const auto personen = byKey(all, QStringLiteral("Personen"), QStringLiteral("Person_ID"));
    ImportData data;
    data.kind = ImportKind::Tempulin;
    data.content = content;
    for (const QJsonValue &value : all.value(QStringLiteral("Erfassungen")).toArray()) {
        const QJsonObject row = value.toObject();
        auto text = [&row](const char *column) { return row.value(QLatin1String(column)).toString(); };
        // A key that is not found yields an empty object, and the names read from it are then
        // empty texts instead of an error.
        const QJsonObject aufgabe = aufgaben.value(text("Aufgabe_ID"));
        const QJsonObject projekt = projekte.value(aufgabe.value(QStringLiteral("Projekt_ID")).toString());
        ImportEntry entry;
        entry.sourceID = text("Erfassung_ID");
        entry.aufgabe = aufgabe.value(QStringLiteral("Bezeichnung")).toString();
        entry.projekt = projekt.value(QStringLiteral("Bezeichnung")).toString();
        entry.bereich = bereiche.value(projekt.value(QStringLiteral("Bereich_ID")).toString())
                            .value(QStringLiteral("Bezeichnung"))
                            .toString();
        entry.auftraggeber = personen.value(projekt.value(QStringLiteral("Auftraggeber_ID")).toString())
                                 .value(QStringLiteral("Firma"))
                                 .toString();
        entry.start = localDateTime(text("VonDatum"), text("VonZeit"));
        entry.end = localDateTime(text("BisDatum"), text("BisZeit"));
        const QTime pause = QTime::fromString(text("Pause"), QStringLiteral("HH:mm:ss"));
        // The pause is stored like a time of day and counted from midnight: 00:30:00 gives 1800
        // seconds. Missing or unreadable text counts as no pause.
        entry.pauseSeconds = pause.isValid() ? QTime(0, 0).secsTo(pause) : 0;
        entry.taetigkeiten = text("Taetigkeiten");
        data.entries.push_back(entry);
    }
    return data;
}

// Asks for a single row per table and stops at the first table that has one, without counting.
bool IsEmptyDatabase(QSqlDatabase connection)
{
    for (const TableColumns &table : tables()) {
        QSqlQuery query(connection);
        if (!query.exec(QStringLiteral("SELECT 1 FROM ") + table.table + QStringLiteral(" LIMIT 1")))
            throw TDatabaseError(query.lastError());
        if (query.next())
            return false;
    }
    return true;
}

// Keeps the keys of the file, so the target tables must not hold them already; IsEmptyDatabase can
// answer that beforehand. The content is checked before the transaction begins, and the only
// Commit comes after the last insert, so an exception or a cancel leaves without it.
ImportOutcome RestoreAllData(QSqlDatabase connection, const QByteArray &content, const ImportProgress &progress)
{
    const QJsonObject all = readTables(content);
    TTransaction transaction(connection);
    QSqlQuery create(connection);
    if (!create.exec(QString::fromLatin1(ImportSources::CreateTable)))
        throw TDatabaseError(create.lastError());
    QSqlQuery source(connection);
    if (!source.prepare(QStringLiteral("INSERT INTO Importquellen (Quelle, Quell_ID, Erfassung_ID) VALUES (?, ?, ?)")))
        throw TDatabaseError(source.lastError());
    ImportOutcome outcome;
    const qsizetype total = all.value(QStringLiteral("Erfassungen")).toArray().size();
    qsizetype done = 0;
    for (const TableColumns &table : tables()) {
        QSqlQuery insert(connection);
        const QString marks = QStringList(table.columns.size(), QStringLiteral("?")).join(QLatin1Char(','));
        if (!insert.prepare(QStringLiteral("INSERT INTO ") + table.table + QLatin1Char('(')
                            + table.columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + marks
                            + QLatin1Char(')')))
            throw TDatabaseError(insert.lastError());
        const bool entries = table.table == QLatin1String("Erfassungen");
        for (const QJsonValue &value : all.value(table.table).toArray()) {
            const QJsonObject row = value.toObject();
            // The statement is prepared once per table, so each position is bound anew for each
            // row; a skipped one would keep the previous row's value.
            for (int i = 0; i < table.columns.size(); ++i)
                insert.bindValue(i, boundValue(row.value(table.columns.at(i))));
            if (!insert.exec())
                throw TDatabaseError(insert.lastError());
            if (!entries)
                continue;
            // Reports at every 256th entry, before counting the current one: with 600 entries at
            // 0, 256 and 512. A false answer cancels, and the outcome returned has its first field
            // set to true.
            if (progress && done % 256 == 0 && !progress(done, total))
                return {true};
            ++done;
            ++outcome.entriesAdded;
            const QString key = row.value(table.columns.first()).toString();
            source.bindValue(0, ImportKindKey(ImportKind::Tempulin));
            // Source key and entry key are equal because the rows keep their keys.
            // ReadTempulinExport gives the same value as sourceID, under the same kind.
            source.bindValue(1, key);
            source.bindValue(2, key);
            if (!source.exec())
                throw TDatabaseError(source.lastError());
        }
    }
    // The last chance to cancel, with the rows inserted but not yet committed.
    if (progress && !progress(total, total))
        return {true};
    outcome.personen = all.value(QStringLiteral("Personen")).toArray().size();
    outcome.bereiche = all.value(QStringLiteral("Bereiche")).toArray().size();
    outcome.projekte = all.value(QStringLiteral("Projekte")).toArray().size();
    outcome.aufgaben = all.value(QStringLiteral("Aufgaben")).toArray().size();
    transaction.Commit();
    return outcome;
}
