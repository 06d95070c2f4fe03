#pragma once

#include "app/Unit_Tempulin.h"
#include "controls/FrameBase.h"

#include <QList>
#include <QString>

// The page the main window tests hand the window instead of its own pages.
namespace MainWindowFixtures {

// A page that records what the main window hands it.
class FakeFrame final : public FrameBase
{
public:
    FakeFrame(FrameClass aClass, QWidget *owner)
        : FrameBase(owner)
        , builtFor(aClass)
    { }
    void OnKeyClicked(TFrameKeyTyp aKeyTyp) override { keys.append(aKeyTyp); }
    void showElapsedTime(const QString &aText) override { elapsed = aText; }
    void reloadBereiche() override { ++bereicheReloads; }

    const FrameClass builtFor;
    QList<TFrameKeyTyp> keys;
    QString elapsed;
    int bereicheReloads = 0;
};

inline FrameBase *makeFake(FrameClass aClass, QWidget *owner)
{
    return new FakeFrame(aClass, owner);
}

inline FakeFrame *activeFake(const TForm_Tempulin &w)
{
    return static_cast<FakeFrame *>(w.activeFrame());
}

} // namespace MainWindowFixtures
