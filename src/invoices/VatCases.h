#pragma once

#include "invoices/InvoiceData.h"

#include <QString>

// What each VAT case means on an invoice: the category code of EN 16931, the
// rate, and the note the law asks for.
namespace VatCases {

inline constexpr char KleinunternehmerNote[] = "Kein Ausweis von Umsatzsteuer, da Kleinunternehmer gemäß § 19 UStG";
inline constexpr char ReverseChargeNote[] = "Steuerschuldnerschaft des Leistungsempfängers";

// S (standard and reduced), E (exempt: Kleinunternehmer), AE (reverse charge).
QString categoryCode(VatCase vatCase);

// The rate of the case in basis points; standardRate is the own details' usual
// rate (1900 unless changed). Kleinunternehmer and reverse charge: 0.
int rateOf(VatCase vatCase, int standardRate);

// The note the invoice must carry; empty for standard and reduced.
QString noteOf(VatCase vatCase);

// The shown name: "19 % USt.", "Kleinunternehmer (§ 19 UStG)", ...
QString caption(VatCase vatCase, int standardRate);

} // namespace VatCases
