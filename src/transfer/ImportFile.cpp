/*
 * Recognises an export by its content, passes it to the matching reader and settles the result.
 * Detection tries the distinctive beginnings first and CSV headers last, because those need
 * parsing.
 */
#include "transfer/ImportFile.h"

#include "transfer/CsvReaders.h"
#include "transfer/FullExport.h"
#include "transfer/HamsterReader.h"
#include "transfer/KTimeTrackerReader.h"
#include "transfer/TimewarriorReader.h"

#include <QFile>

namespace {

QByteArray withoutBom(const QByteArray &content)
{
    return content.startsWith("\xEF\xBB\xBF") ? content.mid(3) : content;
}

const QString UnknownKind = QStringLiteral("Die Datei ist keine Exportdatei, die Tempulin lesen kann (Timewarrior, "
                                           "Hamster, KTimeTracker, Toggl Track, Kimai oder Tempulin).");

} // namespace

ImportKind DetectImportKind(const QByteArray &content)
{
    // The literal keeps its closing zero byte, which a plain C string would lose. This test must
    // precede the one for zero bytes below, which would report a database as Unknown.
    if (content.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return ImportKind::Hamster;
    const QByteArray text = withoutBom(content).trimmed();
    if (text.contains('\0'))
        return ImportKind::Unknown;
    // An empty list holds no "start" to go by and is still accepted, as an export without entries.
    if (text.startsWith('[') && (text.contains("\"start\":\"") || text == "[]" || text.startsWith("[\n]")))
        return ImportKind::Timewarrior;
    if (text.startsWith('{') && text.left(200).contains("\"tempulin-export\""))
        return ImportKind::Tempulin;
    if (text.startsWith("BEGIN:VCALENDAR") && text.toLower().contains("ktimetracker"))
        return ImportKind::KTimeTracker;
    const qsizetype lineEnd = text.indexOf('\n');
    try {
        // Only the header line is parsed here. Text that ParseCsv rejects is simply of no known
        // kind, so the exception ends in Unknown.
        const CsvTable header = ParseCsv(lineEnd < 0 ? text : text.left(lineEnd));
        if (IsTogglHeader(header))
            return ImportKind::Toggl;
        if (IsKimaiHeader(header))
            return ImportKind::Kimai;
    } catch (const ImportError &) {
        // no header line of a known CSV export
    }
    return ImportKind::Unknown;
}

ImportData ReadImportFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(path));
    const QByteArray content = file.readAll();
    ImportData data;
    switch (DetectImportKind(content)) {
    case ImportKind::Timewarrior:
        data = ReadTimewarrior(content);
        break;
    case ImportKind::Tempulin:
        data = ReadTempulinExport(content);
        break;
    case ImportKind::Hamster:
        // SQLite opens the file itself, so this reader gets the path and not the bytes read above.
        data = ReadHamster(path);
        break;
    case ImportKind::KTimeTracker:
        data = ReadKTimeTracker(content);
        break;
    case ImportKind::Toggl:
        data = ReadToggl(ParseCsv(content));
        break;
    case ImportKind::Kimai:
        data = ReadKimai(ParseCsv(content));
        break;
    default:
        throw ImportError(UnknownKind);
    }
    SettleEntries(data);
    return data;
}
