/*
 * Loads, checks and saves one document row, which holds a title and a file path. CheckDokument
 * collects messages for the user and DokumentCheckMessage puts them into one text.
 * SaveDokumentRecord does not run that check; of the checked conditions it refuses only a new
 * document without a project, so a caller that wants the others kept has to check first. Saving
 * inserts for an empty key and updates otherwise.
 */
#include "projects/DokumentRecords.h"

#include "data/MainConnection.h"
#include "data/SQLUtils.h"
#include "data/TQuery.h"
#include "data/TTransaction.h"

#include <QFileInfo>

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

std::optional<DokumentRecord> LoadDokumentRecord(const QString &dokumentID)
{
    TQuery query(QStringLiteral("SELECT * FROM Dokumente WHERE Dokument_ID = :DokumentID"));
    query.Bind(QStringLiteral("DokumentID"), dokumentID).Exec();
    if (!query.Next())
        return std::nullopt;
    return DokumentRecord {query.AsText(QStringLiteral("Bezeichnung")), query.AsText(QStringLiteral("Datei"))};
}

SaveResult SaveDokumentRecord(const QString &dokumentID, const QString &projektID, const DokumentRecord &dokument)
{
    if (dokumentID.isEmpty()) {
        // Only an insert needs the project, so this is tested inside the branch for new documents.
        if (projektID.isEmpty())
            return {SaveOutcome::NoProject, {}};
        // Documents have no position: only the key is drawn, in the insert's
        // transaction, and handed back after the commit.
        TTransaction transaction;
        const QString id = GetNextID(MainConnection(), QStringLiteral("DM"), QStringLiteral("Dokumente"),
                                     QStringLiteral("Dokument_ID"));
        // Returns before the insert and without a commit, so no row is written when no key could
        // be drawn.
        if (id.isEmpty())
            return {SaveOutcome::NoNewID, {}};
        TQuery(QStringLiteral("INSERT INTO Dokumente (Dokument_ID, Projekt_ID, Bezeichnung, Datei) VALUES "
                              "(:DokumentID, :ProjektID, :Bezeichnung, :Datei)"))
            .Bind(QStringLiteral("DokumentID"), id)
            .Bind(QStringLiteral("ProjektID"), projektID)
            .Bind(QStringLiteral("Bezeichnung"), dokument.Bezeichnung)
            .Bind(QStringLiteral("Datei"), dokument.Datei)
            .Exec();
        transaction.Commit();
        return {SaveOutcome::Saved, id};
    }
    // Projekt_ID is not part of the update: an existing document stays with its project, whatever
    // projektID is passed.
    TQuery query(QStringLiteral("UPDATE Dokumente SET Bezeichnung = :Bezeichnung, Datei = :Datei "
                                "WHERE Dokument_ID = :DokumentID"));
    query.Bind(QStringLiteral("DokumentID"), dokumentID)
        .Bind(QStringLiteral("Bezeichnung"), dokument.Bezeichnung)
        .Bind(QStringLiteral("Datei"), dokument.Datei)
        .Exec();
    return UpdateResult(dokumentID, query.rowsAffected());
}

QStringList CheckDokument(const QString &dokumentID, const QString &projektID, const DokumentRecord &dokument)
{
    QStringList failed;
    // The same condition under which SaveDokumentRecord answers NoProject.
    if (dokumentID.isEmpty() && projektID.isEmpty())
        failed << QStringLiteral("Es wurde kein Projekt gewählt!");
    // Trimming serves the test alone; the title is saved as it was entered, with its outer blanks.
    if (dokument.Bezeichnung.trimmed().isEmpty())
        failed << QStringLiteral("Es wurde keine Bezeichnung angegeben!");
    // The two file tests exclude each other, so an empty path gives one message and not also the
    // one about a missing file.
    if (dokument.Datei.isEmpty())
        failed << QStringLiteral("Es wurde keine Datei gewählt!");
    else if (!QFileInfo(dokument.Datei).isFile())
        failed << QStringLiteral("Die Datei wurde nicht gefunden!");
    // An empty list means that the document passed.
    return failed;
}

QString DokumentCheckMessage(const QStringList &failed)
{
    // The heading is followed by a blank line, then each message ends with its own line break. An
    // empty list would still give the heading, so the caller tests the list first.
    QString text = QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:") + CrLf + CrLf;
    for (const QString &line : failed)
        text += line + CrLf;
    return text;
}
