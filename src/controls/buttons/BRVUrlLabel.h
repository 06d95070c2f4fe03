#pragma once

#include "controls/buttons/BRVLinkLabel.h"

// A link label that opens its web address in the default browser when clicked.
class TBRVUrlLabel final : public TBRVLinkLabel
{
    Q_OBJECT
public:
    explicit TBRVUrlLabel(QWidget *parent = nullptr);

    QString Url;

    static QString makerUrl();

    QString target() const override { return Url; }

protected:
    void afterClick() override;
};
