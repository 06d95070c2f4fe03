#pragma once

class QPrinter;
class PieChart;

// Prints the chart alone as one job on one landscape page, filling the
// printable page. The printer's orientation is restored afterwards, also when
// printing fails; a printer that cannot be used throws std::runtime_error with
// the text the report printing shows.
void PrintPieChart(QPrinter &printer, const PieChart &chart);
