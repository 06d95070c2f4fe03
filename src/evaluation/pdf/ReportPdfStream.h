#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>

class QIODevice;

// The bytes of a PDF file or of one of its streams, with the number formats
// PDF reads. Bound to a device, it hands its bytes on in large blocks and keeps
// the first failure.
class PdfStream final
{
public:
    PdfStream() = default;
    explicit PdfStream(QIODevice &device)
        : FDevice(&device)
    { }
    Q_DISABLE_COPY_MOVE(PdfStream)

    PdfStream &raw(QByteArrayView bytes);
    PdfStream &integer(qint64 value);
    // At most that many decimals, without trailing zeros.
    PdfStream &real(double value, int decimals = 2);
    // The three components of an RGB colour and a blank.
    PdfStream &colour(const QColor &wanted);
    // A 16-bit code as four hexadecimal digits.
    PdfStream &hex4(quint32 value);
    // A text string as UTF-16 with its byte order mark, in hexadecimal.
    PdfStream &utf16Text(const QString &text);

    // What is not yet handed on to the device (all of it without one).
    const QByteArray &bytes() const { return FBuffer; }
    void clear() { FBuffer.resize(0); }
    // Bytes written so far, handed on or not.
    qint64 position() const { return FHandedOn + FBuffer.size(); }
    bool ok() const { return FOk; }
    // Hands on the rest; false when the device did not take everything.
    bool finish();

private:
    void handOn();

    QIODevice *FDevice = nullptr;
    QByteArray FBuffer;
    qint64 FHandedOn = 0;
    bool FOk = true;
};
