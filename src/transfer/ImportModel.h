#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <stdexcept>
#include <vector>

// The kinds of file an import reads, recognised from their content.
enum class ImportKind { Unknown, Timewarrior, Tempulin, Toggl, Kimai, Hamster, KTimeTracker };

// One time span of a source file, mapped onto Tempulin's records by name.
// Times are local; a reader turns the source's UTC times into local ones.
struct ImportEntry {
    QString sourceID; // the source's own id, or a stable hash of the entry
    QString bereich; // area name, may be empty
    QString projekt; // project name
    QString aufgabe; // task name
    QString auftraggeber; // the client's company, may be empty
    QDateTime start;
    QDateTime end;
    int pauseSeconds = 0;
    QString taetigkeiten;
    QString problem; // set by the reader when the entry cannot be taken (running timer, unreadable time)
};

// An entry of the file that is not imported, with the reason shown to the user.
struct SkippedEntry {
    QString sourceID;
    QString description; // what the user recognises it by: times and project
    QString reason;
};

struct ImportData {
    ImportKind kind = ImportKind::Unknown;
    std::vector<ImportEntry> entries;
    std::vector<SkippedEntry> skipped;
    QByteArray content; // an own export, restored whole into an empty database
};

// A file that cannot be imported at all; the text is the German message shown.
class ImportError final : public std::runtime_error
{
public:
    explicit ImportError(const QString &aMessage)
        : std::runtime_error(aMessage.toStdString())
        , FMessage(aMessage)
    { }
    QString Message() const { return FMessage; }

private:
    QString FMessage;
};

// The skip reasons, as shown in the preview.
namespace SkipReason {
inline const QString Running = QStringLiteral("Zeiterfassung läuft noch");
inline const QString NotPositive = QStringLiteral("Länge null oder negativ");
inline const QString Overlap = QStringLiteral("überschneidet sich mit einem anderen Eintrag der Datei");
inline const QString UnreadableTime = QStringLiteral("Zeit nicht lesbar");
} // namespace SkipReason

// The names given to an entry without project or task.
inline const QString DefaultProjekt = QStringLiteral("Ohne Projekt");
inline const QString DefaultAufgabe = QStringLiteral("Allgemein");

// A wall-clock time of this machine's zone as the readers hold it; invalid
// when either part is. The zone is looked up once: a date-time in plain local
// time would ask the C library, which reads the zone file again on every call.
QDateTime LocalTime(const QDate &date, const QTime &time);
// A UTC time as local time, across the clock changes.
QDateTime LocalTime(const QDateTime &utc);

// The source's name as the preview and the identity table write it.
QString ImportKindName(ImportKind kind);
// How the kind's records become areas, projects, tasks and entries, as the
// preview shows it.
QString ImportMappingText(ImportKind kind);
// The stored key of a kind in the identity table ("timewarrior").
QString ImportKindKey(ImportKind kind);

// A stable identity for an entry whose source has no id of its own: a hash
// of the fields that make the entry.
QString StableSourceID(const QStringList &fields);

// Moves the entries that cannot be imported into skipped (the reader's
// problems, a length of zero or less, an overlap with an earlier entry of the
// same file; not for an own export, whose entries the program took as they
// are) and sorts the rest by their start.
// An entry without project or task gets DefaultProjekt, DefaultAufgabe.
void SettleEntries(ImportData &data);
