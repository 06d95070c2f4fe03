#pragma once

#include "evaluation/ReportData.h"
#include "evaluation/ReportPage.h"

// The text report: one portrait page, title and marked-up lines; lines that run
// past the bottom edge are not carried to another page.
ReportDocument BuildTextReport(const TextReport &aReport, QSize aPortraitPaper);
