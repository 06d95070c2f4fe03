#pragma once

#include "evaluation/ReportData.h"
#include "evaluation/page/ReportPage.h"

// The text report on portrait pages: title and marked-up lines. What does not
// fit above the foot of a page goes on further pages, which then carry the
// table report's page footer; a report that fits one page has none.
ReportDocument BuildTextReport(const TextReport &aReport, QSize aPortraitPaper);
