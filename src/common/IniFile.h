#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// One key's value in a section, for writes of several sections at once.
struct IniEntry {
    QString section;
    QString key;
    QString value;
};

// A settings file in the Windows profile dialect: "[Section]" lines followed by
// "Key=Value" lines. Sections and keys match case-insensitively, values are
// taken raw (trimmed, one pair of surrounding quotes removed). The file is read
// as UTF-8 when it is valid UTF-8, else as Windows-1252. Every write rereads the
// file and changes that one key, so keys written by other parts of the program
// in between are never lost.
class IniFile final
{
public:
    // Fresh: every read reads the file again. Once: the first read keeps the
    // file's lines for the reads after it, so that a run of reads costs one
    // read of the file and sees one state of it; writes still reread the file.
    enum class Reads { Fresh, Once };

    explicit IniFile(QString path, Reads reads = Reads::Fresh);

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // Decimal, or hexadecimal with "$" or "0x"; anything else gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // Any integer other than 0 is true.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    // False when the file could not be written; callers of the shutdown path ignore it.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value);
    // How a boolean is written: "1" or "0".
    static QString boolText(bool value);
    // Several keys of one section in one replacement of the file: a crash never
    // leaves some of them old and some new.
    bool writeStrings(const QString &section, const QList<std::pair<QString, QString>> &values);
    // Keys of any sections in one replacement of the file, in order: the same
    // file as writing them one by one, for one rewrite and one flush to disk.
    bool writeEntries(const QList<IniEntry> &entries);

    // Whether writes can reach the file: it can be read (every write rereads
    // it) and replaced in its folder. Changes nothing.
    bool Writable() const;

    const QString &path() const { return FPath; }

    // Exposed for the tests of the dialect.
    static QString decode(const QByteArray &bytes);
    static bool tryParseInteger(const QString &text, int &value);

private:
    QStringList readLines() const;
    // The file's lines; empty when there is no file, nothing when it cannot be read.
    std::optional<QStringList> readExistingLines() const;
    bool findValue(const QStringList &lines, const QString &section, const QString &key, QString &value) const;
    static void setValue(QStringList &lines, const QString &section, const QString &key, const QString &value);
    bool writeLines(const QStringList &lines);

    QString FPath;
    Reads FReads;
    mutable std::optional<QStringList> FKeptLines;
};
