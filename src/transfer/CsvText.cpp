/*
 * Turns the bytes of a CSV file into a header and rows of text fields. ParseCsv rejects binary
 * content, has the bytes decoded, chooses the separator from the header line and then walks the
 * text once, with a flag for being inside quotes. The first line that is not blank becomes the
 * header, in which CsvTable::column finds positions by name.
 */
#include "transfer/CsvText.h"

#include "transfer/ImportModel.h"

#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; the five unused bytes stay as they are.
constexpr char16_t Cp1252High[32]
    = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
       0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
       0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Counts both candidates up to the first line break outside quotes; a tie, or neither, gives the
// comma. The header Von;Bis;"Pause, netto" counts two semicolons and no comma. A doubled quote
// flips the flag twice and so changes nothing.
QChar separatorOf(const QString &text)
{
    int semicolons = 0;
    int commas = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!quoted && c == QLatin1Char(';'))
            ++semicolons;
        else if (!quoted && c == QLatin1Char(','))
            ++commas;
    }
    return semicolons > commas ? QLatin1Char(';') : QLatin1Char(',');
}

} // namespace

// The names come in order of preference: with {"User", "Email"} and the header Email,User the
// result is 1, not 0.
int CsvTable::column(const QStringList &names) const
{
    for (const QString &name : names)
        for (int i = 0; i < header.size(); ++i)
            if (header.at(i).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return i;
    return -1;
}

QString DecodeCsvText(const QByteArray &content)
{
    const QByteArray bytes = content.startsWith("\xEF\xBB\xBF") ? content.mid(3) : content;
    QStringDecoder utf8(QStringDecoder::Utf8);
    // decode() works lazily; storing its result in a QString runs it, so hasError() has a meaning
    // only after this line.
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QString decoded;
    decoded.reserve(bytes.size());
    for (const char byte : bytes) {
        const uchar c = uchar(byte);
        decoded += (c >= 0x80 && c < 0xA0) ? QChar(Cp1252High[c - 0x80]) : QChar(c);
    }
    return decoded;
}

CsvTable ParseCsv(const QByteArray &content)
{
    // UTF-16 text ends here too, since its ASCII characters contain zero bytes.
    if (content.contains('\0'))
        throw ImportError(QStringLiteral("Die Datei ist keine Textdatei."));
    const QString text = DecodeCsvText(content);
    const QChar separator = separatorOf(text);
    std::vector<QStringList> lines;
    QStringList fields;
    QString field;
    bool quoted = false;
    bool lineHasData = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Has to be tested before the closing quote below: a pair inside quotes is one literal
            // quote, so "a""b" yields a"b.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            lineHasData = true;
        } else if (c == separator) {
            fields << field;
            field.clear();
            lineHasData = true;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            // Blank lines are dropped, but a line holding only separators or an empty quoted field
            // counts as a record.
            if (lineHasData || !field.isEmpty())
                lines.push_back(fields << field);
            fields.clear();
            field.clear();
            lineHasData = false;
        } else {
            field += c;
            lineHasData = true;
        }
    }
    if (quoted)
        throw ImportError(
            QStringLiteral("Die CSV-Datei ist unvollständig: ein Feld in Anführungszeichen endet nicht."));
    if (lineHasData || !field.isEmpty())
        lines.push_back(fields << field);
    CsvTable table;
    if (lines.empty())
        return table;
    table.header = lines.front();
    table.rows.assign(lines.begin() + 1, lines.end());
    return table;
}
