/*
 * Creates the invoice tables with their index and triggers, and tells whether a file has them. The
 * rules on billed entries live in the database itself, so they hold for every statement run on the
 * file, not only for those of the invoice code. An entry counts as billed while it has a link with
 * Freigegeben = 0; setting that to 1 lifts both the lock and the uniqueness.
 */
#include "invoices/InvoiceSchema.h"

#include "data/MainConnection.h"
#include "data/TQuery.h"

namespace {

// The triggers keep what was written as written: a billed entry is neither
// changed nor removed (also not by deleting its task or project), an invoice
// and its lines are never deleted, and of an invoice only its state changes.
const char *const Statements[] = {
    "CREATE TABLE IF NOT EXISTS Eigene_Angaben (Schluessel TEXT PRIMARY KEY,Wert TEXT)",
    "CREATE TABLE IF NOT EXISTS Kunden_Angaben (Person_ID TEXT PRIMARY KEY,UStIdNr TEXT,Referenz TEXT)",
    "CREATE TABLE IF NOT EXISTS Rechnungen (Rechnung_Nr TEXT PRIMARY KEY,Art INTEGER,Datum TEXT,Faellig TEXT,"
    "LeistungVon TEXT,LeistungBis TEXT,Projekt_ID TEXT,Kunde TEXT,Steuerfall INTEGER,Netto INTEGER,"
    "Steuer INTEGER,Brutto INTEGER,Zahlungsziel INTEGER,Referenz TEXT,Bezug TEXT,BezugDatum TEXT,"
    "Verkaeufer TEXT,Bank TEXT,Kaeufer TEXT,Storniert_Durch TEXT,Bezahlt TEXT)",
    "CREATE TABLE IF NOT EXISTS Rechnungspositionen (Rechnung_Nr TEXT,Pos INTEGER,Text TEXT,Menge INTEGER,"
    "Einheit TEXT,Preis INTEGER,Steuersatz INTEGER,Netto INTEGER,PRIMARY KEY (Rechnung_Nr,Pos))",
    "CREATE TABLE IF NOT EXISTS Rechnung_Erfassungen (Rechnung_Nr TEXT,Erfassung_ID TEXT,"
    "Freigegeben INTEGER NOT NULL DEFAULT 0,PRIMARY KEY (Rechnung_Nr,Erfassung_ID))",
    "CREATE UNIQUE INDEX IF NOT EXISTS Rechnung_Erfassungen_Offen ON Rechnung_Erfassungen (Erfassung_ID) "
    "WHERE Freigegeben = 0",
    "CREATE TRIGGER IF NOT EXISTS Erfassungen_Abgerechnet_Aendern BEFORE UPDATE ON Erfassungen WHEN EXISTS "
    "(SELECT 1 FROM Rechnung_Erfassungen WHERE Erfassung_ID = OLD.Erfassung_ID AND Freigegeben = 0) "
    "BEGIN SELECT RAISE(ABORT, 'Die Erfassung ist abgerechnet und kann nicht geändert werden.'); END",
    "CREATE TRIGGER IF NOT EXISTS Erfassungen_Abgerechnet_Loeschen BEFORE DELETE ON Erfassungen WHEN EXISTS "
    "(SELECT 1 FROM Rechnung_Erfassungen WHERE Erfassung_ID = OLD.Erfassung_ID AND Freigegeben = 0) "
    "BEGIN SELECT RAISE(ABORT, 'Die Erfassung ist abgerechnet und kann nicht gelöscht werden.'); END",
    "CREATE TRIGGER IF NOT EXISTS Rechnungen_Loeschen BEFORE DELETE ON Rechnungen "
    "BEGIN SELECT RAISE(ABORT, 'Eine Rechnung wird nie gelöscht.'); END",
    "CREATE TRIGGER IF NOT EXISTS Rechnungen_Aendern BEFORE UPDATE OF Rechnung_Nr,Art,Datum,Faellig,LeistungVon,"
    "LeistungBis,Projekt_ID,Kunde,Steuerfall,Netto,Steuer,Brutto,Zahlungsziel,Referenz,Bezug,BezugDatum,"
    "Verkaeufer,Bank,Kaeufer ON Rechnungen "
    "BEGIN SELECT RAISE(ABORT, 'Eine Rechnung wird nie geändert.'); END",
    "CREATE TRIGGER IF NOT EXISTS Rechnungspositionen_Aendern BEFORE UPDATE ON Rechnungspositionen "
    "BEGIN SELECT RAISE(ABORT, 'Eine Rechnung wird nie geändert.'); END",
    "CREATE TRIGGER IF NOT EXISTS Rechnungspositionen_Loeschen BEFORE DELETE ON Rechnungspositionen "
    "BEGIN SELECT RAISE(ABORT, 'Eine Rechnung wird nie geändert.'); END",
};

} // namespace

namespace InvoiceSchema {

// The statements run in the order of the list, since the index and triggers need their tables. IF
// NOT EXISTS makes a repeated call harmless, but it also means that a changed definition does not
// reach a table or trigger that is already there. Rechnungen_Aendern names the locked columns one
// by one and leaves out Storniert_Durch and Bezahlt, so a new column stays changeable until it is
// added to that list.
void ensureTables(QSqlDatabase connection)
{
    // Read as UTF-8 because the trigger messages contain umlauts.
    for (const char *statement : Statements)
        TQuery(connection, QString::fromUtf8(statement)).Exec();
}

// Looks for one table only and takes it as a sign for all of them, which holds as long as they are
// created together by ensureTables(). It opens the connection if needed but writes nothing.
bool tablesExist(QSqlDatabase connection)
{
    EnsureOpen(connection);
    TQuery query(connection,
                 QStringLiteral("SELECT COUNT(*) AS N FROM sqlite_master WHERE type = 'table' AND "
                                "name = 'Rechnung_Erfassungen'"));
    query.Exec();
    return query.Next() && query.AsText(QStringLiteral("N")) == QLatin1String("1");
}

} // namespace InvoiceSchema
