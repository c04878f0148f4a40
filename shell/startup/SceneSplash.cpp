/*
 * Runs the launch as a chain of routines, each page starting the next step as it ends. OnStarted
 * sets up language, time, engine settings and analytics before the logo page begins, and in China
 * a health page follows the logo. The last routine starts the consent step and then polls
 * isCompleteGdpr once a frame, so that flag is what lets the lobby load. On both ways through
 * FlowAds_Start, the consent answer reaches the ads manager before the ads are initialised.
 */
#include "shell/startup/SceneSplash.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "foundation/device/DeviceUtil.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/AnalyticManager.h"
#include "platform/bridge/GameEntry.h"
#include "puzzle/profile/EncryptedPrefs.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/NtpDateTime.h"
#include "shell/framework/SceneChanger.h"
#include "shell/startup/G.h"
#include "shell/startup/PanelAgreement.h"

namespace {

const Engine::Registration<SceneSplash> registration;

constexpr float PAGE_SECONDS = 2.5f;
constexpr float WIPE_SECONDS = 0.3f;
// Long enough for the loading indicator to be drawn before the load holds the frame up.
constexpr float LOAD_DELAY_SECONDS = 0.1f;

} // namespace

void SceneSplash::DeclareFields(Engine::Fields& fields) {
    fields.Add("widLogo", widLogo);
    fields.Add("widHealth", widHealth);
    fields.Add("widMaskTtoB01", widMaskTtoB01);
    fields.Add("widMaskBtoT02", widMaskBtoT02);
    fields.Add("widMaskTtoB03", widMaskTtoB03);
    fields.Add("loading", loading);
    fields.Add("loadingText", loadingText);
    fields.Add("panelAgreement", panelAgreement);
}

void SceneSplash::OnStarted() {
    InitLanguage();
    InitLoading();
    InitTime();
    G::InitEngineSetting();
    PellanArt::GameEntry::Init();
    AnalyticManager::instance().Init();
    // All five start hidden whatever state the scene left them in, because the routines show just
    // what their own page needs.
    for (const auto& widget : {widMaskTtoB01, widMaskBtoT02, widMaskTtoB03, widLogo, widHealth})
        widget->Hide();
    StartRoutine(DeviceUtil::IsChina() ? ShowSplashLogoWithHealth() : ShowSplashLogo());
}

void SceneSplash::InitLanguage() {
    // Writing the language applies it.
    UserStorage::Language = UserStorage::Language.Get();
    G::SetupFonts(UserStorage::Language.Get());
}

void SceneSplash::InitLoading() {
    loading->Hide();
}

void SceneSplash::InitTime() {
    NtpDateTime::instance().Init();
}

Engine::Routine SceneSplash::ShowLogo(Engine::Routine (SceneSplash::*next)()) {
    widLogo->Show();
    co_await Engine::Seconds(PAGE_SECONDS);
    widMaskTtoB01->Show();
    co_await Engine::Seconds(WIPE_SECONDS);
    widMaskTtoB01->Hide();
    widLogo->Hide();
    StartRoutine((this->*next)());
}

Engine::Routine SceneSplash::ShowHeathLogo_Routine() {
    widMaskBtoT02->Show();
    widHealth->Show();
    co_await Engine::Seconds(PAGE_SECONDS);
    widMaskBtoT02->Hide();
    widMaskTtoB03->Show();
    co_await Engine::Seconds(WIPE_SECONDS);
    widMaskTtoB03->Hide();
    widHealth->Hide();
    StartRoutine(ChangeToNextScene_Routine());
}

Engine::Routine SceneSplash::ChangeToNextScene_Routine() {
    loadingText->SetKey(std::string(loadingText->Key()));
    loading->Show();
    FlowAds_Start();
    // The body runs first, so at least one frame passes even when a stored answer has already set
    // the flag inside FlowAds_Start. While the panel is open the wait has no time limit.
    do
        co_await Engine::NextFrame;
    while (!isCompleteGdpr);
    co_await Engine::Seconds(LOAD_DELAY_SECONDS);
    SceneChanger::ChangeToLobby();
}

void SceneSplash::FlowAds_Start() {
    if (EncryptedPrefs::GetBool(KEY_AGREEMENT_SHOWN)) {
        AdsManager& ads = AdsManager::instance();
        ads.SetGDPRConsent(ads.GetGDPRConsent());
        FlowAds_InitAds();
    } else {
        panelAgreement->Show();
        panelAgreement->Init([this](bool confirm) { FlowAds_OnConfirmConsent(confirm); });
    }
}

void SceneSplash::FlowAds_OnConfirmConsent(bool confirm) {
    panelAgreement->Hide();
    // Stored with the first answer, yes or no, so a refusal is not asked about again.
    EncryptedPrefs::SetBool(KEY_AGREEMENT_SHOWN, true);
    AdsManager::instance().SetGDPRConsent(confirm);
    FlowAds_InitAds();
}

void SceneSplash::FlowAds_InitAds() {
    AdsManager::instance().Init(true, false, [](bool) {});
    // Set as soon as Init returns; the callback is empty, so what it reports plays no part in the
    // launch.
    isCompleteGdpr = true;
}
