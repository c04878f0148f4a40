#pragma once

#include "shell/framework/PopupBase.h"

class CustomToggle;

// The game's settings, and in a build with cheats their controls. Every switch is stored as it is flipped.
class PanelOption : public PopupBase {
public:
    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnFinishOpening() override;
    // So that the language popup, which opens from here alone, does not wait for the fonts of its scripts.
    static Engine::Routine OpenFallbackFonts();
    // Each switch with the stored value that it shows.
    auto Switches() const;
    void InitCheats();
    void InitSocialButton();

    void OnClick_SocialLogin();
    void OnClick_SocialLogout();
    void SetSocialButton(bool isLoggedIn);
    void HideAllSocialButton();
    static void ClearAllStagesExceptLastStage_Test();

    Engine::Handle<Engine::UiButton> btnPrev;
    Engine::Handle<Engine::UiButton> btnReview;
    Engine::Handle<Engine::UiButton> btnLanguage;
    Engine::Handle<Engine::UiButton> btnGood;
    Engine::Handle<Engine::UiButton> btnSocialLogin;
    Engine::Handle<Engine::UiButton> btnSocialLogout;
    Engine::Handle<Engine::UiButton> btnCloud;
    Engine::Handle<CustomToggle> toggleBgm;
    Engine::Handle<CustomToggle> toggleSfx;
    Engine::Handle<CustomToggle> toggleTaptic;

    Engine::Handle<CustomToggle> toggleAllStageOpen;
    Engine::Handle<Engine::UiButton> btnTestAD;
    Engine::Handle<CustomToggle> ToggleAllCat;
    Engine::Handle<Engine::UiButton> btnDayPlus;
    Engine::Handle<Engine::UiButton> btnCoinPlus;
    Engine::Handle<CustomToggle> toggleAllItem;
    Engine::Handle<Engine::UiButton> testBtnLevelClear;
};
