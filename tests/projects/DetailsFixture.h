#pragma once

#include "TestDatabase.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

// A fresh database, settings file and program state for the details pages:
//   PR000001 "Website" (client and contractor, rate "45,50", colour clRed)
//     AG000001 "Entwurf" due 2024-03-31, done 2024-04-02
//     AG000002 "Umsetzung" without dates or description
//   PR000002 "Leer": no persons, no rate, garbage colour, a description of blanks
class DetailsFixture final
{
public:
    DetailsFixture();
    ~DetailsFixture();
    Q_DISABLE_COPY_MOVE(DetailsFixture)

    TestDatabase &db() { return *FDb; }
    ScriptedPlatform &scripted() { return FDb->scripted(); }
    QString iniFile() const;

    // A time entry of a task: key, dates "yyyy-mm-dd", times, pause, activities.
    void addEntry(const QString &key, const QString &task, const QString &vonDatum, const QString &vonZeit,
                  const QString &bisDatum, const QString &bisZeit, const QString &pause,
                  const QString &taetigkeiten = QStringLiteral("Arbeit"));
    void addDocument(const QString &key, const QString &projekt, const QString &bezeichnung, const QString &datei);
    // Keeps a picture of a page for a person to look at when
    // TEMPULIN_SCREENSHOT_DIR names a folder; otherwise nothing.
    static void keepScreenshot(const QImage &image, const QString &name);
    // A file of that many bytes in the data folder; its full path.
    QString makeFile(const QString &name, int bytes) const;

private:
    std::unique_ptr<TestDatabase> FDb;
};
