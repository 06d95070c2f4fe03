/*
 * A dialog that is complete once constructed and hands nothing back to its caller.
 */
#pragma once

#include <QDialog>

class TBRVMailLabel;
class TBRVUrlLabel;
class TVistaQuadButton;

// "Information": program name, version and the maker's addresses.
class TDLG_Info final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Info)

public:
    explicit TDLG_Info(QWidget *parent = nullptr);

private Q_SLOTS:
    void Button_OKClick();

private:
    void buildForm();

    // These pointers stay null until buildForm has run; the dialog is the widgets' parent.
    TBRVMailLabel *MailLabel_Mail = nullptr;
    TBRVUrlLabel *UrlLabel_Internet = nullptr;
    TVistaQuadButton *Button_OK = nullptr;
};
