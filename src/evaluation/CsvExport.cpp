/*
 * Builds a list's CSV text in memory, encodes it and saves it, with the user's questions before
 * and after. BuildCsvFile puts the header block, the captions and the numbered rows into one
 * string and converts it as a whole at the end. ChooseCsvExportFile settles the name and the
 * overwriting beforehand, since ExportCSV replaces an existing file without asking.
 */
#include "evaluation/CsvExport.h"

#include "data/TBusyCursor.h"
#include "evaluation/CodePage1252.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString EmptyField = QStringLiteral("\"\"");

// A quote inside a field is doubled, or spreadsheet programs split the field there.
QString quoted(const QString &text)
{
    QString field = text;
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

void appendRecord(QString &out, const QStringList &fields)
{
    for (qsizetype index = 0; index < fields.size(); ++index) {
        if (index > 0)
            out += QLatin1Char(';');
        out += quoted(fields.at(index));
    }
    out += LineEnd;
}

// The first header line is set off from the others by an empty field, and another one closes the
// block: "A" and "B" give the lines "A", "", "B", "". Without header lines the closing empty field
// is still written.
void appendHeaderBlock(QString &out, const QStringList &headerLines)
{
    if (!headerLines.isEmpty()) {
        out += quoted(headerLines.first()) + LineEnd;
        out += EmptyField + LineEnd;
        for (qsizetype index = 1; index < headerLines.size(); ++index)
            out += quoted(headerLines.at(index)) + LineEnd;
    }
    out += EmptyField + LineEnd;
}

void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw CsvExportError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                                 .arg(fileName, file.errorString())
                                 .toStdString());
}

} // namespace

QByteArray BuildCsvFile(const QStringList &headerLines, const CsvTable &table)
{
    QString out;
    appendHeaderBlock(out, headerLines);
    appendRecord(out, table.captions);
    // The captions include the running number, which the rows do not carry: 4 captions need 3
    // texts per row. The lower bound of 0 matters without captions, because mid() takes a length
    // of -1 as "everything to the end".
    const qsizetype textsPerRow = qMax<qsizetype>(table.captions.size() - 1, 0);
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        const QStringList &texts = table.rows.at(row);
        if (texts.size() < textsPerRow)
            throw CsvExportError(QStringLiteral("Zeile %1 hat zu wenige Spalten.").arg(row + 1).toStdString());
        QStringList fields {QString::number(row + 1)};
        // Texts beyond the captions are dropped, so every record has as many fields as the caption
        // line.
        fields += texts.mid(0, textsPerRow);
        appendRecord(out, fields);
    }
    return ToWindows1252(out);
}

void ExportCSV(const QString &aFileName, const QStringList *aHeaderLines, const CsvTable *aTable)
{
    if (!aHeaderLines || !aTable)
        return;
    TBusyCursor busy;
    // The bytes are complete before writeFile opens anything, so a row that is too short throws
    // while the old file is still untouched.
    writeFile(aFileName, BuildCsvFile(*aHeaderLines, *aTable));
    const QString question
        = QStringLiteral("Die Daten wurden als CSV-Datei gespeichert. Soll die Datei jetzt geöffnet werden?");
    if (platform().messageDlg(question, mtInformation, mbYes | mbNo) == mrYes)
        platform().openFile(aFileName);
}

std::optional<QString> ChooseCsvExportFile()
{
    FileDialogRequest request;
    request.caption = QStringLiteral("Daten exportieren...");
    request.fileName = QStringLiteral("Tempulinen.csv");
    request.filter = QStringLiteral("CSV-Format (*.csv)");
    QString fileName = platform().saveFileName(request);
    if (fileName.isEmpty())
        return std::nullopt;
    // "list.CSV" stays as it is, "list.txt" becomes "list.txt.csv".
    if (QFileInfo(fileName).suffix().toLower() != QLatin1String("csv"))
        fileName += QStringLiteral(".csv");
    // Checked after the suffix is added, so the question concerns the name that will be written,
    // which can differ from the one picked in the dialog.
    if (QFileInfo::exists(fileName)) {
        const QString question = QStringLiteral(
            "Es existiert bereits eine Datei unter diesem Namen! Soll diese Datei überschrieben werden?");
        if (platform().messageDlg(question, mtWarning, mbYes | mbNo) != mrYes)
            return std::nullopt;
    }
    return fileName;
}
