/*
 * Handles the choices of a paused stage: leaving, retrying, resuming and switching three settings.
 * Init wires the buttons, Open refreshes the toggles and announces the pause, and Set supplies the
 * exit action. Leaving passes through an interstitial, while a retry passes through
 * PanelRetryConfirm.
 */
#include "play/popups/PanelPauseBase.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "platform/ads/AdsManager.h"
#include "play/popups/PanelRetryConfirm.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"
#include "shell/widgets/CustomToggle.h"

// The concrete PanelPause is registered; the base class only carries the shared behaviour.
static const Engine::Registration<PanelPause> registration;

void PanelPauseBase::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnExit", btnExit);
    fields.Add("btnReplay", btnReplay);
    fields.Add("btnResume", btnResume);
    fields.Add("btnResume2", btnResume2);
    fields.Add("testBtnClear", testBtnClear);
    fields.Add("toggleBgm", toggleBgm);
    fields.Add("toggleSfx", toggleSfx);
    fields.Add("toggleTaptic", toggleTaptic);
}

void PanelPauseBase::Init(PopupType type) {
    PopupBase::Init(type);
    btnExit->onClick = [this] { OnClick_Exit(); };
    btnReplay->onClick = [this] { OnClick_Replay(); };
    // Both resume buttons merely close the popup, so whatever resumes the stage has to hang on the
    // closing.
    CloseOnClick(*btnResume);
    CloseOnClick(*btnResume2);
    testBtnClear->onClick = [this] { OnClick_TestClear(); };
    // The button for clearing a stage at will appears only while cheats are on.
    testBtnClear->Show(GameManager::instance->Cheat());
    // The toggles write straight to the stored settings, so there is nothing to save on closing.
    toggleBgm->onClick = [](bool on) { UserStorage::Bgm = on; };
    toggleSfx->onClick = [](bool on) { UserStorage::SFX = on; };
    toggleTaptic->onClick = [](bool on) { UserStorage::Taptic = on; };
}

void PanelPauseBase::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    // The toggles are read from storage at each opening and not in Init, so a setting changed
    // elsewhere in the meantime shows correctly.
    toggleBgm->SetOn(UserStorage::Bgm);
    toggleSfx->SetOn(UserStorage::SFX);
    toggleTaptic->SetOn(UserStorage::Taptic);
    EventBus::Dispatch(GameEventType::OpenPause);
}

void PanelPauseBase::Set(Action onClickExit, std::function<void(PopupType)> onClickReplay) {
    this->onClickExit = std::move(onClickExit);
    this->onClickReplay = std::move(onClickReplay);
}

void PanelPauseBase::OnClick_Exit() {
    AdsManager::instance().ForceShowInterstitial(
        [this](bool) {
            CloseSelf();
            Engine::Call(onClickExit);
        },
        AdLocation::exit);
}

// Either answer closes the pause popup at once. A confirmed retry has asked the stage for its interstitial already,
// and one action shows one ad at most.
void PanelPauseBase::OnClick_Replay() {
    // Without a confirm popup there is nothing to wire, and the pause popup stays open.
    if (auto* confirm = GameManager::instance->OpenPopup<PanelRetryConfirm>(PopupType::retryConfirm))
        confirm->onRetry = [this](bool /*watchedVideo*/) { CloseSelf(); };
}

void PanelPauseBase::OnClick_TestClear() {
    EventBus::Dispatch(GameEventType::ReqCheatClear);
    CloseSelf();
}
