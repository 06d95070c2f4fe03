/*
 * Keeps one registration with a menu designer and passes the designer's colours to a copy
 * callback, once on linking and again at every change. The token is created here but belongs to
 * the designer.
 */
#include "controls/menus/BRVMenuDesignerLink.h"

MenuDesignerLink::MenuDesignerLink(CopyColors copy)
    : FCopy(std::move(copy))
{ }

MenuDesignerLink::~MenuDesignerLink()
{
    Unlink();
}

void MenuDesignerLink::setDesigner(TBRVMenuDesigner *designer)
{
    if (designer == FDesigner && designer)
        return;
    Unlink();
    if (!designer)
        return;
    FDesigner = designer;
    FToken = new TEventChange;
    FToken->OnChange = [this](QObject *sender) { DesignerChanged(sender); };
    designer->AddChangeEvent(FToken);
    FCopy(designer->MenuColors());
}

void MenuDesignerLink::Unlink()
{
    // A destroyed designer has cleared the QPointer and deleted the token, so FToken is then just
    // forgotten, not dereferenced.
    if (FDesigner && FToken) {
        FToken->OnChange = nullptr;
        FDesigner->DeleteChangeEvent(FToken);
    }
    FToken = nullptr;
    FDesigner = nullptr;
}

void MenuDesignerLink::DesignerChanged(QObject *aSender)
{
    if (auto *designer = qobject_cast<TBRVMenuDesigner *>(aSender))
        FCopy(designer->MenuColors());
}
