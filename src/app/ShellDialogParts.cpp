/*
 * Builds the widgets of fixed-size dialogs at absolute coordinates, without layouts. Because
 * nothing moves or grows later, setUpDialog() has to fix the dialog's size before parts such as
 * headerBand() read it. Each part becomes a child of the widget passed in, which then owns it, and
 * secondary parts get object names made from the main name and a suffix. Colours and fonts come
 * from HouseLook.
 */
#include "app/ShellDialogParts.h"

#include "controls/DialogParts.h"
#include "controls/HouseLook.h"
#include "controls/ProgramSymbols.h"
#include "controls/VistaQuadButton.h"
#include "controls/WindowPlacing.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QIcon>
#include <QLabel>

namespace ShellDialogParts {

void setUpDialog(QDialog &aDialog, const QString &aName, const QString &aCaption, const QSize &aClientSize)
{
    // This replaces the whole flag set and must happen before the dialog is shown, since
    // setWindowFlags() hides a visible window.
    aDialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    aDialog.setObjectName(aName);
    aDialog.setWindowTitle(aCaption);
    aDialog.setFixedSize(aClientSize);
    HouseLook::applyWindowLook(&aDialog);
    WindowPlacing::centreOnScreen(aDialog);
}

QPixmap themePicture(const QString &aIconName, int aSize)
{
    QIcon icon = ProgramSymbols::icon(aIconName);
    if (icon.isNull())
        icon = QApplication::windowIcon();
    // QIcon may return a smaller picture than asked for when the icon has no larger size.
    return icon.pixmap(aSize, aSize);
}

QWidget *headerBand(QWidget *aParent, const QString &aName, int aHeight, int aPictureSize, const QString &aIconName,
                    const QString &aTitle, const QString &aSubtitle)
{
    auto *band = new QWidget(aParent);
    band->setObjectName(aName);
    // The parent's width is taken once, so the band does not follow a later change of size.
    band->setGeometry(0, 0, aParent->width(), aHeight);
    HouseLook::paintBackground(band, HouseLook::Heading, HouseLook::White);

    auto *picture = new QLabel(band);
    picture->setObjectName(aName + QStringLiteral("_Image"));
    picture->setPixmap(themePicture(aIconName, aPictureSize));
    // Centres the picture vertically: a band of 70 with a picture of 48 puts it at 11.
    const int top = (aHeight - aPictureSize) / 2;
    picture->setGeometry(12, top, aPictureSize, aPictureSize);

    // Margins of 12 stand on both sides of the picture: a picture of 48 puts the text at 72.
    const int textLeft = 12 + aPictureSize + 12;
    auto *title = new QLabel(aTitle, band);
    title->setObjectName(aName + QStringLiteral("_Title"));
    title->setFont(HouseLook::font(19));
    if (aSubtitle.isEmpty()) {
        // Without a subtitle the title gets the full height, and QLabel's default alignment
        // centres it vertically.
        title->setGeometry(textLeft, 0, band->width() - textLeft - 12, aHeight);
        return band;
    }
    // With a subtitle the rows are fixed, the title from 10 to 36 and the subtitle from 38 to 60,
    // so the band must be at least 60 high.
    title->setGeometry(textLeft, 10, band->width() - textLeft - 12, 26);
    auto *subtitle = new QLabel(aSubtitle, band);
    subtitle->setObjectName(aName + QStringLiteral("_Subtitle"));
    subtitle->setFont(HouseLook::font(15));
    subtitle->setGeometry(textLeft, 38, band->width() - textLeft - 12, 22);
    return band;
}

TVistaQuadButton *button(QWidget *aParent, const QString &aName, const QString &aCaption, const QRect &aPlace,
                         const QString &aHint)
{
    return DialogParts::quadButton(aParent, aName, aCaption, aPlace, aHint);
}

TVistaQuadButton *helpButton(QWidget *aParent, const QRect &aPlace)
{
    TVistaQuadButton *help
        = button(aParent, QStringLiteral("Button_Help"), QStringLiteral("?"), aPlace, QStringLiteral("Hilfe"));
    // A screen reader would otherwise have only the "?" to read out.
    help->setAccessibleName(QStringLiteral("Hilfe"));
    return help;
}

QLabel *label(QWidget *aParent, const QString &aName, const QString &aText, const QRect &aPlace, bool aWrap)
{
    auto *text = new QLabel(aText, aParent);
    text->setObjectName(aName);
    text->setWordWrap(aWrap);
    // Replaces QLabel's vertical centring, so that short text starts at the top of its place too.
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setGeometry(aPlace);
    return text;
}

void heading(QWidget *aParent, const QString &aName, const QString &aText, const QRect &aPlace)
{
    QLabel *title = label(aParent, aName, aText, aPlace);
    title->setFont(HouseLook::font(16));
    QPalette colours = title->palette();
    colours.setColor(QPalette::WindowText, HouseLook::color(HouseLook::Heading));
    title->setPalette(colours);

    auto *line = new QFrame(aParent);
    line->setObjectName(aName + QStringLiteral("_Line"));
    // QRect::bottom() is the last row inside the rectangle: top 20 and height 24 give 43, so the
    // line lies at 46 with two free rows above it. The caller must keep that space free below
    // aPlace.
    line->setGeometry(aPlace.left(), aPlace.bottom() + 3, aPlace.width(), 1);
    HouseLook::paintBackground(line, HouseLook::Heading);
}

} // namespace ShellDialogParts
