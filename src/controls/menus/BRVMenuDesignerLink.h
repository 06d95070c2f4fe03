#pragma once

#include "controls/menus/BRVMenuDesigner.h"

#include <QPointer>

#include <functional>

// A tool bar's or popup menu's side of the subscription to a menu designer:
// the token, the designer it is registered with, and what to do on a change.
class MenuDesignerLink final
{
public:
    using CopyColors = std::function<void(const TMenuColors &aColors)>;

    explicit MenuDesignerLink(CopyColors copy);
    // Unlinks only from a designer that is still alive, so that neither side
    // is left holding a callback into a destroyed object.
    ~MenuDesignerLink();
    MenuDesignerLink(const MenuDesignerLink &) = delete;
    MenuDesignerLink &operator=(const MenuDesignerLink &) = delete;

    TBRVMenuDesigner *Designer() const { return FDesigner; }
    // Links to designer (after leaving the previous one) and copies its colours
    // at once; nullptr unlinks.
    void setDesigner(TBRVMenuDesigner *designer);

private:
    void Unlink();
    void DesignerChanged(QObject *aSender);

    CopyColors FCopy;
    QPointer<TBRVMenuDesigner> FDesigner;
    TEventChange *FToken = nullptr; // owned by the designer while linked
};
