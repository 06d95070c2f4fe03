#pragma once

class QWidget;

// The three menu entries of import and export, each from the file dialog to
// the closing message. Database errors are shown by the default error display.
namespace TransferActions {

// "Daten importieren…": a file, its preview, the import. True when rows were written.
bool importData(QWidget *owner);
// "Alle Daten exportieren": every table as one JSON file.
void exportAllData(QWidget *owner);
// "Als Kalender exportieren": the entries of a chosen period as an iCalendar file.
void exportCalendar(QWidget *owner);

} // namespace TransferActions
