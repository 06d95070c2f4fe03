/*
 * Converts between the text forms in which dates, times and numbers are stored and those the user
 * sees, and builds the map link and file size texts. The display functions only cut and reorder
 * characters, while the date and number functions parse through FormatSettings and format the
 * value again. Number texts pass through DotToComma first, so both decimal marks are read alike.
 * No state is kept between calls.
 */
#include "common/Unit_Func.h"

#include "common/FormatSettings.h"

#include <QFileInfo>
#include <QUrl>

#include <optional>

namespace {

// "45.5" and " 45,5 " both reach the parser as "45,5"; an empty result means the text is no
// number.
std::optional<double> parseNumberText(const QString &text)
{
    return FormatSettings::parseDecimal(DotToComma(text));
}

} // namespace

// Both are called for every row of long lists: the shown text is built in
// one piece instead of from copied parts.
QString DateTextToDisplay(const QString &aDateText)
{
    // The slices below need positions 0 to 9. Whatever follows is ignored, so a date with a time
    // behind it shows just the date.
    if (aDateText.size() < 10)
        return QString(QLatin1String(""));
    const QStringView stored(aDateText);
    QString shown;
    shown.reserve(10);
    shown.append(stored.mid(8, 2)).append(QLatin1Char('.')).append(stored.mid(5, 2)).append(QLatin1Char('.'));
    return shown.append(stored.left(4));
}

QString TimeTextToDisplay(const QString &aTimeText)
{
    if (aTimeText.size() < 6)
        return QString(QLatin1String(""));
    const QStringView stored(aTimeText);
    QString shown;
    shown.reserve(5);
    return shown.append(stored.left(2)).append(QLatin1Char(':')).append(stored.mid(3, 2));
}

bool TryDateTextToDate(const QString &aText, QDate &aDate)
{
    // The shown form is tried first and the stored form only when that fails. aDate is written
    // only after one of them succeeded.
    std::optional<QDate> date = FormatSettings::parseDate(aText);
    if (!date)
        date = FormatSettings::parseIsoDate(aText);
    if (!date)
        return false;
    aDate = *date;
    return true;
}

bool NormalizeDateText(const QString &aText, QString &aOutput)
{
    QDate date;
    if (!TryDateTextToDate(aText, date))
        return false;
    aOutput = FormatSettings::shortDate(date);
    return true;
}

QString DotToComma(const QString &aText)
{
    QString text = aText.trimmed();
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString FormatNumberText(const QString &aText, int aWidth, int aDecimals)
{
    const std::optional<double> value = parseNumberText(aText);
    if (!value)
        return QString(QLatin1String(""));
    return FormatSettings::formatFloat(*value, aWidth, aDecimals);
}

QString CalcNumberTexts(const QString &aTextA, const QString &aTextB, int aOperation, int aWidth, int aDecimals)
{
    const std::optional<double> a = parseNumberText(aTextA);
    const std::optional<double> b = parseNumberText(aTextB);
    if (!a || !b)
        return QString(QLatin1String(""));
    double result = 0;
    switch (aOperation) {
    case coMultiply:
        result = *a * *b;
        break;
    case coSubtract:
        result = *a - *b;
        break;
    case coDivide:
        result = *a / *b;
        break;
    // Addition is the default branch, so coAdd and unknown codes both add.
    default:
        result = *a + *b;
        break;
    }
    // FormatFloat gives "" for the infinity of a division by zero.
    return FormatSettings::formatFloat(result, aWidth, aDecimals);
}

QString GetMapsURL(const QString &aOrt, const QString &aStrasse)
{
    const QString query = aOrt + QLatin1Char(',') + aStrasse;
    // Encoding keeps a "&" or "#" in the address inside the q value. The encoded bytes are plain
    // ASCII, so Latin-1 loses nothing.
    return QStringLiteral("https://maps.google.com/?q=")
        + QString::fromLatin1(QUrl::toPercentEncoding(query, QByteArrayLiteral(",")));
}

// Whole-number division picks the largest unit that fits at least once; the double division then
// keeps the fraction. 1536 bytes: no GB, no MB, 1536 / 1024 = 1.5, so "1.50 KB".
QString FormatByteSize(qint64 aBytes)
{
    constexpr qint64 KB = 1024, MB = 1048576, GB = 1073741824;
    QString text;
    if (aBytes / GB > 0)
        text = FormatSettings::formatFloat(double(aBytes) / GB, 0, 2) + QStringLiteral(" GB");
    else if (aBytes / MB > 0)
        text = FormatSettings::formatFloat(double(aBytes) / MB, 0, 2) + QStringLiteral(" MB");
    else if (aBytes / KB == 0)
        text = QString::number(aBytes) + QStringLiteral(" Byte");
    else
        text = FormatSettings::formatFloat(double(aBytes) / KB, 0, 2) + QStringLiteral(" KB");
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString GetFileSizeText(const QString &aFilePath)
{
    const QFileInfo info(aFilePath);
    // A folder exists too but has no file size to show, hence the second test.
    if (!info.exists() || !info.isFile())
        return QString(QLatin1String(""));
    return FormatByteSize(info.size());
}
