/*
 * Reads and edits a settings file as a list of text lines, so comments, blank lines and unknown
 * keys survive a write. The typed readers all go through readString, which searches the lines that
 * readLines supplies. The writers all end in writeEntries, which reads the file anew, changes the
 * lines in memory with setValue and replaces the whole file. FKeptLines is the one state that
 * changes between calls: reads fill it in the Once mode, and a write empties it.
 */
#include "common/IniFile.h"

#include "common/IntegerText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <limits>

namespace {

// Text after the bracket is allowed, so "[Main] ; note" is a section line. Callers test this
// before looking for a key, so "[a]=1" also counts as a section.
bool isSectionLine(const QString &trimmed)
{
    return trimmed.startsWith(QLatin1Char('[')) && trimmed.contains(QLatin1Char(']'));
}

QString sectionName(const QString &trimmed)
{
    // Needs a text that isSectionLine has accepted; otherwise the bracket may be missing.
    return trimmed.mid(1, trimmed.indexOf(QLatin1Char(']')) - 1).trimmed();
}

// Splits "Key=Value"; false for lines without "=" and for comments.
bool splitKeyLine(const QString &line, QString &key, QString &value)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char(';')))
        return false;
    // The first "=" splits the line, so "a=b=c" is the key "a" with the value "b=c".
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    key = line.left(eq).trimmed();
    value = line.mid(eq + 1).trimmed();
    return !key.isEmpty();
}

QString unquote(const QString &value)
{
    // The length check keeps a single quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

} // namespace

IniFile::IniFile(QString path, Reads reads)
    : FPath(std::move(path))
    , FReads(reads)
{ }

QString IniFile::decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when the result becomes a QString, so this must come before hasError()
    // is asked. One invalid byte sends the whole file to the Windows-1252 reading.
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    QStringDecoder cp1252("windows-1252");
    if (cp1252.isValid())
        return cp1252.decode(bytes);
    // Latin-1 differs from Windows-1252 only in the bytes 0x80 to 0x9F, where for example the euro
    // sign is lost.
    return QString::fromLatin1(bytes);
}

QStringList IniFile::readLines() const
{
    // For a reader an unreadable file looks like an empty one and gives the defaults. Writers call
    // readExistingLines themselves, because they must tell the two apart.
    if (FReads == Reads::Fresh)
        return readExistingLines().value_or(QStringList());
    if (!FKeptLines)
        FKeptLines = readExistingLines().value_or(QStringList());
    return *FKeptLines;
}

std::optional<QStringList> IniFile::readExistingLines() const
{
    QFile file(FPath);
    // A missing file counts as empty, not as a failure, so that the first write can create it.
    if (!file.exists())
        return QStringList();
    // A file that is there but cannot be read is not an empty file: writing
    // one key into "nothing" would replace every other setting.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QString text = decode(bytes);
    // The pairs must go first; replacing single carriage returns first would turn each CRLF into
    // two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The final line end leaves an empty piece after the split. As writeLines adds a line end of
    // its own, keeping the piece would grow the file by a blank line at each write.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool IniFile::findValue(const QStringList &lines, const QString &section, const QString &key, QString &value) const
{
    bool inSection = false;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (isSectionLine(trimmed)) {
            // Set anew at each section line, so a section that appears twice is searched in both
            // places and the first matching key wins.
            inSection = sectionName(trimmed).compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString lineKey;
        QString lineValue;
        if (inSection && splitKeyLine(line, lineKey, lineValue) && lineKey.compare(key, Qt::CaseInsensitive) == 0) {
            value = unquote(lineValue);
            return true;
        }
    }
    return false;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    QString value;
    // A key that is present with nothing after the "=" gives the empty text, not the default.
    return findValue(readLines(), section, key, value) ? value : defaultValue;
}

bool IniFile::tryParseInteger(const QString &text, int &value)
{
    const std::optional<qlonglong> parsed = ReadIntegerText(text);
    // The parsed number is wider than int; one outside the range fails instead of wrapping, and
    // value is left untouched.
    if (!parsed || *parsed < std::numeric_limits<int>::min() || *parsed > std::numeric_limits<int>::max())
        return false;
    value = int(*parsed);
    return true;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    int value = defaultValue;
    return tryParseInteger(readString(section, key, QString()), value) ? value : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    return writeStrings(section, {{key, value}});
}

bool IniFile::writeStrings(const QString &section, const QList<std::pair<QString, QString>> &values)
{
    QList<IniEntry> entries;
    entries.reserve(values.size());
    for (const auto &[key, value] : values)
        entries.append({section, key, value});
    return writeEntries(entries);
}

bool IniFile::writeEntries(const QList<IniEntry> &entries)
{
    const std::optional<QStringList> existing = readExistingLines();
    if (!existing)
        return false;
    QStringList lines = *existing;
    // Each entry works on the lines the previous ones left: a section added by one is found by the
    // next, and of two entries for the same key the later stays.
    for (const IniEntry &entry : entries)
        setValue(lines, entry.section, entry.key, entry.value);
    // Dropped before the outcome is known, so the next read in the Once mode sees what is really
    // on disk even if the write fails.
    FKeptLines.reset();
    return writeLines(lines);
}

void IniFile::setValue(QStringList &lines, const QString &section, const QString &key, const QString &value)
{
    // The whole line is replaced, so the key takes the caller's spelling and quotes around the old
    // value are gone.
    const QString newLine = key + QLatin1Char('=') + value;
    qsizetype sectionAt = -1;
    qsizetype sectionEnd = lines.size(); // first line after the section's last key line
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines.at(i).trimmed();
        if (isSectionLine(trimmed)) {
            // The search ends with the first section of that name. A new key goes there too, ahead
            // of any repeated section, so findValue meets it first.
            if (sectionAt >= 0) {
                sectionEnd = i;
                break;
            }
            if (sectionName(trimmed).compare(section, Qt::CaseInsensitive) == 0)
                sectionAt = i;
            continue;
        }
        QString lineKey;
        QString lineValue;
        if (sectionAt >= 0 && splitKeyLine(lines.at(i), lineKey, lineValue)
            && lineKey.compare(key, Qt::CaseInsensitive) == 0) {
            lines[i] = newLine;
            return;
        }
    }

    if (sectionAt < 0) {
        // Sets a new section off with one blank line, unless the file is empty or already ends in
        // one.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(newLine);
        return;
    }
    // Keep blank lines that separate this section from the next one below the new key.
    qsizetype insertAt = sectionEnd;
    // With the section at index 0, a key at 1, a blank at 2 and the next section at 3, the new key
    // goes in at 2. The bound keeps it below the section line even when only blanks follow.
    while (insertAt > sectionAt + 1 && lines.at(insertAt - 1).trimmed().isEmpty())
        --insertAt;
    lines.insert(insertAt, newLine);
}

bool IniFile::writeLines(const QStringList &lines)
{
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failure leaves
    // the old settings whole. The results of write() need no check, as commit() returns false
    // after a write error.
    QSaveFile file(FPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The file leaves as UTF-8 with CRLF line ends, whatever encoding and line ends it was read
    // with.
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8());
    file.write("\r\n");
    return file.commit();
}

bool IniFile::Writable() const
{
    if (!readExistingLines())
        return false;
    // The replacement every write makes, dropped before it is committed: it
    // fails where a write would on a read-only folder or file.
    QSaveFile probe(FPath);
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.cancelWriting();
    return true;
}

bool IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    return writeString(section, key, boolText(value));
}

QString IniFile::boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}
