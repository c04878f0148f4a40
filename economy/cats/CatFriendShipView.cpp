/*
 * Shows how far a cat's friendship has come, as a bar, a text and a thumbnail. Set draws
 * everything from the profile, and a friendship event calls it again. The view listens only while
 * it is active, so after a change made in the meantime it keeps its old numbers until the next
 * Set.
 */
#include "economy/cats/CatFriendShipView.h"

#include "economy/cats/CatImageView.h"
#include "economy/cats/Friendship.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "puzzle/profile/UserStorage.h"

static const Engine::Registration<CatFriendShipView> registration;

void CatFriendShipView::DeclareFields(Engine::Fields& fields) {
    fields.Add("lblProgress", lblProgress);
    fields.Add("progress", progress);
    fields.Add("thumbnailNoHas", thumbnailNoHas);
    fields.Add("thumbnailNoHas_Fill", thumbnailNoHas_Fill);
    fields.Add("thumbnailHas", thumbnailHas);
}

void CatFriendShipView::OnActivated() {
    EventBus::Subscribe(this, &CatFriendShipView::OnGameEvent);
}

void CatFriendShipView::OnDeactivated() {
    EventBus::Unsubscribe(this, &CatFriendShipView::OnGameEvent);
}

void CatFriendShipView::Set(int catID) {
    this->catID = catID;
    const bool owned = UserStorage::HasCat(catID);
    // Only an owned cat can read MAX; any other shows its progress, whatever its level says.
    const bool atTopLevel = owned && UserStorage::IsCatLevelMax(catID);
    const Friendship friendship = Friendship::Of(catID);
    progress->SetValue(atTopLevel ? 1 : friendship.Fraction());
    lblProgress->SetText(atTopLevel ? "MAX" : friendship.Text());

    for (const auto& thumbnail : {thumbnailHas, thumbnailNoHas, thumbnailNoHas_Fill})
        thumbnail->Set(catID);
    thumbnailHas->Show(owned);
    thumbnailNoHas->Show(!owned);
    thumbnailNoHas_Fill->Show(!owned);
    // Read back from the bar, so it must follow SetValue above; the picture then fills in step
    // with the bar.
    thumbnailNoHas_Fill->SetFillAmount(progress->Value());
}

void CatFriendShipView::OnGameEvent(GameEventType type, const EventParam& param) {
    // The test is on the cat shown so far, and one at the top level stays as it is. Otherwise Set
    // takes the cat from the event, which becomes the one shown.
    if (type == GameEventType::OnChangeFriendShip && !UserStorage::IsCatLevelMax(catID))
        Set(param.As<int>());
}
