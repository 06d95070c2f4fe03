// The document dialog's controls at their places, in the order Tab walks them.
#include "projects/ui/Unit_DLG_Dokument.h"

#include "controls/BRVGraphics.h"
#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/WindowPlacing.h"
#include "controls/buttons/VistaQuadButton.h"
#include "ui/ProjectChoices.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace {

// The theme's symbols are drawn dark; on the blue band the symbol is white.
QPixmap bandSymbol(const QString &iconName, int size)
{
    // The conversion makes sure the image has an alpha channel, which the composition below needs
    // to know where the symbol is; a format without alpha would count as opaque everywhere.
    QImage image = BRVGraphics::themeImage(iconName, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // SourceIn takes the colour from the fill and the coverage from the symbol: a pixel with alpha
    // 128 becomes half-transparent white, one with alpha 0 stays clear. The default mode would
    // leave a solid white square.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), HouseLook::color(HouseLook::White));
    // Ends painting before the image is read, as the painter is still in scope here.
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

// Needs the dialog's final width, so buildForm fixes the size before calling it. Label_Titel is
// placed here but gets no text yet.
void TDLG_Dokument::buildHeader()
{
    auto *band = new QWidget(this);
    band->setObjectName(QStringLiteral("Panel_Titel"));
    band->setGeometry(0, 0, width(), 57);
    HouseLook::paintBackground(band, HouseLook::Heading, HouseLook::White);
    auto *symbol = new QLabel(band);
    symbol->setObjectName(QStringLiteral("Image_Symbol"));
    symbol->setPixmap(bandSymbol(QStringLiteral("document-new"), 32));
    symbol->setGeometry(16, 12, 32, 32);
    Label_Titel = new QLabel(band);
    Label_Titel->setObjectName(QStringLiteral("Label_Titel"));
    Label_Titel->setFont(HouseLook::font(19));
    // With the width of 441 this gives 361 pixels, from 64 to 425, so the title ends on the same
    // right edge as the fields below.
    Label_Titel->setGeometry(64, 16, width() - 80, 26);
}

// Widgets enter Qt's focus chain in the order they are created, so moving a block here also
// changes the Tab order. The controls are children of the dialog, which deletes them.
void TDLG_Dokument::buildForm()
{
    // The size comes first: centring and the header both work from it.
    setFixedSize(441, 313);
    WindowPlacing::centreOnScreen(*this);
    HouseLook::applyWindowLook(this);
    buildHeader();

    Edit_Bezeichnung = new QLineEdit(this);
    Edit_Bezeichnung->setObjectName(QStringLiteral("Edit_Bezeichnung"));
    Edit_Bezeichnung->setGeometry(95, 82, 330, 25);
    FormParts::buddyLabel(this, QStringLiteral("Label_Bezeichnung"), QStringLiteral("Bezeichnung:"), QPoint(16, 87),
                          Edit_Bezeichnung, 15);

    Edit_Datei = new QLineEdit(this);
    Edit_Datei->setObjectName(QStringLiteral("Edit_Datei"));
    Edit_Datei->setGeometry(16, 146, 378, 23);
    // The path can be selected and copied but not typed over; its text changes through code only.
    Edit_Datei->setReadOnly(true);
    // Tab skips the field; the button beside it chooses the file.
    Edit_Datei->setFocusPolicy(Qt::ClickFocus);
    // Its colours follow the file: showDatei.
    FormParts::buddyLabel(this, QStringLiteral("Label_Datei"), QStringLiteral("Datei:"), QPoint(16, 126), Edit_Datei,
                          15);
    // Starts 3 pixels after the field (16 + 378 + 3 = 397) and ends at 425.
    Button_Datei = FormParts::pictureButton(this, QStringLiteral("Button_Datei"), QStringLiteral("Datei wählen"),
                                            QStringLiteral("document-open"), QRect(397, 146, 28, 24));

    auto *info = new QLabel(QStringLiteral("Bitte beachten Sie, dass nur eine Verknüpfung zur gewählten Datei in der "
                                           "Datenbank gespeichert wird. Die Datei muss sich im angegebenen "
                                           "Verzeichnis befinden."),
                            this);
    info->setObjectName(QStringLiteral("Label_Info"));
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->setGeometry(16, 193, 410, 57);
    QFont italic = HouseLook::font(13);
    italic.setItalic(true);
    info->setFont(italic);
    info->setStyleSheet(QStringLiteral("color: %1;").arg(HouseLook::css(HouseLook::Heading)));

    Button_Help = FormParts::quadButton(this, QStringLiteral("Button_Help"), QStringLiteral("?"),
                                        QRect(16, 273, 28, 24), QStringLiteral("Hilfe"));
    Button_Help->setFont(HouseLook::font(16, true));
    // A screen reader could make little of the caption "?", so the name is spelled out.
    Button_Help->setAccessibleName(QStringLiteral("Hilfe"));
    // The two buttons are 100 wide with a gap of 6: 219 to 319, then 325 to 425, flush with the
    // fields.
    Button_Save = FormParts::quadButton(this, QStringLiteral("Button_Save"), QStringLiteral("Speichern"),
                                        QRect(219, 273, 100, 24));
    Button_Cancel = FormParts::quadButton(this, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"),
                                          QRect(325, 273, 100, 24));
    Button_Cancel->setCancel(true);
}
