#include "controls/buttons/BRVUrlLabel.h"

#include "platform/Platform.h"
#include "platform/ShellLinks.h"

TBRVUrlLabel::TBRVUrlLabel(QWidget *parent)
    : TBRVLinkLabel(parent)
    , Url(makerUrl())
{
    setText(Url);
    setToolTip(QStringLiteral("Brenvale-Online..."));
}

QString TBRVUrlLabel::makerUrl()
{
    return QStringLiteral("www.brenvale.de");
}

// Only http and https addresses leave the program; anything else reaches the
// platform as an invalid link, which it refuses.
void TBRVUrlLabel::afterClick()
{
    platform().openUrl(ShellLinks::webUrl(Url));
}
