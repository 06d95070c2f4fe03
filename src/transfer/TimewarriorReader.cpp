/*
 * Reads a JSON array into import entries, one per interval and in the order of the array. A broken
 * document, an interval without a start text or a time without "Z" throws and so rejects the whole
 * file. A running interval or a malformed UTC time is kept as an entry for later steps to judge.
 */
#include "transfer/TimewarriorReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

// A UTC time of the export as local time; invalid when it cannot be read.
QDateTime localTime(const QString &text)
{
    // Checked before the digits, because a missing zone must stop the import, while other
    // malformed text only yields an invalid time. A readable text has 16 characters: eight for the
    // date, "T", six for the time and "Z".
    if (!text.endsWith(QLatin1Char('Z')))
        throw ImportError(QStringLiteral("Die Zeitangabe \"%1\" hat keine Zeitzone.").arg(text));
    const QDate date = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(text.mid(9, 6), QStringLiteral("HHmmss"));
    if (text.size() != 16 || text.at(8) != QLatin1Char('T') || !date.isValid() || !time.isValid())
        return {};
    return LocalTime(QDateTime(date, time, Qt::UTC));
}

ImportEntry readInterval(const QJsonObject &interval)
{
    ImportEntry entry;
    const QString start = interval.value(QStringLiteral("start")).toString();
    entry.sourceID = start;
    entry.start = localTime(start);
    // A missing end means that the interval is still running; entry.end then stays unset.
    if (!interval.contains(QStringLiteral("end")))
        entry.problem = SkipReason::Running;
    else
        entry.end = localTime(interval.value(QStringLiteral("end")).toString());
    QStringList tags;
    for (const QJsonValue &tag : interval.value(QStringLiteral("tags")).toArray())
        tags << tag.toString();
    // value() and mid() cope with short lists, so missing tags give empty texts. The tags A, B, C
    // with the annotation "note" give project A, task B and the activities "C" and "note" on two
    // lines.
    entry.projekt = tags.value(0);
    entry.aufgabe = tags.value(1);
    QStringList activities = tags.mid(2);
    const QString annotation = interval.value(QStringLiteral("annotation")).toString();
    if (!annotation.isEmpty())
        activities << annotation;
    entry.taetigkeiten = activities.join(QLatin1Char('\n'));
    return entry;
}

} // namespace

ImportData ReadTimewarrior(const QByteArray &content)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throw ImportError(QStringLiteral("Die Timewarrior-Datei ist unvollständig oder beschädigt."));
    ImportData data;
    data.kind = ImportKind::Timewarrior;
    for (const QJsonValue &value : document.array()) {
        if (!value.isObject() || !value.toObject().value(QStringLiteral("start")).isString())
            throw ImportError(QStringLiteral("Die Timewarrior-Datei enthält einen Eintrag ohne Beginn."));
        data.entries.push_back(readInterval(value.toObject()));
    }
    return data;
}
