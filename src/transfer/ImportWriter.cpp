/*
 * Brings settled entries into the database, or counts what an import would bring. Both use the
 * same walk, with FDry leaving out the writes, so the preview follows the same matching as the
 * import. For an unknown entry the walk finds or creates the project, with its area and client,
 * then the task, and then adds the time entry and its source id. New ids go into FTargets, where
 * later entries find them. WriteImport wraps the walk in one transaction and commits only when it
 * ran to the end.
 */
#include "transfer/ImportWriter.h"

#include "data/RecordSaving.h"
#include "data/SQLUtils.h"
#include "data/TDatabaseError.h"
#include "data/TQuery.h"
#include "data/TTransaction.h"
#include "transfer/FullExport.h"
#include "transfer/ImportTargets.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

#include <memory>

namespace {

// New keys as the program draws them: the largest number in use plus one,
// counted on in memory for the rows of this import.
class KeySequence
{
public:
    // A start of "PR000042" is kept as 42; take() then gives "PR000042", "PR000043" and so on. The
    // database is asked only here, so nothing else may draw keys for the same table during the
    // import.
    KeySequence(QSqlDatabase connection, const QString &prefix, const QString &table, const QString &keyColumn)
        : FPrefix(prefix)
        , FNext(GetNextID(connection, prefix, table, keyColumn).mid(prefix.size()).toLongLong())
    { }
    // Six digits are a minimum width: longer numbers are not cut.
    QString take() { return FPrefix + QString::number(FNext++).rightJustified(6, QLatin1Char('0')); }

private:
    QString FPrefix;
    qint64 FNext;
};

// A highest position of 7 gives 8; when the query yields no number, counting starts at 1. A table
// name cannot be bound as a parameter, so it is joined into the statement and must come from the
// code's own list.
int nextPosition(QSqlDatabase connection, const QString &table)
{
    TQuery query(connection,
                 QStringLiteral("SELECT CAST(MAX(PositionNr) AS INTEGER) + 1 AS PositionNeu FROM ") + table);
    query.Exec();
    bool ok = false;
    const int value = query.Next() ? query.AsText(QStringLiteral("PositionNeu")).toInt(&ok) : 0;
    return ok ? value : 1;
}

// QSqlQuery reports a failure only by its return value. Throwing leaves WriteImport before Commit,
// so a failed insert does not leave half an import behind.
void run(QSqlQuery &query)
{
    if (!query.exec())
        throw TDatabaseError(query.lastError());
}

QSqlQuery prepared(QSqlDatabase connection, const QString &sql)
{
    QSqlQuery query(connection);
    if (!query.prepare(sql))
        throw TDatabaseError(query.lastError());
    return query;
}

// 5400 seconds become "01:30:00". The limit of 86399 is 23:59:59; beyond it QTime would wrap
// round, and a full day would be stored as no pause.
QString pauseText(int seconds)
{
    return QTime(0, 0).addSecs(qBound(0, seconds, 86399)).toString(QStringLiteral("HH:mm:ss"));
}

// Walks the entries once, for the preview (dry) or for writing.
class ImportRun
{
public:
    // Keeps only a reference to data, which must outlive the run. Names and known ids are read
    // once here; rows that others add later are not seen.
    ImportRun(QSqlDatabase connection, const ImportData &data, bool dry)
        : FConnection(connection)
        , FData(data)
        , FDry(dry)
        , FTargets(connection)
        , FKnown(ImportSources::known(connection, ImportKindKey(data.kind)))
    { }

    bool walk(const ImportProgress &progress);
    ImportOutcome outcome;
    ImportPreview preview;

private:
    QString bereich(const QString &name);
    QString person(const QString &firma);
    QString projekt(const ImportEntry &entry);
    QString aufgabe(const QString &projektID, const ImportEntry &entry);
    void addEntry(const ImportEntry &entry, const QString &aufgabeID);
    void note(const QString &table, const QString &name, bool created);
    void prepareWriting();
    QString draw(std::unique_ptr<KeySequence> &keys, const char *prefix, const char *table, const char *keyColumn);

