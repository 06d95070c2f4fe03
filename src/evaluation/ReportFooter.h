#pragma once

class ReportPage;

// The foot of a report page: a rule 10 mm above the bottom edge and "Seite n"
// centred below it.
void DrawPageFooter(ReportPage &page, int pageNumber);
