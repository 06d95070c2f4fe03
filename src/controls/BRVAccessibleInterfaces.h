#pragma once

#include <QAccessibleWidget>

class TBRVLinkLabel;
class TBRVSnapLine;
class TBRVTileMenu;
class TBRVToolButton;
class TTileMenuButton;
class TTileMenuItem;
class TVistaGradPanel;
class TVistaQuadButton;
class TVistaQuadCheckBox;

// The accessible faces of the own controls, made by BRVAccessible::Factory.
// Each press action does what a click on the control does.

// The tile menu: a menu named by its title; its entries and close button are
// its children.
class TAccessibleTileMenu final : public QAccessibleWidget
{
public:
    explicit TAccessibleTileMenu(TBRVTileMenu *aMenu);
    QString text(QAccessible::Text aText) const override;
};

class TAccessibleTileMenuItem final : public QAccessibleWidget
{
public:
    explicit TAccessibleTileMenuItem(TTileMenuItem *aItem);
    QAccessible::Role role() const override;
    QString text(QAccessible::Text aText) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &aAction) override;

private:
    TTileMenuItem *Item() const;
};

class TAccessibleTileMenuButton final : public QAccessibleWidget
{
public:
    explicit TAccessibleTileMenuButton(TTileMenuButton *aButton);
    QString text(QAccessible::Text aText) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &aAction) override;
};

class TAccessibleToolButton final : public QAccessibleWidget
{
public:
    explicit TAccessibleToolButton(TBRVToolButton *aButton);
    QAccessible::Role role() const override;
    QString text(QAccessible::Text aText) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &aAction) override;

private:
    TBRVToolButton *Button() const;
};

class TAccessibleQuadButton final : public QAccessibleWidget
{
public:
    explicit TAccessibleQuadButton(TVistaQuadButton *aButton);
    QString text(QAccessible::Text aText) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &aAction) override;

private:
    TVistaQuadButton *Button() const;
};

class TAccessibleQuadCheckBox final : public QAccessibleWidget
{
public:
    explicit TAccessibleQuadCheckBox(TVistaQuadCheckBox *aBox);
    QAccessible::Role role() const override;
    QString text(QAccessible::Text aText) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &aAction) override;

private:
    TVistaQuadCheckBox *Box() const;
};

class TAccessibleLinkLabel final : public QAccessibleWidget
{
public:
    explicit TAccessibleLinkLabel(TBRVLinkLabel *aLabel);
    QString text(QAccessible::Text aText) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &aAction) override;

private:
    TBRVLinkLabel *Label() const;
};

// Header and status bars: labels with their caption; the date and time at the
// right edge are the description. A bar its window reacts to can be pressed.
class TAccessibleGradPanel final : public QAccessibleWidget
{
public:
    explicit TAccessibleGradPanel(TVistaGradPanel *aPanel);
    QString text(QAccessible::Text aText) const override;
    QStringList actionNames() const override;
    void doAction(const QString &aAction) override;

private:
    TVistaGradPanel *Panel() const;
};

// The bar that folds its panel away: a button named by what a click will do.
class TAccessibleSnapLine final : public QAccessibleWidget
{
public:
    explicit TAccessibleSnapLine(TBRVSnapLine *aLine);
    QString text(QAccessible::Text aText) const override;
    QStringList actionNames() const override;
    void doAction(const QString &aAction) override;
};