    QSqlDatabase FConnection;
    const ImportData &FData;
    bool FDry;
    ImportTargets FTargets;
    // Source ids from earlier imports, joined during the walk by those already met in this file.
    QSet<QString> FKnown;
    QSet<QString> FNoted;
    // Created by draw() at the first new row of their table, so a table that gets no rows is not
    // asked for its next key.
    std::unique_ptr<KeySequence> FBereichKeys, FProjektKeys, FAufgabeKeys, FPersonKeys, FErfassungKeys;
    // The next free PositionNr per table, filled by prepareWriting() and counted on with each
    // insert.
    QHash<QString, int> FPositions;
    QSqlQuery FInsertEntry, FInsertSource;
};

// The first call for a name decides whether the preview shows it as created. Later entries find
// the new record in FTargets and would otherwise list it again as existing.
void ImportRun::note(const QString &table, const QString &name, bool created)
{
    if (FNoted.contains(table + QChar(0x1f) + name))
        return;
    FNoted.insert(table + QChar(0x1f) + name);
    preview.records.push_back({table, name, created});
}

QString ImportRun::draw(std::unique_ptr<KeySequence> &keys, const char *prefix, const char *table,
                        const char *keyColumn)
{
    // The placeholder relies on note() having run just before: a new project's name has enlarged
    // FNoted, so two new projects get different ids. Tasks are looked up by project id, and would
    // be mixed up if these were equal.
    if (FDry)
        return QStringLiteral("neu:") + QString::number(FNoted.size());
    if (!keys)
        keys = std::make_unique<KeySequence>(FConnection, QString::fromLatin1(prefix), QString::fromLatin1(table),
                                             QString::fromLatin1(keyColumn));
    return keys->take();
}

QString ImportRun::bereich(const QString &name)
{
    if (name.isEmpty())
        return QString();
    QString id = FTargets.bereichID(name);
    note(QStringLiteral("Bereich"), name, id.isEmpty());
    if (!id.isEmpty())
        return id;
    id = draw(FBereichKeys, "BR", "Bereiche", "Bereich_ID");
    // A dry run leaves out just the insert. Counting and remembering the id still happen, or the
    // next entry with this area would count it as new again.
    if (!FDry) {
        TQuery(FConnection,
               QStringLiteral("INSERT INTO Bereiche (Bereich_ID, PositionNr, Bezeichnung, Beschreibung) "
                              "VALUES (:ID, :PositionNr, :Bezeichnung, '')"))
            .Bind(QStringLiteral(":ID"), id)
            .Bind(QStringLiteral(":PositionNr"), FPositions[QStringLiteral("Bereiche")]++)
            .Bind(QStringLiteral(":Bezeichnung"), name)
            .Exec();
    }
    ++outcome.bereiche;
    FTargets.addBereich(name, id);
    return id;
}

QString ImportRun::person(const QString &firma)
{
    if (firma.isEmpty())
        return QString();
    QString id = FTargets.personID(firma);
    note(QStringLiteral("Person"), firma, id.isEmpty());
    if (!id.isEmpty())
        return id;
    id = draw(FPersonKeys, "PN", "Personen", "Person_ID");
    if (!FDry) {
        TQuery(FConnection,
               QStringLiteral("INSERT INTO Personen (Person_ID, PositionNr, Art, Firma, Anrede, Titel, Vorname, "
                              "Nachname, Strasse, Plz, Ort, Zusatz, Land, Telefon1, Telefon2, Mail, Internet, "
                              "Bemerkung) VALUES (:ID, :PositionNr, 2, :Firma, '', '', '', '', '', '', '', '', '', "
                              "'', '', '', '', '')"))
            .Bind(QStringLiteral(":ID"), id)
            .Bind(QStringLiteral(":PositionNr"), FPositions[QStringLiteral("Personen")]++)
            .Bind(QStringLiteral(":Firma"), firma)
            .Exec();
    }
    ++outcome.personen;
    FTargets.addPerson(firma, id);
    return id;
}

// An existing project is returned before area and client are looked at, so an import neither
// changes its assignment nor creates records for it. A new project takes both from the first entry
// that names it; differing values in later entries have no effect.
QString ImportRun::projekt(const ImportEntry &entry)
{
    QString id = FTargets.projektID(entry.projekt);
    note(QStringLiteral("Projekt"), entry.projekt, id.isEmpty());
    if (!id.isEmpty())
        return id;
    // Area and client are settled first because the project's row stores their ids; an empty name
    // gives an empty id.
    const QString bereichID = bereich(entry.bereich);
    const QString personID = person(entry.auftraggeber);
    id = draw(FProjektKeys, "PR", "Projekte", "Projekt_ID");
    if (!FDry) {
        TQuery(FConnection,
               QStringLiteral("INSERT INTO Projekte (Projekt_ID, Bereich_ID, Auftraggeber_ID, Auftragnehmer_ID, "
                              "PositionNr, Nummer, Farbe, Bezeichnung, Stundenlohn, Beschreibung) VALUES (:ID, "
                              ":BereichID, :PersonID, '', :PositionNr, '', '', :Bezeichnung, '', '')"))
            .Bind(QStringLiteral(":ID"), id)
            .Bind(QStringLiteral(":BereichID"), bereichID)
            .Bind(QStringLiteral(":PersonID"), personID)
            .Bind(QStringLiteral(":PositionNr"), FPositions[QStringLiteral("Projekte")]++)
            .Bind(QStringLiteral(":Bezeichnung"), entry.projekt)
            .Exec();
    }
    ++outcome.projekte;
    FTargets.addProjekt(entry.projekt, id);
    return id;
}

// The lookup needs the id that projekt() returned for this same entry, since equal task names in
// different projects are different tasks.
QString ImportRun::aufgabe(const QString &projektID, const ImportEntry &entry)
{
    QString id = FTargets.aufgabeID(projektID, entry.aufgabe);
    note(QStringLiteral("Aufgabe"), entry.projekt + QStringLiteral(" / ") + entry.aufgabe, id.isEmpty());
    if (!id.isEmpty())
        return id;
    id = draw(FAufgabeKeys, "AG", "Aufgaben", "Aufgabe_ID");
    if (!FDry) {
        TQuery(FConnection,
               QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung, "
                              "Beschreibung, Termin, Fertig) VALUES (:ID, :ProjektID, :PositionNr, "
                              ":Bezeichnung, '', NULL, NULL)"))
            .Bind(QStringLiteral(":ID"), id)
            .Bind(QStringLiteral(":ProjektID"), projektID)
            .Bind(QStringLiteral(":PositionNr"), FPositions[QStringLiteral("Aufgaben")]++)
            .Bind(QStringLiteral(":Bezeichnung"), entry.aufgabe)
            .Exec();
    }
    ++outcome.aufgaben;
    FTargets.addAufgabe(projektID, entry.aufgabe, id);
    return id;
}

