#pragma once

#include <QAccessibleApplication>
#include <QAccessibleWidget>
#include <QPointer>

class QAction;
class TBRVLinkLabel;
class TBRVPopupMenu;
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

// The own popup menus: a menu whose children are its entries, one per action
// in the order of the menu's actions (separators included), as the menu's
// own focus events count them. While it is open it is a window of the
// program, as popup menus are on the desktop.
class TAccessiblePopupMenu final : public QAccessibleWidget
{
public:
    explicit TAccessiblePopupMenu(TBRVPopupMenu *aMenu);
    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int aIndex) const override;
    int indexOfChild(const QAccessibleInterface *aChild) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text aText) const override;

private:
    TBRVPopupMenu *Menu() const;
};

// One entry: named by its caption without the "&", disabled as its action is,
// pressed as a click does it (the menu closes, then the action runs).
class TAccessiblePopupMenuItem final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TAccessiblePopupMenuItem(TBRVPopupMenu *aMenu, QAction *aAction);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text aText) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType aType) override;

    QStringList actionNames() const override;
    void doAction(const QString &aAction) override;
    QStringList keyBindingsForAction(const QString &aAction) const override;

private:
    bool IsSeparator() const;

    QPointer<TBRVPopupMenu> FMenu;
    QPointer<QAction> FAction;
};

// The program itself: its windows as the toolkit lists them, then the own
// popup menus that are open, which the toolkit leaves out.
class TAccessibleApplication final : public QAccessibleApplication
{
public:
    int childCount() const override;
    QAccessibleInterface *child(int aIndex) const override;
    int indexOfChild(const QAccessibleInterface *aChild) const override;
};
