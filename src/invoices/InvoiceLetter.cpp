/*
 * Lays an invoice out as finished A4 pages, with positions in hundredths of a millimetre from the
 * top left corner. Letterhead, address field and information block stand at fixed places, while
 * the text, table, sums and notes below them flow down a cursor, FY, that starts a new page when
 * the room runs out. Texts pass through one function that measures and places a single line on the
 * current page. The footers come last, because they state the number of pages and return to each
 * page already laid out.
 */
#include "invoices/InvoiceLetter.h"

#include "evaluation/page/ReportMetrics.h"
#include "evaluation/page/ReportStyle.h"
#include "invoices/Iban.h"
#include "invoices/InvoiceTotals.h"
#include "invoices/Money.h"
#include "invoices/VatCases.h"

#include <QRawFont>
#include <QRegularExpression>

namespace {

// Form B of DIN 5008, in hundredths of a millimetre.
constexpr int Left = 2500; // text's left edge
constexpr int Right = 19000; // 20 mm from the right edge
constexpr int AddressTop = 4500; // address field 45..90 mm
constexpr int RecipientTop = 6270; // below the 17.7 mm for return line and notes
constexpr int InfoLeft = 12500; // information block from 125 mm
constexpr int InfoValue = 15300;
constexpr int InfoTop = 5000;
constexpr int SubjectTop = 9846;
constexpr int FooterTop = 27300;
// The flowing text ends here, 8 mm above the footer's first line and 6.5 mm above the footer's
// rule.
constexpr int BodyBottom = 26500;

const PageFont Small {8, false};
const PageFont Body {10, false};
const PageFont BodyBold {10, true};

QString euro(qint64 cents)
{
    return Money::shownCents(cents) + QStringLiteral(" €");
}

QString day(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// The text with every character the report font lacks replaced by U+FFFD.
QString drawable(PageFont font, const QString &text)
{
    const QRawFont raw = QRawFont::fromFont(ReportMetrics::font(font));
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate is joined with the unit after it, so a character outside the basic
        // plane is looked up as a whole and, if the font lacks it, gives one replacement sign
        // instead of two.
        char32_t code = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1)), ++i;
        out += raw.supportsCharacter(code) ? QString::fromUcs4(&code, 1) : QString(QChar(0xFFFD));
    }
    return out;
}

// Holds the state of one layout run: the pages so far, the page being written and the cursor on
// it. The invoice is kept by reference and has to outlive the object. The totals are computed once
// from the same lines, so lineNets[i] belongs to lines[i].
class Letter final
{
public:
    explicit Letter(const Invoice &invoice)
        : FInvoice(invoice)
        , FTotals(ComputeInvoiceTotals(invoice.lines))
    { }

    // The steps depend on their order: newPage() has to come first because page() needs an
    // existing page, the flowing parts follow one another down the cursor, and footers() needs the
    // final page count. The pages are moved out at the end, so a Letter serves for one call.
    ReportDocument build()
    {
        newPage();
        letterhead();
        addressField();
        infoBlock();
        const bool storno = FInvoice.kind == InvoiceKind::Storno;
        put(Left, SubjectTop,
            (storno ? QStringLiteral("Stornorechnung ") : QStringLiteral("Rechnung ")) + FInvoice.number,
            PageFont {12, true});
        // Sets the cursor for the first page, 13 mm below the top of the subject (9846 + 1300 =
        // 11146). On later pages newPage() sets it.
        FY = SubjectTop + 1300;
        paragraph(storno ? QStringLiteral("Hiermit stornieren wir die Rechnung %1 vom %2 in voller Höhe.")
                               .arg(FInvoice.precedingNumber, day(FInvoice.precedingDate))
                         : QStringLiteral("Für unsere Leistungen berechnen wir Ihnen:"),
                  Body);
        FY += 400;
        lines();
        totals();
        notes();
        footers();
        ReportDocument document;
        document.title = (storno ? QStringLiteral("Stornorechnung ") : QStringLiteral("Rechnung ")) + FInvoice.number;
        document.pages = std::move(FPages);
        return document;
    }

private:
    // Fetch the page anew for each use: another page added to the vector may move the earlier ones
    // and leave an old reference dangling.
    ReportPage &page() { return FPages[FPageIndex]; }

    // Adds a page and makes it the current one. Only pages after the first get the short heading
    // and a cursor at 25 mm; the first one has the letterhead there and gets its cursor from
    // build().
    void newPage()
    {
        FPages.emplace_back(Paper::A4Portrait);
        FPageIndex = FPages.size() - 1;
        // Fold marks at 105 and 210 mm, the punch mark at 148.5 mm.
        page().addLine({500, 10500}, {900, 10500}, ReportStyle::Pen);
        page().addLine({500, 14850}, {1100, 14850}, ReportStyle::Pen);
        page().addLine({500, 21000}, {900, 21000}, ReportStyle::Pen);
        if (FPages.size() > 1) {
            put(Left, 1500, QStringLiteral("Rechnung %1 vom %2").arg(FInvoice.number, day(FInvoice.issueDate)), Small);
            FY = 2500;
        }
    }