// Writes two rows: the time entry, and the note in Importquellen by which a later import
// recognises it. That table's primary key refuses a source id twice within a kind, so walk() must
// have sorted out known ids before.
void ImportRun::addEntry(const ImportEntry &entry, const QString &aufgabeID)
{
    const QString id = draw(FErfassungKeys, "ZE", "Erfassungen", "Erfassung_ID");
    // Counted before the dry run returns, as the preview takes its number of new entries from
    // here.
    ++outcome.entriesAdded;
    if (FDry)
        return;
    FInsertEntry.bindValue(0, id);
    FInsertEntry.bindValue(1, aufgabeID);
    // Start and end are each split into date and time, so a span across midnight keeps both days:
    // 22:30 on 2024-03-01 to 01:00 is stored with BisDatum "2024-03-02". The bind numbers follow
    // the order of the question marks in prepareWriting().
    FInsertEntry.bindValue(2, entry.start.toString(QStringLiteral("yyyy-MM-dd")));
    FInsertEntry.bindValue(3, entry.start.toString(QStringLiteral("HH:mm:ss")));
    FInsertEntry.bindValue(4, entry.end.toString(QStringLiteral("yyyy-MM-dd")));
    FInsertEntry.bindValue(5, entry.end.toString(QStringLiteral("HH:mm:ss")));
    FInsertEntry.bindValue(6, pauseText(entry.pauseSeconds));
    FInsertEntry.bindValue(7, StoredLineBreaks(entry.taetigkeiten));
    run(FInsertEntry);
    FInsertSource.bindValue(0, ImportKindKey(FData.kind));
    FInsertSource.bindValue(1, entry.sourceID);
    FInsertSource.bindValue(2, id);
    run(FInsertSource);
}

