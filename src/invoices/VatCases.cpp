/*
 * Maps a VAT case to its code, rate, note and caption, each by a switch of its own. A case not
 * named in a switch takes the default branch, so a new case has to be looked at in all four.
 */
#include "invoices/VatCases.h"

#include "invoices/Money.h"

namespace VatCases {

QString categoryCode(VatCase vatCase)
{
    switch (vatCase) {
    case VatCase::Kleinunternehmer:
        return QStringLiteral("E");
    case VatCase::ReverseCharge:
        return QStringLiteral("AE");
    default:
        return QStringLiteral("S");
    }
}

int rateOf(VatCase vatCase, int standardRate)
{
    switch (vatCase) {
    case VatCase::Standard:
        return standardRate;
    case VatCase::Reduced:
        // Fixed at 7 %, whatever standardRate says.
        return 700;
    default:
        return 0;
    }
}

QString noteOf(VatCase vatCase)
{
    switch (vatCase) {
    case VatCase::Kleinunternehmer:
        return QString::fromUtf8(KleinunternehmerNote);
    case VatCase::ReverseCharge:
        return QString::fromUtf8(ReverseChargeNote);
    default:
        return QString();
    }
}

QString caption(VatCase vatCase, int standardRate)
{
    switch (vatCase) {
    case VatCase::Kleinunternehmer:
        return QStringLiteral("Kleinunternehmer (§ 19 UStG)");
    case VatCase::ReverseCharge:
        return QStringLiteral("Steuerschuldnerschaft des Leistungsempfängers (§ 13b UStG)");
    default:
        // The rate comes from rateOf(), so the caption can't differ from the rate charged: Reduced
        // gives 700 and "7 % USt.".
        return Money::shownRate(rateOf(vatCase, standardRate)) + QStringLiteral(" % USt.");
    }
}

} // namespace VatCases