    // Places one line and returns its width, 0 for an empty text. With AlignRight x is the right
    // edge: a text 1500 wide at x = 16300 gets a box starting at 14800. The box is already shifted
    // by the measured width, so the text itself is set flush left in it.
    int put(int x, int y, const QString &text, PageFont font, Qt::Alignment alignment = Qt::AlignLeft)
    {
        if (text.isEmpty())
            return 0;
        // The glyphs are shaped from the drawable text, but the page is handed the unchanged text
        // along with them, so replaced characters are lost in the picture only.
        const ShapedLine shaped = ReportMetrics::shapeLine(font, drawable(font, text));
        const int height = ReportMetrics::textHeight(font);
        const QRect box = alignment & Qt::AlignRight ? QRect(x - shaped.width, y, shaped.width, height)
                                                     : QRect(x, y, std::max(shaped.width, 1), height);
        page().addSingleLineText(box, text, font, Qt::AlignLeft, shaped);
        return shaped.width;
    }

    // Words put on lines no wider than width; a word wider than that stands alone.
    QStringList wrapped(const QString &text, PageFont font, int width) const
    {
        QStringList out;
        // "\r\n" stands first in the pattern so that it counts as one break. A blank line yields
        // an empty string, and an empty text still yields one line, so a table row has at least
        // one line's height.
        for (const QString &paragraphText : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
            QString current;
            for (const QString &word : paragraphText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
                // Measures the drawable form because put() shapes that one, and replacement signs
                // may differ in width. Without the test for an empty current, a first word that is
                // too wide would put an empty line before itself.
                if (!current.isEmpty() && ReportMetrics::textWidth(font, drawable(font, candidate)) > width) {
                    out << current;
                    current = word;
                } else {
                    current = candidate;
                }
            }
            out << current;
        }
        return out;
    }

    // Call it before drawing a block and read FY only afterwards, since it may have moved to a new
    // page. A block that ends exactly at BodyBottom still fits. Inside the table the new page
    // starts with the column headings again.
    void needRoom(int height)
    {
        if (FY + height > BodyBottom) {
            newPage();
            if (FInTable)
                tableHeader();
        }
    }

    // Asks for room line by line, so a long paragraph may run on to the next page. Empty lines
    // move the cursor too, though put() draws nothing for them. The gap after the paragraph is
    // left to the caller.
    void paragraph(const QString &text, PageFont font)
    {
        const int height = ReportMetrics::textHeight(font);
        for (const QString &line : wrapped(text, font, Right - Left)) {
            needRoom(height);
            put(Left, FY, line, font);
            FY += height;
        }
    }

    void letterhead()
    {
        const InvoiceParty &s = FInvoice.seller;
        put(Left, 1500, s.name, PageFont {14, true});
        put(Left, 2300, QStringLiteral("%1 · %2 %3").arg(s.street, s.postcode, s.city), Body);
        // Drops a phone or mail that is empty or only blanks, so the separator stands only between
        // two real values.
        const QString contact
            = QStringList({s.phone, s.mail}).filter(QRegularExpression(QStringLiteral("\\S"))).join(" · ");
        put(Left, 2800, contact, Body);
    }

    void addressField()
    {
        const InvoiceParty &s = FInvoice.seller;
        // The width put() returns gives the rule under the return line exactly the length of the
        // text.
        const int width
            = put(Left, AddressTop + 1000, QStringLiteral("%1 · %2 · %3 %4").arg(s.name, s.street, s.postcode, s.city),
                  PageFont {7, false});
        page().addLine({Left, AddressTop + 1330}, {Left + width, AddressTop + 1330}, ReportStyle::Pen);
        const InvoiceParty &b = FInvoice.buyer;
        QStringList lines {b.name};
        if (!b.contactName.isEmpty())
            lines << QStringLiteral("z. Hd. ") + b.contactName;
        lines << b.street << (b.postcode + QLatin1Char(' ') + b.city);
        if (b.countryCode != QLatin1String("DE"))
            lines << b.countryCode;
        int y = RecipientTop;
        // put() returns 0 for an empty text, which still passes the test, so an empty street
        // leaves a blank line in the address rather than pulling the town up.
        for (const QString &line : lines)
            y += put(Left, y, line, Body) >= 0 ? ReportMetrics::textHeight(Body) : 0;
    }

