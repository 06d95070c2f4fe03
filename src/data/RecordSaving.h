#pragma once

#include <QString>

#include <functional>

// How saving one record ended when the database itself raised no error
// (NoProject: a record that needs its project was given none). A
// database error (a locked file) is thrown as TDatabaseError instead, with
// everything rolled back.
enum class SaveOutcome { Saved, NoNewID, NoPositionNr, RowNotFound, NoProject };

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::RowNotFound;
    // The record's key once it is committed; empty for a new record that failed.
    QString ID;

    bool Saved() const { return outcome == SaveOutcome::Saved; }
};

// A new record of table: draws the next key (prefix, keyColumn) and the next
// position, then lets insert write the row, all in one transaction. The key
// is handed back only after the commit, so a failed insert leaves the caller
// with a new record still, not with a key of a row that does not exist.
SaveResult InsertNewRecord(const QString &prefix, const QString &table, const QString &keyColumn,
                           const std::function<void(const QString &aID, int aPositionNr)> &insert);

// Checks an UPDATE of one record by its key: it must have changed exactly one
// row, or the record is gone and nothing was saved.
SaveResult UpdateResult(const QString &id, int rowsAffected);

// The specific error text of a failed save ("" when there is none), e.g.
// "Fehler beim Erstellen der "Person_ID"!".
QString SaveFailureText(SaveOutcome outcome, const QString &keyColumn);

// Memo texts are stored with CR LF line breaks, as the program has always
// written them; stored texts with LF or a lone CR read back the same.
QString StoredLineBreaks(const QString &text);
QString ShownLineBreaks(const QString &aText);
