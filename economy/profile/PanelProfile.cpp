/*
 * Runs the popup in which a cat is dressed, from showing it to storing the result. Set rebuilds
 * the cat for one ID and settles whether it can be edited, and most later steps branch on that
 * flag. The pickers and decorations report touches as bus events, which OnGameEvent turns into
 * calls to the dressing methods. Those methods change the view and the maps of current decorations
 * together, and Close writes the maps to storage. Init must have run before Open, since Open
 * relies on the border and backdrop depth it prepares.
 */
#include "economy/profile/PanelProfile.h"

#include "economy/cats/CatProfileView.h"
#include "economy/items/PanelItemPurchase.h"
#include "economy/profile/CushionScrollView.h"
#include "economy/profile/StickerScrollView.h"
#include "economy/stickers/ProfileStickerBorder.h"
#include "engine/draw/Widget.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "platform/ads/RewardAdButton.h"
#include "platform/ads/RewardVideo.h"
#include "platform/trace/Vendor.h"
#include "play/reward/PanelHintStageReward.h"
#include "play/touch/ColliderTouchChecker.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"
#include "shell/widgets/TabView.h"

#include <array>

namespace {

const Engine::Registration<PanelProfile> registration;

// One clip for each test button, matched by index. A sixth button would make the at() call in
// InitAniTestButtons throw.
constexpr std::array TEST_CLIPS{CatClip::DOZING, CatClip::PERK_UP, CatClip::SQUASH, CatClip::SETTLE, CatClip::AWAKE};
constexpr float BACKDROP_Z_SHIFT = -10;
constexpr int VIDEO_COINS = 25;
constexpr auto VIDEO_TAG = "profile";

} // namespace

void PanelProfile::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("btnShare", btnShare);
    fields.Add("backDropCollider", backDropCollider);
    fields.Add("tabView", tabView);
    fields.Add("cushionScrollView", cushionScrollView);
    fields.Add("stickerScrollView", stickerScrollView);
    fields.Add("catProfileRoot", catProfileRoot);
    fields.Add("catPivot", catPivot);
    fields.Add("profileBg", profileBg);
    fields.Add("profileBgRunAway", profileBgRunAway);
    profileCamera.DeclareFields(fields, "");
    shareCamera.DeclareFields(fields, "ForShare");
    fields.Add("profileView", profileView);
    fields.Add("hideObjectsForRunAway", hideObjectsForRunAway);
    fields.Add("showObjectsForRunAway", showObjectsForRunAway);
    fields.Add("aniTestButtons", aniTestButtons);
    fields.Add("btnRewardAD", btnRewardAD);
}

// The backdrop's depth is read here, before Open shifts it for the first time, so it remains the
// untouched starting value.
void PanelProfile::Init(PopupType type) {
    PopupBase::Init(type);
    InitAniTestButtons();
    backDropOriginPosZ = backDropCollider->Object().LocalPosition().z;
    btnClose->onClick = [this] { OnClick_Close(); };
    btnShare->onClick = [this] { OnClick_Share(); };
    profileView->Init(*catPivot);
    cushionScrollView->Init();
    stickerScrollView->Init();
    tabView->Init();
    tabView->onClickTab = [this](int tabID) { OnClick_Tab(tabID); };

    // Beside the cat, so that it is drawn with this popup and hides when the cat does.
    stickerBorder = Engine::Template("Items/StickerBorder").Instantiate(&*catProfileRoot).Get<ProfileStickerBorder>();
    stickerBorder->Hide();

    btnRewardAD->Init(PuzzleRewardType::Coin, [this](PuzzleRewardType rewardType) { OnClick_AD(rewardType); });
    btnRewardAD->SetCountCoin(VIDEO_COINS);
}

void PanelProfile::InitAniTestButtons() {
    // The clip is copied into each handler, so a press doesn't depend on the loop's index. Every
    // button is hidden as soon as it is wired.
    for (std::size_t index = 0; index < aniTestButtons.size(); ++index) {
        aniTestButtons[index]->onClick = [this, clip = TEST_CLIPS.at(index)] { profileView->LoopAni(clip); };
        aniTestButtons[index]->Hide();
    }
}

void PanelProfile::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    catProfileRoot->Show();
    profileCamera.picFrame->Hide();
    shareCamera.picFrame->Hide();

    Engine::SceneObject& backDrop = backDropCollider->Object();
    // The depth is worked out from the stored origin, not from the current position, so reopening
    // doesn't add up the shift: an origin of 0 gives -10 on every opening.
    backDrop.SetLocalPosition({Engine::Vec2(backDrop.LocalPosition()), backDropOriginPosZ + BACKDROP_Z_SHIFT});
    // A touch on the backdrop deselects the current decoration. Close removes this listener again,
    // so the two calls must stay paired.
    ColliderTouchChecker::instance().AddListener_TouchStart(*backDropCollider,
                                                            [this](Engine::Vec2) { stickerBorder->Detach(); });
}

