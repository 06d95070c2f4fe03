/*
 * Dresses a plain QLabel and a TAheadTextLabel alike, hands the second a text picture through a
 * shared future, grabs both as images and compares them pixel by pixel. One test asks whether the
 * picture passes for the label's own drawing. The other changes the label after the picture was
 * handed over, or leaves the future unready, and asks whether the label falls back to drawing for
 * itself. The plain label is the reference in both.
 */
#include "TestRegistry.h"

#include "controls/AheadTextLabel.h"

#include <QTest>

#include <cstdlib>
#include <thread>

// A label's text drawn ahead on another thread shows exactly as the label
// would draw it, and only where it matches what the label shows.
class TestAheadTextLabel : public QObject
{
    Q_OBJECT
private:
    struct Look {
        QString text;
        QFont font;
        QSize size;
        Qt::Alignment alignment;
    };

    static void dress(QLabel &label, const Look &look)
    {
        label.setText(look.text);
        label.setFont(look.font);
        label.resize(look.size);
        label.setAlignment(look.alignment);
        label.setAutoFillBackground(true);
        // setColor without a colour group sets the role for the active, inactive and disabled
        // groups alike, so the disabled label gets these colours too.
        QPalette colours = label.palette();
        colours.setColor(QPalette::Window, QColor(0x10, 0x6E, 0xBE));
        colours.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
        label.setPalette(colours);
    }

    // grab() renders the widget without it being shown. The fixed format gives both images the
    // same pixel layout and no alpha, so they can be compared directly.
    static QImage shown(QLabel &label) { return label.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Drawn on a thread of its own, as at a start.
    static std::shared_future<TTextPicture> drawnElsewhere(const Look &look, const QColor &colour)
    {
        // The thread is joined before the return, so the references it captures stay valid and the
        // future is already ready. The promise may end here because the shared future keeps the
        // result alive.
        std::promise<TTextPicture> promise;
        std::shared_future<TTextPicture> picture = promise.get_future().share();
        std::thread([&] {
            promise.set_value(DrawTextPicture(look.text, look.font, colour, look.size, look.alignment, 1.0));
        }).join();
        return picture;
    }

    // Gives the largest gap in one colour channel, not a sum: (240, 240, 240) against (238, 240,
    // 241) yields 2. The loops run over the size of a, so b must be at least as large.
    static int largestDifference(const QImage &a, const QImage &b)
    {
        int largest = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            }
        return largest;
    }

    static Look clock()
    {
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(67);
        return {QStringLiteral("00:00:00"), font, QSize(313, 113), Qt::AlignCenter};
    }

private Q_SLOTS:
    void showsWhatTheLabelWouldDraw_data()
    {
        QTest::addColumn<bool>("small");
        QTest::newRow("outlined digits") << false;
        QTest::newRow("small text left") << true;
    }
    void showsWhatTheLabelWouldDraw()
    {
        QFETCH(bool, small);
        Look look = clock();
        if (small) {
            look.text = QStringLiteral("Keine Tempulin");
            look.font.setPixelSize(16);
            look.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        }
        QLabel plain;
        dress(plain, look);
        TAheadTextLabel ahead;
        dress(ahead, look);
        // The picture's colour has to equal the WindowText colour set in dress, or the two grabs
        // could not agree.
        ahead.setTextPicture(drawnElsewhere(look, QColor(0xF0, 0xF0, 0xF0)));
        const QImage expected = shown(plain);
        const QImage actual = shown(ahead);
        QCOMPARE(actual.size(), expected.size());
        QVERIFY2(largestDifference(actual, expected) <= 2, "the picture differs from the label's own drawing");
    }

    // A red picture shows whether it was used: it never is where the label
    // would draw something else.
    void drawsAsAnyLabelWhereThePictureDoesNotFit_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("used") << QString();
        QTest::newRow("other text") << QStringLiteral("text");
        QTest::newRow("other font") << QStringLiteral("font");
        QTest::newRow("other size") << QStringLiteral("size");
        QTest::newRow("disabled") << QStringLiteral("disabled");
        QTest::newRow("not drawn yet") << QStringLiteral("pending");
    }
    void drawsAsAnyLabelWhereThePictureDoesNotFit()
    {
        QFETCH(QString, change);
        const Look look = clock();
        TAheadTextLabel ahead;
        dress(ahead, look);
        // Never given a value, so the "pending" future stays unready. It has to live past the
        // grabs, since destroying an unfulfilled promise makes its future ready with an error.
        std::promise<TTextPicture> never;
        ahead.setTextPicture(change == QLatin1String("pending") ? never.get_future().share()
                                                                : drawnElsewhere(look, Qt::red));
        // The label's own colour, so that the red one counts as the label's.
        QPalette colours = ahead.palette();
        colours.setColor(QPalette::WindowText, Qt::red);
        ahead.setPalette(colours);
        if (change == QLatin1String("text"))
            ahead.setText(QStringLiteral("00:00:01"));
        else if (change == QLatin1String("font"))
            ahead.setFont(QFont(QStringLiteral("Roboto"), 40));
        else if (change == QLatin1String("size"))
            ahead.resize(300, 113);
        else if (change == QLatin1String("disabled"))
            ahead.setEnabled(false);

        QLabel plain;
        dress(plain, look);
        // The changed properties are read back from the label under test, so the reference follows
        // whichever row is running. Alignment is not copied because no row changes it.
        plain.setText(ahead.text());
        plain.setFont(ahead.font());
        plain.resize(ahead.size());
        plain.setEnabled(ahead.isEnabled());
        plain.setPalette(ahead.palette());
        // A used picture may differ by 2 per channel, as in the test above. In the other rows the
        // label draws its own text, so the images must be identical.
        if (change.isEmpty())
            QVERIFY(largestDifference(shown(ahead), shown(plain)) <= 2);
        else
            QCOMPARE(shown(ahead), shown(plain));
    }
};

TEMPULIN_TEST(TestAheadTextLabel)
#include "tst_AheadTextLabel.moc"
