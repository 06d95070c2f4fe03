#pragma once

#include "app/SharedTypes.h"

#include <QWidget>

// The pages the main window shows in its client area, one at a time.
enum TFrameClass { fcTracking, fcPersonen, fcProjekte, fcAuswertung };

// What the main window needs of a page: its class, the key commands, the
// tracking page's large clock, and word that the areas were changed in a
// dialog the main window opened over the page.
class TFrameBase : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrameBase)

public:
    explicit TFrameBase(QWidget *owner)
        : QWidget(owner)
    {
    }

    virtual TFrameClass FrameClass() const = 0;
    virtual void OnKeyClicked(TFrameKeyTyp /*aKeyTyp*/) {}
    virtual void ShowElapsedTime(const QString & /*aText*/) {}
    virtual void reloadBereiche() {}
};
