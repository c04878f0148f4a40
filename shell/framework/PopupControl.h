#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/framework/PopupType.h"

#include <array>

class PopupBase;

// The stack of open popups, and the blocker that keeps fingers off the screen while one opens or closes.
// The rest of the game reaches it through the game manager.
class PopupControl : public Engine::Component {
public:
    // Takes as popups the children of its object, each by the type that it is named after.
    void Init();

    // Null for a type that is open already, and for the shop. `onClose` runs once the popup has fully closed.
    PopupBase* Open(PopupType type, Action onClose = {});
    // The same without the shop's refusal: this build's players cannot reach the shop, but tests and the tour do.
    PopupBase* ForceOpen(PopupType type, Action onClose = {});
    // Without a tween, the opener's close action runs inside the call, before ClosePanel goes out.
    void Close(PopupType type, bool tween);

    // One flag, not a count: the end of any opening or closing hides it.
    void OpenBlock() { block->Show(); }
    void CloseBlock() { block->Hide(); }

    void OpenLoading() { Open(PopupType::loading); }
    void CloseLoading() { Close(PopupType::loading, false); }
    void OpenAdLoading() { Open(PopupType::adLoading); }
    void CloseAdLoading() { Close(PopupType::adLoading, false); }
    void OpenLoading_Save() { Open(PopupType::loadingSave); }
    void CloseLoading_Save() { Close(PopupType::loadingSave, false); }
    void OpenLoading_Load() { Open(PopupType::loadingLoad); }
    void CloseLoading_Load() { Close(PopupType::loadingLoad, false); }

    // In the order of opening.
    const std::vector<PopupType>& OpenTypes() const { return openPopups; }
    PopupType GetTopPopupType() const { return openPopups.empty() ? PopupType::none : openPopups.back(); }
    // Null unless that type is open.
    PopupBase* GetOpeningPopup(PopupType type) const;
    bool IsPopupOpening() const { return !openPopups.empty(); }
    bool IsBlocked() const;

private:
    static constexpr int DEPTH_BASE = 10;
    static constexpr int DEPTH_TRANSITION = 1000;
    static constexpr int DEPTH_LOADING = 1100;

    void DeclareFields(Engine::Fields& fields) override;

    bool IsOpen(PopupType type) const;
    PopupBase& PopupOf(PopupType type) const;
    void SetPopupDepth();

    Engine::Handle<Engine::SceneObject> block;
    std::array<Engine::Handle<PopupBase>, Tarnex::POPUP_TYPE_COUNT> popups;
    std::vector<PopupType> openPopups;
};
