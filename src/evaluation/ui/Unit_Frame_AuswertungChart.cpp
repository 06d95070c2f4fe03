// The evaluation page's lists, its evaluation and what it does with the chart.
#include "evaluation/ui/Unit_Frame_Auswertung.h"

#include "common/ColorText.h"
#include "common/FormatSettings.h"
#include "common/Unit_Var.h"
#include "controls/HouseLook.h"
#include "controls/buttons/BRVLinkLabel.h"
#include "controls/lists/BRVDsgListBox.h"
#include "controls/menus/BRVPopupMenu.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/panels/VistaGradPanel.h"
#include "data/RunGuarded.h"
#include "data/TBusyCursor.h"
#include "data/TQuery.h"
#include "evaluation/ChartExport.h"
#include "evaluation/EvaluationQuery.h"
#include "evaluation/ui/ProgramPrinter.h"
#include "evaluation/ui/Unit_DLG_Printer.h"
#include "evaluation/ui/chart/PieChartPrinting.h"
#include "evaluation/ui/chart/PieChartView.h"
#include "platform/Platform.h"
#include "projects/ProjektRecords.h"
#include "ui/ProjectChoices.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>

namespace {

QString shownDate(const QDate &date)
{
    return FormatSettings::shortDate(date);
}

} // namespace

void TFrame_Auswertung::ClearBereiche()
{
    const QSignalBlocker block(ComboBox_Bereich);
    ComboBox_Bereich->clear();
}

void TFrame_Auswertung::LadeBereiche()
{
    ClearBereiche();
    // The blocker inside ClearBereiche() ended with that call, so filling the box needs its own.
    const QSignalBlocker block(ComboBox_Bereich);
    // Added ahead of the guarded load, so the box has this entry even when the load brings no
    // areas.
    ComboBox_Bereich->addItem(QStringLiteral("Alle Bereiche"), QVariant::fromValue(TBereichData {}));
    RunGuarded([this] {
        for (const BereichChoice &bereich : LoadBereichChoices())
            ComboBox_Bereich->addItem(bereich.Bezeichnung, QVariant::fromValue(bereich.Data));
    });
    ComboBox_Bereich->setCurrentIndex(0);
}

void TFrame_Auswertung::SelectBereich(const QString &aBereichID)
{
    const QSignalBlocker block(ComboBox_Bereich);
    ProjectChoices::selectChoice(ComboBox_Bereich, aBereichID);
}

QString TFrame_Auswertung::GetSelectedBereichID() const
{
    return ProjectChoices::selectedChoice(ComboBox_Bereich);
}

void TFrame_Auswertung::ClearProjekte()
{
    const QSignalBlocker block(ListBox_Projekte);
    ListBox_Projekte->clear();
}

void TFrame_Auswertung::LadeProjekte()
{
    // Signals stay blocked through the whole reload, so a caller that wants the chart to follow
    // must call ListBox_ProjekteClick() itself, as ComboBox_BereichClick() does.
    ClearProjekte();
    const QSignalBlocker block(ListBox_Projekte);
    auto *all = new QListWidgetItem(QStringLiteral("Alle Projekte"), ListBox_Projekte);
    // Row 0 stands for all projects and carries an empty project ID; real projects start at row 1.
    all->setData(Qt::UserRole, QVariant::fromValue(TProjektData {QString(), 0, HouseLook::color(HouseLook::Text)}));
    int count = 0;
    RunGuarded([this, &count] {
        const QString bereichID = GetSelectedBereichID();
        QString sql = QStringLiteral("SELECT * FROM Projekte");
        // The condition and its bound value depend on the same test and must stay together.
        // Without an area neither is added, and the projects of all areas are listed.
        if (!bereichID.isEmpty())
            sql += QStringLiteral("\nWHERE Bereich_ID = :BereichID");
        sql += QStringLiteral("\nORDER BY PositionNr");
        TQuery query(sql);
        if (!bereichID.isEmpty())
            query.Bind(QStringLiteral("BereichID"), bereichID);
        query.Exec();
        while (query.Next()) {
            TProjektData data;
            data.ProjektID = query.AsText(QStringLiteral("Projekt_ID"));
            data.PositionNr = query.AsText(QStringLiteral("PositionNr")).toInt();
            data.Farbe = ProjektFarbe(query.AsText(QStringLiteral("Farbe")));
            auto *item = new QListWidgetItem(query.AsText(QStringLiteral("Bezeichnung")), ListBox_Projekte);
            item->setData(Qt::UserRole, QVariant::fromValue(data));
            // Counts database rows only. Two projects make three list rows, and the status still
            // says 2.
            ++count;
        }
    });
    ListBox_Projekte->setCurrentRow(0);
    if (count == 0)
        setStatus(QStringLiteral("Keine Projekte vorhanden"));
    else if (count == 1)
        setStatus(QStringLiteral("1 Projekt vorhanden"));
    else
        setStatus(QString::number(count) + QStringLiteral(" Projekte vorhanden"));
}

