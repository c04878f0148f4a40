/*
 * Shows the chosen cat in its outfit and, on OK, marks it in UserStorage as away before closing;
 * cancelling only closes. Init prepares the view that Set then dresses.
 */
#include "economy/walks/PanelCatWalkConfirm.h"

#include "economy/cats/CatOutfit.h"
#include "economy/cats/CatProfileView.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "puzzle/profile/UserStorage.h"

static const Engine::Registration<PanelCatWalkConfirm> registration;

void PanelCatWalkConfirm::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnCancel", btnCancel);
    fields.Add("btnOK", btnOK);
    fields.Add("catProfileView", catProfileView);
    fields.Add("profilePivot", profilePivot);
}

void PanelCatWalkConfirm::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnCancel);
    btnOK->onClick = [this] { OnClick_OK(); };
    catProfileView->Init(*profilePivot);
}

void PanelCatWalkConfirm::Set(int catID) {
    this->catID = catID;
    ShowDressedCat(*catProfileView, catID);
}

void PanelCatWalkConfirm::OnClick_OK() {
    // Set has to come before this press, since catID is -1 until then.
    UserStorage::SetRunAway(catID, true);
    CloseSelf();
}
