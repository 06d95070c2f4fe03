#pragma once

#include "invoices/InvoiceData.h"

#include <vector>

// The nets of one VAT rate and the tax on their sum.
struct VatGroup {
    int rateBasisPoints = 0;
    qint64 netCents = 0;
    qint64 taxCents = 0;
};

// The sums of EN 16931: line total, tax total, total with tax, amount due.
// Every line's net is rounded to the cent first; the tax is taken once per
// rate, on the sum of that rate's line nets.
struct InvoiceTotals {
    std::vector<qint64> lineNets; // per line, in line order
    std::vector<VatGroup> groups; // by rising rate
    qint64 netCents = 0;
    qint64 taxCents = 0;
    qint64 grossCents = 0;
};

InvoiceTotals ComputeInvoiceTotals(const std::vector<InvoiceLine> &lines);