QString TFrame_Auswertung::GetSelectedProjektID() const
{
    const QListWidgetItem *item = ListBox_Projekte->currentItem();
    // Row -1, nothing selected, and row 0, all projects, both give an empty ID.
    return !item || ListBox_Projekte->currentRow() <= 0 ? QString()
                                                        : item->data(Qt::UserRole).value<TProjektData>().ProjektID;
}

void TFrame_Auswertung::ResetChart()
{
    // The chart is edited in place through this reference, so Changed() has to follow to tell the
    // view.
    PieChart &chart = Chart1->Chart();
    chart.Clear();
    chart.Title.clear();
    chart.subTitle.clear();
    Chart1->Changed();
    Label_Chart_Title->setText(QStringLiteral(" Auswertung"));
    Label_Chart_Page->hide();
    ScrollBar_Chart->hide();
}

void TFrame_Auswertung::SetupChart()
{
    // Every slice on the one page; a legend longer than the chart shrinks or scrolls.
    Chart1->Chart().setLegendFirst(0);
}

void TFrame_Auswertung::ListBox_ProjekteClick()
{
    ResetChart();
    // Must be up to date before LadeAuswertung(), which takes the project from this field and not
    // from the list.
    FProjektID = GetSelectedProjektID();
    if (ListBox_Projekte->currentRow() < 0)
        Label_Chart_Title->setText(QStringLiteral("Bitte ein Projekt wählen"));
    else
        LadeAuswertung();
    updatePageControls();
}

void TFrame_Auswertung::updatePageControls()
{
    // The chart keeps all slices on one page, so both stay hidden.
    const QSignalBlocker block(ScrollBar_Chart);
    // Signals are blocked here, so resetting the value does not run ScrollBar_ChartScroll().
    ScrollBar_Chart->setRange(0, 0);
    ScrollBar_Chart->setValue(0);
    Label_Chart_Page->setText(QStringLiteral(" Seite 1/1 "));
    Label_Chart_Page->hide();
    ScrollBar_Chart->hide();
}

void TFrame_Auswertung::ScrollBar_ChartScroll(int aPosition)
{
    // Positions count from 0 and pages from 1, so position 0 is shown as page 1.
    Label_Chart_Page->setText(QStringLiteral(" Seite %1/1 ").arg(aPosition + 1));
}

void TFrame_Auswertung::LadeAuswertung()
{
    ++FEvaluationCount;
    // Repeated here because the date and period handlers call this method directly, without
    // ListBox_ProjekteClick().
    ResetChart();
    const int row = ListBox_Projekte->currentRow();
    const QDate von = DateTimePicker_Vom->date();
    const QDate bis = DateTimePicker_Bis->date();
    PieChart &chart = Chart1->Chart();
    chart.Title = row >= 0 ? ListBox_Projekte->item(row)->text() : QString();
    if (FPeriodMode != fpmNone)
        chart.subTitle = QStringLiteral("Zeitraum ") + shownDate(von) + QStringLiteral(" - ") + shownDate(bis);
    Chart1->Changed();
    // An empty ID is what row 0 passes on to mean all projects. A project row without an ID must
    // therefore stop here, or it would show the total of all projects under its own title. That
    // title is already on the chart, thanks to the Changed() above.
    if (row >= 1 && FProjektID.isEmpty())
        return;

    EvaluationScope scope;
    scope.ProjektID = row == 0 ? QString() : FProjektID;
    scope.BereichID = GetSelectedBereichID();
    // Under fpmNone the scope's dates are left unset, even though the disabled boxes still hold
    // some.
    if (FPeriodMode != fpmNone) {
        scope.von = von;
        scope.bis = bis;
        Label_Chart_Title->setText(QStringLiteral(" Auswertung vom ") + shownDate(von) + QStringLiteral(" bis ")
                                   + shownDate(bis));
    } else {
        Label_Chart_Title->setText(QStringLiteral(" Auswertung aller Erfassungen"));
    }
    // No row chosen evaluates no project at all: the chart stays empty.
    if (row >= 0)
        RunGuarded([&chart, &scope] {
            const TBusyCursor busy;
            for (const EvaluationRow &result : RunEvaluation(scope, RoundTime))
                chart.Add(result.hours, result.Label, result.Color);
        });
    // The earlier Changed() covered only the titles; this one covers the slices added since.
    Chart1->Changed();
    setStatus(QStringLiteral("Auswertung"));
}

void TFrame_Auswertung::ApplyPeriodMode(TFixedPeriodMode aMode)
{
    FPeriodMode = aMode;
    QDateTime von;
    QDateTime bis;
    // The current time comes from the platform layer, not straight from the system clock.
    const bool hasPeriod = GetFixedPeriod(FPeriodMode, von, bis, platform().now());
    DateTimePicker_Vom->setEnabled(FPeriodMode != fpmNone);
    DateTimePicker_Bis->setEnabled(FPeriodMode != fpmNone);
    // Without a period the boxes keep their dates. setDates() sends no signals, so the evaluation
    // below runs once and not once for each box.
    if (FPeriodMode != fpmNone && hasPeriod)
        setDates(von.date(), bis.date());
    LadeAuswertung();
}

