/*
 * Fills one cell of the cat collection from the player's profile. Set stores the cat's id and
 * derives the rest from it: SetState picks the visible group and its portrait, UpdateRedSpot the
 * guide's mark. The state itself is not stored, so a cell can be given another cat, or be
 * refreshed after a walk popup, by running SetState again. While active, the cell also listens for
 * new photos of its cat.
 */
#include "economy/collection/CatProfileButton.h"

#include "economy/cats/CatImageView.h"
#include "economy/cats/Friendship.h"
#include "economy/profile/PanelProfile.h"
#include "economy/walks/PanelCatWalkConfirm.h"
#include "engine/core/Files.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiButton.h"
#include "platform/content/TutoManager.h"
#include "platform/trace/Vendor.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

namespace {

const Engine::Registration<CatProfileButton> registration;

// The cat at which the decoration guide points.
constexpr int GUIDE_CAT_ID = 1;

// Empty both when the file cannot be read and when its bytes do not decode as a PNG, so the caller
// has a single fallback case.
std::optional<Engine::Image> ReadProfilePicture(int catID) {
    const std::optional<std::string> bytes = Engine::Files::Read(GameManager::GetCatProfilePicFilePath(catID));
    return bytes ? Engine::Image::DecodePng(*bytes) : std::nullopt;
}

} // namespace

void CatProfileButton::DeclareFields(Engine::Fields& fields) {
    fields.Add("stateLock", stateLock);
    fields.Add("stateHas", stateHas);
    fields.Add("stateNoHas", stateNoHas);
    fields.Add("lblFriendShipProgress", lblFriendShipProgress);
    fields.Add("friendShipProgress", friendShipProgress);
    fields.Add("levelRoot", levelRoot);
    fields.Add("lblLevel", lblLevel);
    fields.Add("thumbnailNoHas", thumbnailNoHas);
    fields.Add("thumbnailNoHasFill", thumbnailNoHasFill);
    fields.Add("firstThumbnailHas_Root", firstThumbnailHas_Root);
    fields.Add("thumbnailHas_Root", thumbnailHas_Root);
    fields.Add("firstThumbnailHas", firstThumbnailHas);
    fields.Add("thumbnailHas", thumbnailHas);
    fields.Add("stateRunAway", stateRunAway);
    fields.Add("thumbnailRunAway", thumbnailRunAway);
    fields.Add("btnProfileOpen", btnProfileOpen);
    fields.Add("btnWalk", btnWalk);
}

void CatProfileButton::OnCreated() {
    // Found by name, not declared as a field, and needed before UpdateRedSpot first runs.
    redSpot = Object().FindChild("RedSpot");
    for (const auto& button : btnProfileOpen)
        button->onClick = [this] { OnClick_ProfileOpen(); };
    btnWalk->onClick = [this] { OnClick_Walk(); };
}

void CatProfileButton::OnActivated() {
    EventBus::Subscribe(this, &CatProfileButton::OnGameEvent);
    // The guide may have moved on while the cell was hidden. Before the first Set the id is 0,
    // which is not the guide's cat, so the mark stays off.
    UpdateRedSpot();
}

void CatProfileButton::OnDeactivated() {
    EventBus::Unsubscribe(this, &CatProfileButton::OnGameEvent);
}

void CatProfileButton::OnGameEvent(GameEventType type, const EventParam& param) {
    // The type test guards the cast of the payload. The event is not addressed to one cell, so the
    // id must match this one's.
    if (type == GameEventType::OnSaveProfileShot && param.As<int>() == catID && UserStorage::HasCat(catID))
        SetThumbnailHas();
}

void CatProfileButton::Set(int catID) {
    this->catID = catID;
    SetState();
    UpdateRedSpot();
}

void CatProfileButton::SetState() {
    // Each flag requires the one before it, so exactly one of the four groups is on: a cat that is
    // met and owned but not away turns on stateHas alone. The level shows in both owned states.
    const bool met = UserStorage::DidCatAppearance(catID);
    const bool owned = met && UserStorage::HasCat(catID);
    const bool away = owned && UserStorage::IsRunAway(catID);
    stateLock->SetActive(!met);
    stateNoHas->SetActive(met && !owned);
    stateHas->SetActive(owned && !away);
    stateRunAway->SetActive(away);
    levelRoot->SetActive(owned);
    friendShipProgress->Show(met);
    lblFriendShipProgress->Show(met);
    // An unmet cat shows no gauge, progress text or level, so there is nothing further to fill in.
    if (!met)
        return;

    const Friendship friendship = Friendship::Of(catID);
    friendShipProgress->SetValue(friendship.Fraction());
    lblFriendShipProgress->SetText(friendship.Text());
    lblLevel->SetText(GameManager::instance->GetString_CatLevel(catID));

    if (away) {
        thumbnailRunAway->SetPicture(CatThumbnail(catID));
    } else if (owned) {
        SetThumbnailHas();
    } else {
        thumbnailNoHas->SetPicture(CatThumbnail(catID));
        thumbnailNoHasFill->SetPicture(CatThumbnail(catID));
        // Both sprites carry the same portrait, and this one shows only in part: 3 points of 12
        // reveal a quarter of it.
        thumbnailNoHasFill->fill = friendship.Fraction();
    }
}

void CatProfileButton::SetThumbnailHas() {
    // The file is read afresh each time, so a photo saved a moment ago replaces the stock portrait
    // at once.
    std::optional<Engine::Image> taken = ReadProfilePicture(catID);
    thumbnailHas_Root->SetActive(taken.has_value());
    firstThumbnailHas_Root->SetActive(!taken);
    if (taken)
        thumbnailHas->SetPicture(Engine::Picture(std::move(*taken)));
    else
        firstThumbnailHas->SetPicture(CatThumbnail(catID));
}

void CatProfileButton::UpdateRedSpot() {
    redSpot->SetActive(catID == GUIDE_CAT_ID && TutoManager::IsTutoDecoStep2Available());
}

void CatProfileButton::OnClick_ProfileOpen() {
    // The popup may be null; the guide's step still counts as finished and the click is still
    // traced.
    if (auto* profile = GameManager::instance->OpenPopup<PanelProfile>(PopupType::profile))
        profile->Set(catID);
    if (!TutoManager::TutoDecoStep2Finished)
        TutoManager::TutoDecoStep2Finished = true;
    redSpot->Hide();
    Vendor::TraceEvent(TraceEvent::click_cat_str, {{"catid", catID}});
}

void CatProfileButton::OnClick_Walk() {
    // The popup receives SetState as a callback, so that the cell can change groups if the cat's
    // state has changed.
    const Action refresh = [this] { SetState(); };
    if (auto* confirm = GameManager::instance->OpenPopup<PanelCatWalkConfirm>(PopupType::catWalkConfirm, refresh))
        confirm->Set(catID);
}
