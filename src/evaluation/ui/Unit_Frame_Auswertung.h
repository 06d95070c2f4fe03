/*
 * Declares the evaluation page, whose controls all feed one evaluation. The area decides which
 * projects the list offers, and the selected row, the area and the period together decide what
 * LadeAuswertung() puts into the chart. Methods that fill or restore controls block their signals,
 * so whoever calls them has to start the evaluation afterwards.
 */
#pragma once

#include "common/SharedTypes.h"
#include "controls/FrameBase.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidgetItem;
class QScrollBar;
class QSplitter;
class TBRVDsgListBox;
class TBRVLinkLabel;
class TBRVMenuDesigner;
class TBRVPopupMenu;
class TBRVToolBar;
class BRVToolButton;
class PieChartView;
class TVistaGradPanel;

// Where the hours went: one pie slice per project, or per task of one project,
// within an area and a period. The view survives leaving the page through
// RestoreChartView.
class TFrame_Auswertung final : public FrameBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrame_Auswertung)

public:
    explicit TFrame_Auswertung(QWidget *owner);
    ~TFrame_Auswertung() override;

    void OnKeyClicked(TFrameKeyTyp aKeyTyp) override;

    // Runs the evaluation for the fixed period, as the period menu's entries do.
    void ApplyPeriodMode(TFixedPeriodMode aMode);
    TFixedPeriodMode PeriodMode() const { return FPeriodMode; }
    // How often the evaluation ran since the page was built.
    int evaluationCount() const { return FEvaluationCount; }

private Q_SLOTS:
    void TB_Auswertung_MenuClick();
    void TB_Chart_CopyClick();
    void TB_Chart_PrintClick();
    void TB_Chart_ExportClick();
    void ComboBox_BereichClick();
    void ListBox_ProjekteClick();
    // Serves both date boxes, not only the first.
    void DateTimePicker_VomChange();
    void LinkLabel_PeriodClick();
    void ScrollBar_ChartScroll(int aPosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolBar();
    QWidget *buildProjektPanel();
    void buildZeitraumPanel(QWidget *parent);
    QWidget *buildChartPanel();
    void buildStatus();
    void buildPeriodMenu();
    // Needs all widgets to exist, and leaves the evaluation to its caller.
    void restoreView();

    void LadeBereiche();
    void ClearBereiche();
    void SelectBereich(const QString &aBereichID);
    QString GetSelectedBereichID() const;
    void LadeProjekte();
    void ClearProjekte();
    // Empty both when no row is selected and when the first row, all projects, is; callers tell
    // the two apart by the row number.
    QString GetSelectedProjektID() const;
    void ResetChart();
    void SetupChart();
    void LadeAuswertung();
    void updatePageControls();
    void setDates(const QDate &von, const QDate &bis);
    void setStatus(const QString &text);
    void Panel_Chart_ZeitraumResize();

    // Set by ListBox_ProjekteClick() before it evaluates, and kept for evaluations started by a
    // date or period change.
    QString FProjektID;
    // True only while restoreView() runs.
    bool FChangeLocked = false;
    // fpmNone means no date limits. With any other value the dates in the two boxes apply, even
    // after they were changed by hand.
    TFixedPeriodMode FPeriodMode = fpmNone;
    // Counts each call of LadeAuswertung(), including one that ends before the query.
    int FEvaluationCount = 0;

    // Created by buildToolBar() and used again by buildPeriodMenu().
    TBRVMenuDesigner *BRVMenuDesigner_Auswertung = nullptr;
    TBRVToolBar *BRVToolBar_Auswertung = nullptr;
    BRVToolButton *TB_Auswertung_Menu = nullptr;
    BRVToolButton *TB_Chart_Copy = nullptr;
    BRVToolButton *TB_Chart_Print = nullptr;
    BRVToolButton *TB_Chart_Export = nullptr;
    QSplitter *Splitter_Chart = nullptr;
    QWidget *Panel_Chart_Projekte = nullptr;
    QLabel *Label_Projekte_Title = nullptr;
    TBRVDsgListBox *ListBox_Projekte = nullptr;
    QWidget *Panel_Chart_Zeitraum = nullptr;
    QComboBox *ComboBox_Bereich = nullptr;
    TBRVLinkLabel *LinkLabel_Period = nullptr;
    QDateEdit *DateTimePicker_Vom = nullptr;
    QDateEdit *DateTimePicker_Bis = nullptr;
    QWidget *Panel_Chart = nullptr;
    QLabel *Label_Chart_Title = nullptr;
    PieChartView *Chart1 = nullptr;
    QScrollBar *ScrollBar_Chart = nullptr;
    TVistaGradPanel *VGradPanel_Auswertung_Status = nullptr;
    QLabel *Label_Chart_Page = nullptr;
    TBRVPopupMenu *PopupMenu_Period = nullptr;
};
