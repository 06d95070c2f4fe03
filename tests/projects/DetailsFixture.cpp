/*
 * Builds the sample database that the details pages are tested on and adds further entries,
 * documents and files on request. The constructor resets the program state, opens the database,
 * points the settings path into its folder and then inserts the rows. The add methods write
 * through queries that are handed no database, so they belong between construction and
 * destruction.
 */
#include "DetailsFixture.h"

#include "common/Unit_Var.h"
#include "data/TQuery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

DetailsFixture::DetailsFixture()
{
    ResetProgramState();
    FDb = std::make_unique<TestDatabase>();
    // IniFilePath is program state and no member, so it has to be set anew for each fixture.
    IniFilePath = QDir(FDb->folder()).filePath(QStringLiteral("Tempulin.ini"));
    FDb->exec("INSERT INTO Personen (Person_ID, Firma, Vorname, Nachname) VALUES "
              "('PN000001', 'Muster GmbH', 'Anna', 'Muster'), ('PN000002', 'Büro Lenz', 'Jan', 'Lenz')");
    FDb->exec("INSERT INTO Bereiche (Bereich_ID, PositionNr, Bezeichnung) VALUES ('BR000001', 1, 'Kunden')");
    // PR000002 holds empty texts where a value is missing, not NULL, while AG000002 below has real
    // NULLs, so readers meet both forms.
    FDb->exec("INSERT INTO Projekte (Projekt_ID, Bereich_ID, Auftraggeber_ID, Auftragnehmer_ID, PositionNr, Nummer, "
              "Farbe, Bezeichnung, Stundenlohn, Beschreibung) VALUES "
              "('PR000001', 'BR000001', 'PN000001', 'PN000002', 1, 'P-17', 'clRed', 'Website', '45,50', "
              "'  Neuer Auftritt  '), "
              "('PR000002', '', '', '', 2, '', 'Unsinn', 'Leer', '', '   ')");
    FDb->exec("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung, Beschreibung, Termin, Fertig) "
              "VALUES ('AG000001', 'PR000001', 1, 'Entwurf', 'Skizzen', '2024-03-31', '2024-04-02'), "
              "('AG000002', 'PR000001', 2, 'Umsetzung', NULL, NULL, NULL)");
}

DetailsFixture::~DetailsFixture()
{
    // Left to itself the member would go only after this body; the explicit reset ends the
    // database before the program state is reset.
    FDb.reset();
    ResetProgramState();
}

QString DetailsFixture::iniFile() const
{
    return IniFilePath;
}

void DetailsFixture::addEntry(const QString &key, const QString &task, const QString &vonDatum, const QString &vonZeit,
                              const QString &bisDatum, const QString &bisZeit, const QString &pause,
                              const QString &taetigkeiten)
{
    // No columns are named, so the values must match the table's columns in number and order.
    TQuery insert(QStringLiteral("INSERT INTO Erfassungen VALUES (:Key, :Task, :VonDatum, :VonZeit, :BisDatum, "
                                 ":BisZeit, :Pause, :Taetigkeiten)"));
    insert.Bind("Key", key).Bind("Task", task).Bind("VonDatum", vonDatum).Bind("VonZeit", vonZeit);
    insert.Bind("BisDatum", bisDatum).Bind("BisZeit", bisZeit).Bind("Pause", pause);
    insert.Bind("Taetigkeiten", taetigkeiten).Exec();
}

void DetailsFixture::addDocument(const QString &key, const QString &projekt, const QString &bezeichnung,
                                 const QString &datei)
{
    TQuery insert(QStringLiteral("INSERT INTO Dokumente VALUES (:Key, :Projekt, :Bezeichnung, :Datei)"));
    insert.Bind("Key", key).Bind("Projekt", projekt).Bind("Bezeichnung", bezeichnung).Bind("Datei", datei);
    insert.Exec();
}

void DetailsFixture::keepScreenshot(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("TEMPULIN_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QString DetailsFixture::makeFile(const QString &name, int bytes) const
{
    const QString path = QDir(FDb->folder()).filePath(name);
    // The name may contain subfolders, which are created first. An empty path is returned when the
    // file can't be opened.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QByteArray(bytes, 'x'));
    return path;
}
