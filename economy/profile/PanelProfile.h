#pragma once

#include "economy/profile/DecorationMap.h"
#include "economy/profile/ProfileCamera.h"
#include "foundation/events/EventParam.h"
#include "foundation/events/GameEventType.h"
#include "puzzle/database/PuzzleRewardType.h"
#include "shell/framework/PopupBase.h"

namespace Engine {
class Widget;
}

class CatProfileView;
class CushionScrollView;
class ProfileItemSticker;
class ProfileSticker;
class ProfileStickerBorder;
class RewardAdButton;
class StickerScrollView;
class TabView;

// Where the player dresses one cat: a cushion, one item for each place on the body, and any number of stickers. The
// pickers and the decorations speak to it over the event bus, and nothing is stored until it closes. A cat that is out
// for a walk leaves only its cushion to look at.
class PanelProfile : public PopupBase {
public:
    enum class TabType { sticker, cushion };

    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;
    void Close(bool tween) override;

    void Set(int catID);

    int GetCatId() const { return catID; }
    bool IsStickerAttached(int stickerID) const;
    bool IsItemAttached(int itemID) const;
    // In the world. Stickers stay inside it.
    Engine::Rect GetProfileBgBounds() const;

private:
    using Objects = std::vector<Engine::Handle<Engine::SceneObject>>;

    void DeclareFields(Engine::Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnGameEvent(GameEventType type, const Tarnex::EventBusSystem::EventParam& param);

    void InitAniTestButtons();
    void OnClick_Tab(int tabID);
    void OnClick_AD(PuzzleRewardType rewardType);

    // Dressing, in PanelProfileDressing.cpp.
    void LoadDecoration();
    void StoreDecoration();
    std::vector<int> GetDecorationIDs() const;
    void SetCushion(int cushionID);
    void SetItem(int itemID);
    // Without a place it is a new sticker, and is selected.
    void SetSticker(int itemID, std::optional<Engine::Vec3> localPos = {});
    void DeleteItem(int itemID);
    void DeleteSticker(int itemID);
    void OnTouchStart_Item(int itemID);
    void OnTouchStart_Sticker(int itemID);

    // Pictures, in PanelProfilePictures.cpp.
    void OnClick_Close();
    void OnClick_Share();
    void TakeProfileShot(const ProfileCamera& camera, ScreenShotMaker::Callback onEnd);
    void ShowStickers(bool shown);

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::UiButton> btnShare;
    Engine::Handle<Engine::BoxCollider> backDropCollider;
    Engine::Handle<TabView> tabView;
    Engine::Handle<CushionScrollView> cushionScrollView;
    Engine::Handle<StickerScrollView> stickerScrollView;
    Engine::Handle<Engine::SceneObject> catProfileRoot;
    Engine::Handle<Engine::SceneObject> catPivot;
    Engine::Handle<Engine::Widget> profileBg;
    Engine::Handle<Engine::SceneObject> profileBgRunAway;
    ProfileCamera profileCamera;
    ProfileCamera shareCamera;
    Engine::Handle<CatProfileView> profileView;
    Objects hideObjectsForRunAway;
    Objects showObjectsForRunAway;
    std::vector<Engine::Handle<Engine::UiButton>> aniTestButtons;
    Engine::Handle<RewardAdButton> btnRewardAD;

    float backDropOriginPosZ = 0;
    int catID = -1;
    bool isEditable = false;
    int curCushionID = -1;
    DecorationMap<ProfileSticker> curStickers;
    DecorationMap<ProfileItemSticker> curItems;
    Engine::Handle<ProfileStickerBorder> stickerBorder;
    // How the cat came in.
    std::vector<int> originItemIDs;
    int originCushionID = -1;
    // Whether each picker has been filled since the popup opened.
    bool tabSticker = false;
    bool tabCushion = false;
};