    void infoBlock()
    {
        const InvoiceParty &s = FInvoice.seller;
        std::vector<std::pair<QString, QString>> rows {
            {QStringLiteral("Rechnungsnr.:"), FInvoice.number},
            {QStringLiteral("Rechnungsdatum:"), day(FInvoice.issueDate)},
        };
        if (FInvoice.periodStart.isValid())
            rows.push_back({QStringLiteral("Leistungszeitraum:"),
                            day(FInvoice.periodStart) + QStringLiteral(" – ") + day(FInvoice.periodEnd)});
        rows.push_back({QStringLiteral("Ihre Referenz:"), FInvoice.buyerReference});
        if (!FInvoice.buyer.vatId.isEmpty())
            rows.push_back({QStringLiteral("Ihre USt-IdNr.:"), FInvoice.buyer.vatId});
        rows.push_back({QStringLiteral("Ansprechpartner:"), s.contactName});
        int y = InfoTop;
        for (const auto &[label, value] : rows) {
            // A row without a value takes no height, so the rows after it move up.
            if (value.isEmpty())
                continue;
            put(InfoLeft, y, label, PageFont {9, false});
            put(InfoValue, y, value, PageFont {9, false});
            y += ReportMetrics::textHeight(PageFont {9, false});
        }
    }

    // Columns: position, text, quantity, unit, price, amount.
    static constexpr int PosRight = 3300, TextLeft = 3600, QuantityRight = 12600, UnitLeft = 12800, PriceRight = 16300,
                         AmountRight = Right;

    // The band reaches 0.6 mm above and below the text line. needRoom() calls this as well, so it
    // draws at the cursor and leaves it where the next row begins.
    void tableHeader()
    {
        const int height = ReportMetrics::textHeight(BodyBold);
        page().addFill(QRect(Left, FY - 60, Right - Left, height + 120), ReportStyle::Band);
        put(PosRight, FY, QStringLiteral("Pos."), BodyBold, Qt::AlignRight);
        put(TextLeft, FY, QStringLiteral("Bezeichnung"), BodyBold);
        put(QuantityRight, FY, QStringLiteral("Menge"), BodyBold, Qt::AlignRight);
        put(UnitLeft, FY, QStringLiteral("Einheit"), BodyBold);
        put(PriceRight, FY, QStringLiteral("Einzelpreis"), BodyBold, Qt::AlignRight);
        put(AmountRight, FY, QStringLiteral("Betrag"), BodyBold, Qt::AlignRight);
        FY += height + 200;
    }

    // Gives the short German unit for the table. A code other than the three named here is shown
    // as "Stk.", so a new unit needs its own case.
    static QString unitName(const QString &code)
    {
        if (code == QLatin1String("HUR"))
            return QStringLiteral("Std.");
        if (code == QLatin1String("KMT"))
            return QStringLiteral("km");
        if (code == QLatin1String("DAY"))
            return QStringLiteral("Tag");
        return QStringLiteral("Stk.");
    }

    void lines()
    {
        // From here on a page break repeats the column headings. The first heading is drawn
        // directly, as no break brings it about.
        FInTable = true;
        tableHeader();
        const int height = ReportMetrics::textHeight(Body);
        for (std::size_t i = 0; i < FInvoice.lines.size(); ++i) {
            const InvoiceLine &line = FInvoice.lines[i];
            // The text column is 7200 wide (12600 - 1800 - 3600), which keeps 18 mm free to the
            // left of QuantityRight for the quantity.
            const QStringList texts = wrapped(line.text, Body, QuantityRight - 1800 - TextLeft);
            // Room is asked for the whole row before any of it is drawn, so the numbers and all
            // lines of the text stay on one page. The numbers stand beside the first text line,
            // and only the text loop moves the cursor.
            needRoom(height * int(texts.size()));
            put(PosRight, FY, QString::number(i + 1), Body, Qt::AlignRight);
            put(QuantityRight, FY, Money::shownQuantity(line.quantity), Body, Qt::AlignRight);
            put(UnitLeft, FY, unitName(line.unitCode), Body);
            put(PriceRight, FY, euro(line.priceCents), Body, Qt::AlignRight);
            put(AmountRight, FY, euro(FTotals.lineNets[i]), Body, Qt::AlignRight);
            for (const QString &text : texts) {
                put(TextLeft, FY, text, Body);
                FY += height;
            }
            FY += 100;
        }
        // Reset before the sums, so that a page break among them does not draw the column headings
        // again.
        FInTable = false;
        page().addLine({Left, FY}, {Right, FY}, ReportStyle::Pen);
        FY += 200;
    }

    // Sets the label flush right at the price column and the amount in the amount column. Each sum
    // asks for its own room, so the sums may be divided between two pages.
    void sumLine(const QString &label, qint64 cents, PageFont font)
    {
        needRoom(ReportMetrics::textHeight(font));
        put(PriceRight, FY, label, font, Qt::AlignRight);
        put(AmountRight, FY, euro(cents), font, Qt::AlignRight);
        FY += ReportMetrics::textHeight(font);
    }

