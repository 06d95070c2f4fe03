/*
 * Formats numbers, colours and text as PDF tokens and passes them all through raw(), which
 * collects them in one buffer. With a device, the buffer goes out in blocks, and finish() must
 * send the remainder.
 */
#include "evaluation/pdf/ReportPdfStream.h"

#include <QIODevice>
#include <QString>

#include <charconv>

namespace {

constexpr qsizetype HandOnAt = 1 << 20;
constexpr char Digits[] = "0123456789ABCDEF";

} // namespace

PdfStream &PdfStream::raw(QByteArrayView bytes)
{
    FBuffer.append(bytes);
    if (FDevice && FBuffer.size() >= HandOnAt)
        handOn();
    return *this;
}

PdfStream &PdfStream::integer(qint64 value)
{
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return raw(QByteArrayView(text, end - text));
}

PdfStream &PdfStream::real(double value, int decimals)
{
    char text[64];
    char *end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    // Only fractions are stripped: 12.50 becomes 12.5 and 3.00 becomes 3, while 100 without
    // decimals keeps its zeros.
    if (decimals > 0) {
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.')
            --end;
    }
    // A tiny negative such as -0.001 rounds to -0.00 and is stripped to -0; it goes out as plain
    // 0.
    if (end - text == 2 && text[0] == '-' && text[1] == '0')
        return raw("0");
    return raw(QByteArrayView(text, end - text));
}

PdfStream &PdfStream::colour(const QColor &wanted)
{
    const QColor rgb = wanted.toRgb();
    return real(rgb.red() / 255.0, 4)
        .raw(" ")
        .real(rgb.green() / 255.0, 4)
        .raw(" ")
        .real(rgb.blue() / 255.0, 4)
        .raw(" ");
}

PdfStream &PdfStream::hex4(quint32 value)
{
    const char text[4]
        = {Digits[value >> 12 & 0xF], Digits[value >> 8 & 0xF], Digits[value >> 4 & 0xF], Digits[value & 0xF]};
    return raw(QByteArrayView(text, 4));
}

PdfStream &PdfStream::utf16Text(const QString &text)
{
    raw("<FEFF");
    for (const QChar character : text)
        hex4(character.unicode());
    return raw(">");
}

void PdfStream::handOn()
{
    // After the first failure nothing more is written, but the count below goes on, so position()
    // stays consistent.
    if (FOk && FDevice->write(FBuffer) != FBuffer.size())
        FOk = false;
    FHandedOn += FBuffer.size();
    FBuffer.resize(0);
}

bool PdfStream::finish()
{
    if (FDevice)
        handOn();
    return FOk;
}
