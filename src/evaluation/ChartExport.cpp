/*
 * Turns label and value pairs into CSV bytes, proposes a file name from a title and writes bytes
 * to disk. The functions share no state; the caller carries the bytes from BuildChartCsv to
 * WriteChartCsv.
 */
#include "evaluation/ChartExport.h"

#include "evaluation/CodePage1252.h"

#include <QSaveFile>

#include <stdexcept>

namespace {

// Room for ".csv" and a folder's copy suffix within the 255 bytes of a file name.
constexpr qsizetype NameLength = 100;

QString quoted(QString text)
{
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QByteArray BuildChartCsv(const QList<QPair<QString, QString>> &entries)
{
    QString out;
    for (const auto &entry : entries)
        out += quoted(entry.first) + QLatin1Char(';') + quoted(entry.second) + QStringLiteral("\r\n");
    return ToWindows1252(out);
}

QString ProposedChartFileName(const QString &title)
{
    // The first line is taken before the loop below turns control characters into "_", or the line
    // feed could no longer be found.
    QString name = title.section(QLatin1Char('\n'), 0, 0).left(NameLength);
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return name.trimmed() + QStringLiteral(".csv");
}

void WriteChartCsv(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed open or
    // write leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                                     .arg(fileName, file.errorString())
                                     .toStdString());
}
