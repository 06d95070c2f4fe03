#include "controls/buttons/BRVMailLabel.h"

#include "platform/Platform.h"
#include "platform/ShellLinks.h"

namespace {
const QString MailScheme = QStringLiteral("mailto:");
}

TBRVMailLabel::TBRVMailLabel(QWidget *parent)
    : TBRVLinkLabel(parent)
    , MailAdress(MailScheme + makerMailAddress())
{
    setText(makerMailAddress());
    setToolTip(QStringLiteral("Nachricht an Brenvale..."));
}

QString TBRVMailLabel::makerMailAddress()
{
    return QStringLiteral("info@brenvale.de");
}

// The address always becomes the path of a mailto link, so extra header
// fields typed into it stay part of the address.
void TBRVMailLabel::afterClick()
{
    QString address = MailAdress.trimmed();
    if (address.startsWith(MailScheme, Qt::CaseInsensitive))
        address = address.mid(MailScheme.size());
    platform().openUrl(ShellLinks::mailUrl(address));
}
