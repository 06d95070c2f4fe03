#pragma once

#include <QSize>

class QPrinter;

// The program's one printer object. Every job goes out through it, so the
// printer chosen in the printer dialog and the settings made there hold for
// all following jobs of the run.
QPrinter &ProgramPrinter();

// Points the program's printer at the printer with that index in the system's
// list; an index that points at no printer leaves it where it is.
void SelectProgramPrinter(int printerIndex);

// The program printer's paper in hundredths of a millimetre, standing upright;
// A4 when the system has no printer to take it from.
QSize ProgramPaper();
