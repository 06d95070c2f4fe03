#pragma once

#include <QWidget>

// Key commands the main window hands to the active page, in this order.
enum TFrameKeyTyp {
    fkNew,
    fkAdd,
    fkEdit,
    fkCopy,
    fkRename,
    fkSave,
    fkOpen,
    fkPrint,
    fkView,
    fkDelete,
    fkEnter,
    fkEscape,
    fkNone
};

// What the main window needs of a page: the key commands, the tracking page's
// large clock, and word that the areas were changed in a dialog the main
// window opened over the page.
class FrameBase : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrameBase)

public:
    explicit FrameBase(QWidget *owner)
        : QWidget(owner)
    { }

    virtual void OnKeyClicked(TFrameKeyTyp /*keyTyp*/) { }
    virtual void showElapsedTime(const QString & /*text*/) { }
    virtual void reloadBereiche() { }
};