// The ID, the edit flag and the emptied maps come first because the calls below read or fill them.
// The cushion is set before LoadDecoration, which records it as the one the cat came in with.
void PanelProfile::Set(int catID) {
    this->catID = catID;
    isEditable = !UserStorage::IsRunAway(catID);
    curItems = {};
    curStickers = {};
    profileBg->Show(isEditable);
    profileBgRunAway->SetActive(!isEditable);

    profileView->CreateCat(catID);
    profileView->LoopAnyIdleAni();
    // The cushion is set for a cat that is away too, as it is all that can be seen of it.
    SetCushion(UserStorage::GetCatCushion(catID));
    if (isEditable)
        LoadDecoration();
    else
        profileView->HideCat();

    for (const auto& object : hideObjectsForRunAway)
        object->SetActive(isEditable);
    for (const auto& object : showObjectsForRunAway)
        object->SetActive(!isEditable);
    if (isEditable) {
        // Picker cells ask this panel what is attached when they draw themselves, so the
        // decorations have to be loaded before the tab is pressed.
        tabView->Click_Tab(static_cast<int>(TabType::sticker));
        UserStorage::SetCatIdShowedProfile(catID);
    }
    PanelItemPurchase::CURRENT_CAT_ID = catID;
}

void PanelProfile::Close(bool tween) {
    PopupBase::Close(tween);
    ColliderTouchChecker::instance().RemoveListener_TouchStart(*backDropCollider);
    // For a cat that is away the item and sticker maps were never filled. Storing them would
    // replace its saved decorations with empty lists.
    if (isEditable) {
        stickerBorder->Detach();
        StoreDecoration();
    }
    // The pickers are emptied below, so the flags go back to false with them. Otherwise
    // OnClick_Tab would take the lists for filled at the next opening and leave them blank.
    tabSticker = false;
    tabCushion = false;
    stickerScrollView->Clear();
    cushionScrollView->Clear();
}

Engine::Rect PanelProfile::GetProfileBgBounds() const {
    return Engine::WidgetBounds(profileBg->Object());
}

// Bus events reach the panel just while it is active, as OnDeactivated undoes this subscription.
void PanelProfile::OnActivated() {
    PopupBase::OnActivated();
    EventBus::Subscribe(this, &PanelProfile::OnGameEvent);
}

void PanelProfile::OnDeactivated() {
    PopupBase::OnDeactivated();
    EventBus::Unsubscribe(this, &PanelProfile::OnGameEvent);
}

void PanelProfile::OnGameEvent(GameEventType type, const EventParam& param) {
    switch (type) {
    case GameEventType::OpenPanel:
        // The panel's own opening is announced by the same event and must not hide its cat. Any
        // other popup pauses and hides it.
        if (param.As<PopupType>() != popupType) {
            profileView->PauseAni();
            catProfileRoot->Hide();
        }
        break;
    case GameEventType::ClosePanel:
        // When several popups are stacked over this one, closing an upper one isn't enough. The
        // cat returns once this panel is on top again.
        if (GameManager::instance->GetTopPopupType() == popupType) {
            catProfileRoot->Show();
            profileView->ResumeAni();
        }
        break;
    case GameEventType::OnClick_Cushion:
        SetCushion(param.As<int>());
        break;
    case GameEventType::OnClick_Item:
        SetItem(param.As<int>());
        break;
    case GameEventType::OnClick_Sticker:
        SetSticker(param.As<int>());
        break;
    case GameEventType::OnTouch_DeleteSticker:
        DeleteSticker(param.As<int>());
        break;
    case GameEventType::OnTouch_DeleteItem:
        DeleteItem(param.As<int>());
        break;
    case GameEventType::OnTouchStart_Sticker:
        OnTouchStart_Sticker(param.As<int>());
        break;
    case GameEventType::OnTouchStart_Item:
        OnTouchStart_Item(param.As<int>());
        break;
    default:
        break;
    }
}

// A picker is filled at the first press of its tab. std::exchange returns the old flag while
// setting it, so the first press sees false and fills the list, and the second sees true and
// leaves it alone.
void PanelProfile::OnClick_Tab(int tabID) {
    const auto tab = static_cast<TabType>(tabID);
    if (tab == TabType::sticker && !std::exchange(tabSticker, true))
        stickerScrollView->SetDatas(*this);
    else if (tab == TabType::cushion && !std::exchange(tabCushion, true))
        cushionScrollView->SetDatas();
}

void PanelProfile::OnClick_AD(PuzzleRewardType rewardType) {
    Vendor::TraceEvent(TraceEvent::click_profile_rv_button);
    // The handler captures the reward type by value and not the panel, so granting the coins
    // doesn't depend on this popup still being there.
    PlayRewardVideo(VIDEO_TAG, AdLocation::profile, [rewardType] {
        PanelHintStageReward::Give(rewardType, VIDEO_COINS);
        Vendor::TraceEvent(TraceEvent::decoration_reward, {{"claimed", 1}});
    });
}
