#pragma once

#include <QAccessibleApplication>
#include <QAccessibleWidget>
#include <QPointer>

class QAction;
class TBRVLinkLabel;
class TBRVPopupMenu;
class TBRVSnapLine;
class TBRVTileMenu;
class BRVToolButton;
class TTileMenuButton;
class TTileMenuItem;
class TVistaGradPanel;
class TVistaQuadButton;
class TVistaQuadCheckBox;

// The accessible faces of the own controls, made by BRVAccessible::factory.
// Each press action does what a click on the control does.

// The tile menu: a menu named by its title; its entries and close button are
// its children.
class AccessibleTileMenu final : public QAccessibleWidget
{
public:
    explicit AccessibleTileMenu(TBRVTileMenu *menu);
    QString text(QAccessible::Text aText) const override;
    // The close button, then the entries in their order: the strips the menu
    // lays over scrolled entries are no part of it.
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QWidget *childWidget(int index) const;
};

class AccessibleTileMenuItem final : public QAccessibleWidget
{
public:
    explicit AccessibleTileMenuItem(TTileMenuItem *item);
    QAccessible::Role role() const override;
    QString text(QAccessible::Text aText) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    TTileMenuItem *Item() const;
};

class AccessibleTileMenuButton final : public QAccessibleWidget
{
public:
    explicit AccessibleTileMenuButton(TTileMenuButton *button);
    QString text(QAccessible::Text aText) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
};

class AccessibleToolButton final : public QAccessibleWidget
{
public:
    explicit AccessibleToolButton(BRVToolButton *button);
    QAccessible::Role role() const override;
    QString text(QAccessible::Text aText) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    BRVToolButton *Button() const;
};

class AccessibleQuadButton final : public QAccessibleWidget
{
public:
    explicit AccessibleQuadButton(TVistaQuadButton *button);
    QString text(QAccessible::Text aText) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    TVistaQuadButton *Button() const;
};

class AccessibleQuadCheckBox final : public QAccessibleWidget
{
public:
    explicit AccessibleQuadCheckBox(TVistaQuadCheckBox *box);
    QAccessible::Role role() const override;
    QString text(QAccessible::Text aText) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    TVistaQuadCheckBox *Box() const;
};

class AccessibleLinkLabel final : public QAccessibleWidget
{
public:
    explicit AccessibleLinkLabel(TBRVLinkLabel *label);
    QString text(QAccessible::Text aText) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    TBRVLinkLabel *Label() const;
};

// Header and status bars: labels with their caption; the date and time at the
// right edge are the description. A bar its window reacts to can be pressed.
class AccessibleGradPanel final : public QAccessibleWidget
{
public:
    explicit AccessibleGradPanel(TVistaGradPanel *panel);
    QString text(QAccessible::Text aText) const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    TVistaGradPanel *Panel() const;
};

// The bar that folds its panel away: a button named by what a click will do.
class AccessibleSnapLine final : public QAccessibleWidget
{
public:
    explicit AccessibleSnapLine(TBRVSnapLine *line);
    QString text(QAccessible::Text aText) const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
};

// The own popup menus: a menu whose children are its entries, one per action
// in the order of the menu's actions (separators included), as the menu's
// own focus events count them. While it is open it is a window of the
// program, as popup menus are on the desktop.
class AccessiblePopupMenu final : public QAccessibleWidget
{
public:
    explicit AccessiblePopupMenu(TBRVPopupMenu *menu);
    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text aText) const override;

private:
    TBRVPopupMenu *Menu() const;
};

// One entry: named by its caption without the "&", disabled as its action is,
// pressed as a click does it (the menu closes, then the action runs).
class AccessiblePopupMenuItem final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessiblePopupMenuItem(TBRVPopupMenu *menu, QAction *action);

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
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &action) const override;

private:
    bool IsSeparator() const;

    QPointer<TBRVPopupMenu> FMenu;
    QPointer<QAction> FAction;
};

// The program itself: its windows as the toolkit lists them, then the own
// popup menus that are open, which the toolkit leaves out.
class AccessibleApplication final : public QAccessibleApplication
{
public:
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *aChild) const override;
};
