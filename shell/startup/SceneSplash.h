#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

class PanelAgreement;

// The first scene. It starts the services that last as long as the process, shows the logo and the health notice, asks
// for consent once on each installation, and then loads the main scene.
class SceneSplash final : public Engine::Component {
public:
    static constexpr std::string_view KEY_AGREEMENT_SHOWN = "_IsAgreementShow_";

    // Ways into the consent step for a phone with a tracking prompt of its own.
    void FlowAds_RequestATT() { FlowAds_InitAds(); }
    void FlowAds_Completed(bool /*success*/) { isCompleteGdpr = true; }

    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnStarted() override;

    static void InitLanguage();
    void InitLoading();
    static void InitTime();

    Engine::Routine ShowSplashLogo() { return ShowLogo(&SceneSplash::ChangeToNextScene_Routine); }
    Engine::Routine ShowSplashLogoWithHealth() { return ShowLogo(&SceneSplash::ShowHeathLogo_Routine); }
    Engine::Routine ShowLogo(Engine::Routine (SceneSplash::*next)());
    Engine::Routine ShowHeathLogo_Routine();
    Engine::Routine ChangeToNextScene_Routine();

    void FlowAds_Start();
    void FlowAds_OnConfirmConsent(bool confirm);
    void FlowAds_InitAds();

    Engine::Handle<Engine::SceneObject> widLogo;
    Engine::Handle<Engine::SceneObject> widHealth;
    // The three wipes, in the order of their use. Each plays as it is shown.
    Engine::Handle<Engine::SceneObject> widMaskTtoB01;
    Engine::Handle<Engine::SceneObject> widMaskBtoT02;
    Engine::Handle<Engine::SceneObject> widMaskTtoB03;
    Engine::Handle<Engine::SceneObject> loading;
    Engine::Handle<Engine::Label> loadingText;
    Engine::Handle<PanelAgreement> panelAgreement;

    bool isCompleteGdpr = false;
};
