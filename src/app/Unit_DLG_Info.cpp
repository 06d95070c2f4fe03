/*
 * Shows the program's icon, name, version and system, with a mail and a web label below.
 * Everything is put together once in buildForm, which has to run before the constructor connects
 * Button_OK. The dialog reads and stores no settings; its one slot just closes it.
 */
#include "app/Unit_DLG_Info.h"

#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/buttons/BRVMailLabel.h"
#include "controls/buttons/BRVUrlLabel.h"
#include "controls/buttons/VistaQuadButton.h"

#include <QApplication>
#include <QLabel>
#include <QSysInfo>

using namespace FormParts;

namespace {

// Changes a copy of the label's palette and sets it back, so other widgets keep their text colour.
// Inside this function the parameter hides FormParts::label.
void setTextColour(QLabel *label, QRgb colour)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, HouseLook::color(colour));
    label->setPalette(colours);
}

// The system the program runs on, with the word size of this build in the form
// the version line gives it.
QString systemLine()
{
    // WordSize is the pointer width the program was built for, not that of the processor: a 64-bit
    // build gives "Für Linux (64-bit)".
    return QStringLiteral("Für Linux (%1-bit)").arg(QSysInfo::WordSize);
}

} // namespace

TDLG_Info::TDLG_Info(QWidget *parent)
    : QDialog(parent)
{
    setUpFixedDialog(*this, QStringLiteral("DLG_Info"), QStringLiteral("Information"), QSize(465, 371));
    buildForm();
    connect(Button_OK, &TVistaQuadButton::OnClick, this, &TDLG_Info::Button_OKClick);
}

void TDLG_Info::buildForm()
{
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image_Program"));
    // QIcon may return a smaller pixmap than asked for but does not scale one up; without a window
    // icon the area stays blank.
    picture->setPixmap(QApplication::windowIcon().pixmap(96, 96));
    picture->setGeometry(16, 16, 96, 96);

    QLabel *name = label(this, QStringLiteral("Label_Name"), QStringLiteral("Tempulin"), QRect(128, 20, 321, 36));
    name->setFont(HouseLook::font(27));
    setTextColour(name, HouseLook::Heading);
    QLabel *version = label(this, QStringLiteral("Label_Version"),
                            QStringLiteral("Version ") + QStringLiteral("1.2") + QStringLiteral(" (64-bit)"),
                            QRect(128, 60, 321, 22));
    version->setFont(HouseLook::font(16));
    label(this, QStringLiteral("Label_System"), systemLine(), QRect(128, 86, 321, 20));

    label(this, QStringLiteral("Label_Notice"), QString(), QRect(16, 128, 433, 90), true);

    QLabel *mailCaption = label(this, QStringLiteral("Label_Mail"), QStringLiteral("E-Mail:"), QRect(16, 232, 70, 20));
    MailLabel_Mail = new TBRVMailLabel(this);
    MailLabel_Mail->setObjectName(QStringLiteral("MailLabel_Mail"));
    MailLabel_Mail->setGeometry(90, 232, 250, 20);
    MailLabel_Mail->setAccessibleName(QStringLiteral("E-Mail"));
    mailCaption->setBuddy(MailLabel_Mail);

    QLabel *webCaption
        = label(this, QStringLiteral("Label_Internet"), QStringLiteral("Internet:"), QRect(16, 258, 70, 20));
    UrlLabel_Internet = new TBRVUrlLabel(this);
    UrlLabel_Internet->setObjectName(QStringLiteral("UrlLabel_Internet"));
    UrlLabel_Internet->setGeometry(90, 258, 250, 20);
    UrlLabel_Internet->setAccessibleName(QStringLiteral("Internet"));
    webCaption->setBuddy(UrlLabel_Internet);

    Button_OK = quadButton(this, QStringLiteral("Button_OK"), QStringLiteral("OK"), QRect(359, 299, 90, 24));
    // The only button takes both the default and the cancel role, as there is nothing to discard.
    Button_OK->setDefault(true);
    Button_OK->setCancel(true);
    // Overrides the tab order, in which the mail and web labels were created earlier.
    Button_OK->setFocus();

    QLabel *maker = label(this, QStringLiteral("Label_Copyright"),
                          QStringLiteral("© 2026 Brenvale. Alle Rechte vorbehalten."), QRect(0, 343, 465, 18));
    // The label is as wide as the dialog, 465 pixels, so centring the text in it centres it in the
    // window.
    maker->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(maker, HouseLook::MutedText);
}

void TDLG_Info::Button_OKClick()
{
    accept();
}
