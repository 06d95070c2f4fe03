#include "controls/BRVMenuDesignerLink.h"

TMenuDesignerLink::TMenuDesignerLink(CopyColors aCopy)
    : FCopy(std::move(aCopy))
{ }

TMenuDesignerLink::~TMenuDesignerLink()
{
    Unlink();
}

void TMenuDesignerLink::setDesigner(TBRVMenuDesigner *aDesigner)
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
    FCopy(aDesigner->MenuColors());
}

void TMenuDesignerLink::Unlink()
{
    if (FDesigner && FToken) {
        FToken->OnChange = nullptr;
        FDesigner->DeleteChangeEvent(FToken);
    }
    FToken = nullptr;
    FDesigner = nullptr;
}

void TMenuDesignerLink::DesignerChanged(QObject *aSender)
{
    if (auto *designer = qobject_cast<TBRVMenuDesigner *>(aSender))
        FCopy(designer->MenuColors());
}
