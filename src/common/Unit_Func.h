#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

// Conversions between stored texts and shown texts, decimal number texts, the
// map link and file sizes. None of them throws: unusable input gives "" or false.

// "2024-03-05" -> "05.03.2024"; texts shorter than 10 characters give "".
QString DateTextToDisplay(const QString &aDateText);
// "08:05:00" -> "08:05"; texts shorter than 6 characters give "".
QString TimeTextToDisplay(const QString &aTimeText);

// A shown date ("5.3.24", "05.03.2024") or a stored one ("2024-03-05").
bool TryDateTextToDate(const QString &aText, QDate &aDate);
// On success aOutput is the date as "dd.MM.yyyy"; on failure it is left alone.
bool NormalizeDateText(const QString &aText, QString &aOutput);

// Trims blanks and turns every "." into ",".
QString DotToComma(const QString &aText);
// "45.5" with width 0 and 2 decimals -> "45,50"; unreadable -> "".
QString FormatNumberText(const QString &aText, int aWidth, int aDecimals);

// Operation codes of CalcNumberTexts.
enum CalcOperation { coAdd = 0, coMultiply = 1, coSubtract = 2, coDivide = 3 };
// A op B formatted like FormatNumberText; "" when a text is unreadable or the
// result is not a finite number (a division by zero).
QString CalcNumberTexts(const QString &aTextA, const QString &aTextB, int aOperation, int aWidth, int aDecimals);

// Web map search for an address: https, the whole query value percent-encoded
// with "," kept readable.
QString GetMapsURL(const QString &aOrt, const QString &aStrasse);

// "900 Byte", "1.50 KB", "5.00 MB", "1.00 GB" (always a decimal point).
QString FormatByteSize(qint64 aBytes);
// FormatByteSize of the file's size, or "" when there is no such file.
QString GetFileSizeText(const QString &aFilePath);
