/*
 * Ties a colour-copying callback to one menu designer at a time, registering a token for later
 * changes and withdrawing it on relinking or destruction.
 */
#include "controls/BRVMenuDesignerLink.h"

MenuDesignerLink::MenuDesignerLink(CopyColors aCopy)
    : FCopy(std::move(aCopy))
{ }

MenuDesignerLink::~MenuDesignerLink()
{
    Unlink();
}

void MenuDesignerLink::setDesigner(TBRVMenuDesigner *aDesigner)
{
    if (aDesigner == FDesigner && aDesigner)
        return;
    Unlink();
    if (!aDesigner)
        return;
    FDesigner = aDesigner;
    FToken = new TEventChange;
    FToken->OnChange = [this](QObject *aSender) { DesignerChanged(aSender); };
    aDesigner->AddChangeEvent(FToken);
    // Copies the current colours now rather than waiting for the next change.
    FCopy(aDesigner->MenuColors());
}

void MenuDesignerLink::Unlink()
{
    if (FDesigner && FToken) {
        // The callback captures this, so it is emptied before the token is given up.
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