    void totals()
    {
        sumLine(QStringLiteral("Summe netto"), FTotals.netCents, Body);
        // A Kleinunternehmer shows no VAT at all, not even a nil amount.
        for (const VatGroup &group : FTotals.groups) {
            if (FInvoice.vatCase == VatCase::Kleinunternehmer)
                continue;
            // The percent sign followed by a blank is no placeholder for arg() and stays in the
            // text; only %1 and %2 are filled.
            sumLine(QStringLiteral("zzgl. %1 % USt. auf %2")
                        .arg(Money::shownRate(group.rateBasisPoints), euro(group.netCents)),
                    group.taxCents, Body);
        }
        FY += 60;
        page().addLine({InfoLeft, FY}, {Right, FY}, ReportStyle::Pen);
        FY += 100;
        // A cancellation carries the lines of the cancelled invoice with their signs unchanged, so
        // here this label, and not a minus sign, marks the amount as a credit.
        sumLine(FInvoice.kind == InvoiceKind::Storno ? QStringLiteral("Gutschriftsbetrag")
                                                     : QStringLiteral("Rechnungsbetrag"),
                FTotals.grossCents, BodyBold);
        FY += 600;
    }

    void notes()
    {
        // The note comes without its full stop, which is added below. An empty note leaves out the
        // paragraph together with its gap.
        const QString vatNote = VatCases::noteOf(FInvoice.vatCase);
        if (!vatNote.isEmpty()) {
            paragraph(vatNote + QLatin1Char('.'), BodyBold);
            FY += 300;
        }
        if (FInvoice.kind == InvoiceKind::Storno)
            paragraph(QStringLiteral("Ein bereits gezahlter Betrag wird Ihnen erstattet."), Body);
        else
            paragraph(QStringLiteral("Bitte überweisen Sie den Rechnungsbetrag bis zum %1 ohne Abzug unter Angabe der "
                                     "Rechnungsnummer %2 auf das unten genannte Konto.")
                          .arg(day(FInvoice.dueDate), FInvoice.number),
                      Body);
        FY += 300;
        paragraph(QStringLiteral("Vielen Dank für Ihren Auftrag."), Body);
    }

    // Goes through the finished pages by setting FPageIndex, which put() and page() follow. It
    // must run after everything that can add a page, or "Seite 1 von 2" would give a wrong total
    // and a later page would have no footer.
    void footers()
    {
        const InvoiceParty &s = FInvoice.seller;
        const InvoiceBank &bank = FInvoice.bank;
        const QStringList columns[3] = {
            {s.name, s.street, s.postcode + QLatin1Char(' ') + s.city},
            {s.taxNumber.isEmpty() ? QString() : QStringLiteral("Steuernummer: ") + s.taxNumber,
             s.vatId.isEmpty() ? QString() : QStringLiteral("USt-IdNr.: ") + s.vatId, s.mail},
            {QStringLiteral("Kontoinhaber: ") + bank.accountHolder, QStringLiteral("IBAN: ") + Iban::grouped(bank.iban),
             bank.bic.isEmpty() ? QString() : QStringLiteral("BIC: ") + bank.bic},
        };
        const int lefts[3] = {Left, 8600, 13600};
        const int height = ReportMetrics::textHeight(Small);
        for (std::size_t index = 0; index < FPages.size(); ++index) {
            FPageIndex = index;
            page().addLine({Left, FooterTop - 150}, {Right, FooterTop - 150}, ReportStyle::Pen);
            for (int column = 0; column < 3; ++column) {
                int y = FooterTop;
                for (const QString &text : columns[column]) {
                    put(lefts[column], y, text, Small);
                    // Empty entries take no height: without a tax number the USt-IdNr. moves up to
                    // the first line of its column.
                    y += text.isEmpty() ? 0 : height;
                }
            }
            // Three line heights plus 1 mm put the page number below the longest possible column.
            put(Right, FooterTop + 3 * height + 100,
                QStringLiteral("Seite %1 von %2").arg(index + 1).arg(FPages.size()), Small, Qt::AlignRight);
        }
    }

    // Only a reference, not a copy.
    const Invoice &FInvoice;
    InvoiceTotals FTotals;
    std::vector<ReportPage> FPages;
    std::size_t FPageIndex = 0; // the page put() writes on
    // Top edge of the next flowing line on the current page.
    int FY = 0;
    // Tells needRoom() whether a new page has to repeat the column headings.
    bool FInTable = false;
};

} // namespace

ReportDocument BuildInvoiceLetter(const Invoice &invoice)
{
    // The Letter lives only for this expression, so its reference to the invoice stays valid
    // throughout.
    return Letter(invoice).build();
}
