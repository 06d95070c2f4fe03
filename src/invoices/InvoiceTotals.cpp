/*
 * Adds up an invoice in two passes: the first rounds every line and gathers its net under its VAT
 * rate, the second taxes each rate's sum, so the gross is built from amounts already rounded.
 */
#include "invoices/InvoiceTotals.h"

#include "invoices/Money.h"

#include <algorithm>

InvoiceTotals ComputeInvoiceTotals(const std::vector<InvoiceLine> &lines)
{
    InvoiceTotals totals;
    for (const InvoiceLine &line : lines) {
        const qint64 net = Money::lineNet(line.quantity, line.priceCents);
        totals.lineNets.push_back(net);
        totals.netCents += net;
        auto group = std::find_if(totals.groups.begin(), totals.groups.end(),
                                  [&](const VatGroup &g) { return g.rateBasisPoints == line.rateBasisPoints; });
        if (group == totals.groups.end())
            totals.groups.push_back({line.rateBasisPoints, net, 0});
        else
            group->netCents += net;
    }
    std::sort(totals.groups.begin(), totals.groups.end(),
              [](const VatGroup &a, const VatGroup &b) { return a.rateBasisPoints < b.rateBasisPoints; });
    for (VatGroup &group : totals.groups) {
        // Taxed only after grouping: two lines of 103 cents at 1900 give 206 and a tax of 39,
        // while taxing each line would give 20 + 20 = 40.
        group.taxCents = Money::taxOf(group.netCents, group.rateBasisPoints);
        totals.taxCents += group.taxCents;
    }
    totals.grossCents = totals.netCents + totals.taxCents;
    return totals;
}
