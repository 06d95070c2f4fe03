#pragma once

#include "controls/buttons/BRVLinkLabel.h"

// A link label that opens a new message to its address in the default mail
// program when clicked.
class TBRVMailLabel final : public TBRVLinkLabel
{
    Q_OBJECT
public:
    explicit TBRVMailLabel(QWidget *parent = nullptr);

    // "mailto:" followed by the address; a bare address is taken as well.
    QString MailAdress;

    static QString makerMailAddress();

    QString target() const override { return MailAdress; }

protected:
    void afterClick() override;
};
