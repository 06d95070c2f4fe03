/*
 * Holds what the readers and the writer share: local times, the names and keys of the source
 * kinds, ids for entries without one, and the settling of a file's entries. A reader fills
 * ImportData; SettleEntries then sets defaults, sorts and drops what cannot be imported, before
 * preview or import walk the entries.
 */
#include "transfer/ImportModel.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>

namespace {

// Looked up at first use and kept until the program ends, so a later change of the system's zone
// is not noticed.
const QTimeZone &localZone()
{
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone;
}

} // namespace

QDateTime LocalTime(const QDate &date, const QTime &time)
{
    return date.isValid() && time.isValid() ? QDateTime(date, time, localZone()) : QDateTime();
}

QDateTime LocalTime(const QDateTime &utc)
{
    return utc.isValid() ? utc.toTimeZone(localZone()) : QDateTime();
}

// ImportKindKey derives the stored key from this name, so rewording a name here would also change
// the key.
QString ImportKindName(ImportKind kind)
{
    switch (kind) {
    case ImportKind::Timewarrior:
        return QStringLiteral("Timewarrior");
    case ImportKind::Tempulin:
        return QStringLiteral("Tempulin");
    case ImportKind::Toggl:
        return QStringLiteral("Toggl Track");
    case ImportKind::Kimai:
        return QStringLiteral("Kimai");
    case ImportKind::Hamster:
        return QStringLiteral("Hamster");
    case ImportKind::KTimeTracker:
        return QStringLiteral("KTimeTracker");
    case ImportKind::Unknown:
        break;
    }
    return QStringLiteral("unbekannt");
}

QString ImportMappingText(ImportKind kind)
{
    switch (kind) {
    case ImportKind::Timewarrior:
        return QStringLiteral("Erstes Schlagwort → Projekt, zweites → Aufgabe, weitere und Anmerkung → Tätigkeiten");
    case ImportKind::Hamster:
        return QStringLiteral("Kategorie → Projekt, Aktivität → Aufgabe, Beschreibung und Schlagworte → Tätigkeiten");
    case ImportKind::KTimeTracker:
        return QStringLiteral("Oberste Aufgabe → Projekt, Unteraufgaben → Aufgabe (tiefere Ebenen mit \" / \"), "
                              "Kommentare → Tätigkeiten");
    case ImportKind::Toggl:
        return QStringLiteral("Client → Auftraggeber, Project → Projekt, Task → Aufgabe, Description und Tags → "
                              "Tätigkeiten");
    case ImportKind::Kimai:
        return QStringLiteral("Customer → Auftraggeber, Project → Projekt, Activity → Aufgabe, Description und Tags → "
                              "Tätigkeiten");
    case ImportKind::Tempulin:
        return QStringLiteral("In eine leere Datenbank alles unverändert; sonst Bereich, Projekt, Aufgabe und "
                              "Auftraggeber nach Namen");
    case ImportKind::Unknown:
        break;
    }
    return QString();
}

// "Toggl Track" becomes "toggltrack". The result is stored in Importquellen and compared at the
// next import; if it changed, entries imported earlier would count as new.
QString ImportKindKey(ImportKind kind)
{
    return ImportKindName(kind).toLower().remove(QLatin1Char(' '));
}

// The separator keeps "ab", "c" apart from "a", "bc". Of the hash 24 hex digits are kept, which is
// 96 bits. Entries with equal fields get equal ids, so the import takes the second for already
// known.
QString StableSourceID(const QStringList &fields)
{
    const QByteArray joined = fields.join(QChar(0x1f)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(joined, QCryptographicHash::Sha1).toHex().left(24));
}

namespace {

QString describe(const ImportEntry &entry)
{
    const QString from
        = entry.start.isValid() ? entry.start.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QStringLiteral("?");
    const QString to
        = entry.end.isValid() ? entry.end.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QStringLiteral("?");
    return from + QStringLiteral(" – ") + to + QStringLiteral(", ") + entry.projekt;
}

} // namespace

// Works in two passes: the first judges each entry by itself, the second compares the sorted
// remainder for overlaps. The first reason found is the one shown, and the reader's own problem
// comes before the others.
void SettleEntries(ImportData &data)
{
    std::vector<ImportEntry> usable;
    usable.reserve(data.entries.size());
    for (ImportEntry &entry : data.entries) {
        if (entry.projekt.trimmed().isEmpty())
            entry.projekt = DefaultProjekt;
        if (entry.aufgabe.trimmed().isEmpty())
            entry.aufgabe = DefaultAufgabe;
        QString reason = entry.problem;
        if (reason.isEmpty() && (!entry.start.isValid() || !entry.end.isValid()))
            reason = SkipReason::UnreadableTime;
        // The pause counts against the length: 09:00 to 10:00 with a pause of 3600 seconds leaves
        // nothing and is skipped. Widening to qint64 before multiplying avoids an int overflow
        // with long pauses.
        if (reason.isEmpty() && entry.start.msecsTo(entry.end) <= qint64(entry.pauseSeconds) * 1000)
            reason = SkipReason::NotPositive;
        if (reason.isEmpty())
            usable.push_back(std::move(entry));
        else
            data.skipped.push_back({entry.sourceID, describe(entry), reason});
    }
    // Entries with the same start keep their order in the file, so of two such entries the earlier
    // one in the file is kept.
    std::stable_sort(usable.begin(), usable.end(),
                     [](const ImportEntry &a, const ImportEntry &b) { return a.start < b.start; });
    data.entries.clear();
    QDateTime lastEnd;
    for (ImportEntry &entry : usable) {
        // After 09:00 to 10:00, an entry from 09:30 is skipped, while one starting at 10:00 sharp
        // is kept. A skipped entry does not move lastEnd, so it cannot push out later ones.
        if (data.kind != ImportKind::Tempulin && lastEnd.isValid() && entry.start < lastEnd) {
            data.skipped.push_back({entry.sourceID, describe(entry), SkipReason::Overlap});
            continue;
        }
        lastEnd = std::max(lastEnd, entry.end);
        data.entries.push_back(std::move(entry));
    }
}
