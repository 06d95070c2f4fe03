#pragma once

// The six statements run on every connect, in this order. Plain C strings, so
// that the data generator under bench/ shares them without Qt. The tabs are part
// of the statements as the program has always run them; SQLite reads a tab like
// a blank, but the text ends up in the file's schema and must stay as it is.
namespace SchemaStatements {

inline constexpr int CreateTableCount = 6;

inline constexpr const char *CreateTables[CreateTableCount] = {
    "CREATE TABLE IF NOT EXISTS Personen (Person_ID TEXT PRIMARY KEY,PositionNr INTEGER,"
    "Art TINYINT,Firma TEXT,Anrede TEXT,Titel TEXT,Vorname TEXT,Nachname TEXT,Strasse TEXT,"
    "Plz TEXT,Ort TEXT,Zusatz TEXT,Land TEXT,Telefon1\tTEXT,Telefon2 TEXT,Mail\tTEXT,"
    "Internet\tTEXT,Bemerkung TEXT)",

    "CREATE TABLE IF NOT EXISTS Bereiche (Bereich_ID TEXT PRIMARY KEY,PositionNr INTEGER,"
    "Bezeichnung TEXT,Beschreibung TEXT)",

    "CREATE TABLE IF NOT EXISTS Projekte (Projekt_ID TEXT PRIMARY KEY,Bereich_ID\tTEXT,"
    "Auftraggeber_ID TEXT,Auftragnehmer_ID TEXT,PositionNr INTEGER,Nummer\tTEXT,Farbe TEXT,"
    "Bezeichnung TEXT,Stundenlohn TEXT,Beschreibung\tTEXT)",

    "CREATE TABLE IF NOT EXISTS Dokumente (Dokument_ID TEXT PRIMARY KEY,Projekt_ID\tTEXT,"
    "Bezeichnung TEXT,Datei TEXT)",

    "CREATE TABLE IF NOT EXISTS Aufgaben (Aufgabe_ID TEXT PRIMARY KEY,Projekt_ID\tTEXT,"
    "PositionNr INTEGER,Bezeichnung TEXT,Beschreibung TEXT,Termin TEXT,Fertig TEXT)",

    "CREATE TABLE IF NOT EXISTS Erfassungen (Erfassung_ID TEXT PRIMARY KEY,Aufgabe_ID\tTEXT,"
    "VonDatum TEXT,VonZeit TEXT,BisDatum TEXT,BisZeit TEXT,Pause TEXT,Taetigkeiten TEXT)",
};

// Indexes for speed only: the home page's newest time entries come from the
// first instead of a sort of the whole table; a task's entries, in their
// order, and its sums from the second instead of a walk through every entry.
// The third holds only the entries that end more than a day after they begin:
// with it and the first, the overlap check before saving an entry reads a few
// days of entries instead of all of them.
// A file that cannot take an index (read-only) works without it.
inline constexpr const char *CreateIndexes[] = {
    "CREATE INDEX IF NOT EXISTS Erfassungen_Von ON Erfassungen (VonDatum DESC, VonZeit)",
    "CREATE INDEX IF NOT EXISTS Erfassungen_Aufgabe ON Erfassungen (Aufgabe_ID, VonDatum, VonZeit)",
    "CREATE INDEX IF NOT EXISTS Erfassungen_Lang ON Erfassungen (BisDatum) "
    "WHERE BisDatum > date(VonDatum, '+1 day')",
};

} // namespace SchemaStatements