void ImportRun::prepareWriting()
{
    // The table has to exist before the insert into it is prepared below, because SQLite checks
    // table names when preparing.
    QSqlQuery create(FConnection);
    if (!create.exec(QString::fromLatin1(ImportSources::CreateTable)))
        throw TDatabaseError(create.lastError());
    for (const char *table : {"Bereiche", "Projekte", "Aufgaben", "Personen"})
        FPositions.insert(QString::fromLatin1(table), nextPosition(FConnection, QString::fromLatin1(table)));
    FInsertEntry = prepared(FConnection,
                            QStringLiteral("INSERT INTO Erfassungen (Erfassung_ID, Aufgabe_ID, VonDatum, "
                                           "VonZeit, BisDatum, BisZeit, Pause, Taetigkeiten) VALUES "
                                           "(?, ?, ?, ?, ?, ?, ?, ?)"));
    FInsertSource = prepared(
        FConnection, QStringLiteral("INSERT INTO Importquellen (Quelle, Quell_ID, Erfassung_ID) VALUES (?, ?, ?)"));
}

// Returns false when progress asks to stop, and leaves undoing the rows written so far to the
// caller's transaction.
bool ImportRun::walk(const ImportProgress &progress)
{
    if (!FDry)
        prepareWriting();
    const qsizetype total = qsizetype(FData.entries.size());
    qsizetype done = 0;
    for (const ImportEntry &entry : FData.entries) {
        // Reports before entries 0, 256, 512 and so on, which keeps the callback cheap and still
        // lets the user cancel in between.
        if (progress && done % 256 == 0 && !progress(done, total))
            return false;
        ++done;
        // Known entries are passed over before projekt() is called, so they do not bring back a
        // project or task that has since been renamed or deleted.
        if (FKnown.contains(entry.sourceID)) {
            ++preview.knownEntries;
            continue;
        }
        // Remembered at once, so that a second entry with the same id in this file counts as known
        // too.
        FKnown.insert(entry.sourceID);
        const QString projektID = projekt(entry);
        addEntry(entry, aufgabe(projektID, entry));
        if (!preview.first.isValid() || entry.start < preview.first)
            preview.first = entry.start;
        // Entries are sorted by start, but in an own export they may overlap, so the last one need
        // not be the one that ends last.
        if (!preview.last.isValid() || entry.end > preview.last)
            preview.last = entry.end;
    }
    // Even this final report can cancel, although the entries have been written by then.
    return !progress || progress(total, total);
}

} // namespace

ImportOutcome WriteImport(QSqlDatabase connection, const ImportData &data, const ImportProgress &progress)
{
    // Decided before a transaction is opened, since RestoreAllData works in one of its own. Into a
    // database that already holds rows, an own export is imported by name like the other kinds.
    if (data.kind == ImportKind::Tempulin && !data.content.isEmpty() && IsEmptyDatabase(connection))
        return RestoreAllData(connection, data.content, progress);
    TTransaction transaction(connection);
    // Declared after the transaction, so on cancelling, the run and its prepared statements are
    // gone before the rollback.
    ImportRun run(connection, data, false);
    if (!run.walk(progress)) {
        // A fresh outcome is returned, because the counts collected so far describe rows that will
        // not remain.
        ImportOutcome cancelled;
        cancelled.cancelled = true;
        return cancelled; // the transaction rolls back
    }
    transaction.Commit();
    return run.outcome;
}

ImportPreview BuildImportPreview(QSqlDatabase connection, const ImportData &data)
{
    ImportRun run(connection, data, true);
    // Without a progress callback the walk cannot be cancelled, so its result needs no check.
    run.walk({});
    ImportPreview preview = std::move(run.preview);
    preview.kind = data.kind;
    preview.mapping = ImportMappingText(data.kind);
    preview.newEntries = run.outcome.entriesAdded;
    preview.skipped = data.skipped;
    return preview;
}