void TFrame_Auswertung::setDates(const QDate &von, const QDate &bis)
{
    // Both boxes are blocked before either is set. Going from June to August would otherwise have
    // 1 August as the start while the end is still 30 June, and DateTimePicker_VomChange() would
    // alter both dates and evaluate in between.
    const QSignalBlocker blockVom(DateTimePicker_Vom);
    const QSignalBlocker blockBis(DateTimePicker_Bis);
    DateTimePicker_Vom->setDate(von);
    DateTimePicker_Bis->setDate(bis);
}

void TFrame_Auswertung::DateTimePicker_VomChange()
{
    if (FChangeLocked)
        return;
    const QDate von = DateTimePicker_Vom->date();
    // A start after the end moves the end to one month after the start: 15 May with an end of 1
    // May gives 15 May to 15 June. This also holds when the end was the date just changed. Equal
    // dates are kept as a period of one day.
    if (von > DateTimePicker_Bis->date())
        setDates(von, von.addMonths(1));
    LadeAuswertung();
}

void TFrame_Auswertung::ComboBox_BereichClick()
{
    if (FChangeLocked)
        return;
    // Reloading selects row 0 again, so a new area is first evaluated over all its projects.
    LadeProjekte();
    ListBox_ProjekteClick();
}

void TFrame_Auswertung::LinkLabel_PeriodClick()
{
    // Opens the menu with its corner 310 pixels above the link, which lies near the bottom of the
    // page.
    PopupMenu_Period->popup(LinkLabel_Period->mapToGlobal(QPoint(0, -310)));
}

void TFrame_Auswertung::setStatus(const QString &text)
{
    VGradPanel_Auswertung_Status->setCaption(text);
    // The accessible name follows the caption, so assistive tools read the same text.
    VGradPanel_Auswertung_Status->setAccessibleName(text);
}

void TFrame_Auswertung::TB_Auswertung_MenuClick()
{
    if (MainTileMenu)
        MainTileMenu->ShowMenu();
}

void TFrame_Auswertung::TB_Chart_CopyClick()
{
    platform().copyImageToClipboard(Chart1->Picture());
    platform().messageDlg(QStringLiteral("Die Auswertung wurde in die Zwischenablage kopiert."), mtInformation, mbOK);
}

void TFrame_Auswertung::TB_Chart_PrintClick()
{
    TDLG_Printer Dlg(this);
    // PrinterIndex changes only when the dialog is accepted, so a cancelled dialog leaves the
    // earlier choice in place.
    if (platform().execDialog(Dlg) != QDialog::Accepted)
        return;
    RunGuarded([this] {
        const TBusyCursor busy;
        // The dialog's settings button may have switched the program's printer to an entry that
        // was not the final choice, so the accepted one is selected again before printing.
        SelectProgramPrinter(PrinterIndex);
        PrintPieChart(ProgramPrinter(), Chart1->Chart());
    });
}

void TFrame_Auswertung::TB_Chart_ExportClick()
{
    const QList<PieChart::LegendEntry> entries = Chart1->Chart().legendEntries();
    // Checked first, so nobody is asked for a file name when there is nothing to write.
    if (entries.isEmpty()) {
        platform().messageDlg(QStringLiteral("Es sind keine Daten für den Export vorhanden."), mtInformation, mbOK);
        return;
    }
    FileDialogRequest request;
    request.caption = QStringLiteral("Auswertung exportieren...");
    request.filter = QStringLiteral("CSV-Format (*.csv)");
    request.fileName = ProposedChartFileName(Chart1->Chart().Title);
    QString fileName = platform().saveFileName(request);
    if (fileName.isEmpty())
        return;
    // The extension is appended, not exchanged: "a.txt" becomes "a.txt.csv", while "a.CSV" stays
    // as it is because the case is ignored.
    if (QFileInfo(fileName).suffix().toLower() != QLatin1String("csv"))
        fileName += QStringLiteral(".csv");
    // Asked only after the extension is settled, because the final name can differ from the one
    // picked in the file dialog.
    if (QFileInfo::exists(fileName)
        && platform().messageDlg(QStringLiteral("Es existiert bereits eine Datei unter diesem Namen! Soll diese "
                                                "Datei überschrieben werden?"),
                                 mtWarning, mbYes | mbNo)
            != mrYes)
        return;
    QList<QPair<QString, QString>> lines;
    // Exports the value as the legend's text, not as a number.
    for (const PieChart::LegendEntry &entry : entries)
        lines.append({entry.Label, entry.valueText});
    // The offer to open the file depends on this result, so it is not made after a failed write.
    const bool written = RunGuarded([&fileName, &lines] { WriteChartCsv(fileName, BuildChartCsv(lines)); });
    if (written
        && platform().messageDlg(QStringLiteral("Soll die exportierte Datei jetzt geöffnet werden?"), mtConfirmation,
                                 mbYes | mbNo)
            == mrYes)
        platform().openFile(fileName);
}
