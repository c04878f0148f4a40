/*
 * Wires the settings popup: Init gives the controls their handlers, and Open brings the toggles in
 * line with the profile each time. Switches pairs the toggles with their stored values for both
 * steps, so a new switch needs one more entry there. When the popup has finished opening, a
 * routine prepares the fonts for the language popup over the following frames. The cheat controls
 * are wired in any build, and GameManager's Cheat decides whether they show.
 */
#include "shell/settings/PanelOption.h"

#include "engine/host/Phone.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Font.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiButton.h"
#include "foundation/device/DeviceUtil.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "shell/settings/DebugOptions.h"
#include "shell/widgets/CustomToggle.h"

#include <array>

namespace {

const Engine::Registration<PanelOption> registration;

constexpr int CHEAT_COINS = 1000;
constexpr int CHEAT_STARS = 3;
// Its text in each language is written in that language's script.
constexpr std::string_view SCRIPT_SAMPLE = "option.language";

// Holds references alone, so it can be copied freely but must not outlive the toggle.
struct Switch {
    CustomToggle& toggle;
    const Stored<bool>& stored;
};

} // namespace

void PanelOption::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnPrev", btnPrev);
    fields.Add("btnReview", btnReview);
    fields.Add("btnLanguage", btnLanguage);
    fields.Add("btnGood", btnGood);
    fields.Add("btnSocialLogin", btnSocialLogin);
    fields.Add("btnSocialLogout", btnSocialLogout);
    fields.Add("btnCloud", btnCloud);
    fields.Add("toggleBgm", toggleBgm);
    fields.Add("toggleSfx", toggleSfx);
    fields.Add("toggleTaptic", toggleTaptic);
    fields.Add("toggleAllStageOpen", toggleAllStageOpen);
    fields.Add("btnTestAD", btnTestAD);
    fields.Add("ToggleAllCat", ToggleAllCat);
    fields.Add("btnDayPlus", btnDayPlus);
    fields.Add("btnCoinPlus", btnCoinPlus);
    fields.Add("toggleAllItem", toggleAllItem);
    fields.Add("testBtnLevelClear", testBtnLevelClear);
}

// The return type is deduced from the body, so this definition must stay above Init and Open,
// which call it. The handles are followed at each call, so they must be bound by then.
auto PanelOption::Switches() const {
    return std::to_array<Switch>({
        {*toggleBgm, UserStorage::Bgm},
        {*toggleSfx, UserStorage::SFX},
        {*toggleTaptic, UserStorage::Taptic},
        {*toggleAllStageOpen, UserStorage::AllStageOpen},
        {*ToggleAllCat, UserStorage::AllCat},
        {*toggleAllItem, UserStorage::AllItem},
    });
}

void PanelOption::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnPrev);
    btnReview->onClick = [] { DeviceUtil::OpenMarket(); };
    btnLanguage->onClick = [] { GameManager::instance->OpenPopup(PopupType::language); };
    btnGood->onClick = [] { Engine::Phone::Current().OpenUrl(Constants::GOOD_URL_ANDROID()); };
    btnCloud->onClick = [] { GameManager::instance->OpenPopup(PopupType::selectSaveLoad); };
    // The handler captures the stored value itself and not the entry, because the array is gone
    // once the loop ends while the value in UserStorage stays.
    for (const Switch& each : Switches())
        each.toggle.onClick = [&stored = each.stored](bool on) { stored = on; };
    InitCheats();
    InitSocialButton();
}

void PanelOption::OnFinishOpening() {
    PopupBase::OnFinishOpening();
    // Started after the opening, so that the slow font work does not make the popup's entrance
    // stutter.
    StartRoutine(OpenFallbackFonts());
}

// The language popup names every language in its own script, and opening the font that a script falls back on takes
// a good part of a frame. They are opened here, one a frame, with the fonts and the language that the labels use; once
// opened, they stay open, and only a player who comes to the settings needs their memory.
Engine::Routine PanelOption::OpenFallbackFonts() {
    // These two outlive the popup, so opening the settings again costs nothing until the font or
    // the language changes.
    static const Engine::Font* openedFor = nullptr;
    static std::string openedIn;
    // The normal font speaks for the header font too, since G::SetupFonts replaces both together.
    const Engine::Font& normal = Engine::Font::Get("Fonts/FontRef_Normal").Resolved();
    if (openedFor == &normal && openedIn == Engine::Localization::Language())
        co_return;
    for (const std::string_view role : {"Header", "Normal"}) {
        const Engine::Font& font = Engine::Font::Get(fmt::format("Fonts/FontRef_{}", role)).Resolved();
        for (const std::string& language : Engine::Localization::Languages()) {
            // The wait comes before each sample, so even the first stays out of the frame that
            // starts the routine. With 10 languages and two fonts the whole takes 20 frames.
            co_await Engine::NextFrame;
            Engine::TextBlock sample;
            sample.Set(Engine::Localization::GetIn(SCRIPT_SAMPLE, language),
                       {.font = &font, .language = Engine::Localization::Language(), .size = 1});
            // Measuring is enough to make the fonts open; the sample is then dropped without being
            // drawn.
            sample.Measure();
        }
    }
    // Noted only after the last sample, so a routine that is stopped on the way starts over at the
    // next opening.
    openedFor = &normal;
    openedIn = Engine::Localization::Language();
}

void PanelOption::InitCheats() {
    btnDayPlus->onClick = DebugOptions::DayPlusOne;
    btnCoinPlus->onClick = [] { UserStorage::Coin += CHEAT_COINS; };
    testBtnLevelClear->onClick = ClearAllStagesExceptLastStage_Test;

    // Buttons and toggles have Component in common, so the handles are turned into plain pointers
    // to it and shown or hidden in one loop.
    const std::initializer_list<Engine::Component*> controls = {
        &*btnTestAD,   &*toggleAllStageOpen, &*ToggleAllCat,     &*btnDayPlus,
        &*btnCoinPlus, &*toggleAllItem,      &*testBtnLevelClear};
    for (Engine::Component* control : controls)
        control->Show(GameManager::instance->Cheat());
}

void PanelOption::InitSocialButton() {
    btnSocialLogin->onClick = [this] { OnClick_SocialLogin(); };
    btnSocialLogout->onClick = [this] { OnClick_SocialLogout(); };
}

void PanelOption::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    // Read again at each opening, because the values can change elsewhere: the debug console
    // writes AllStageOpen, AllCat and AllItem as well.
    for (const Switch& each : Switches())
        each.toggle.SetOn(each.stored);
    HideAllSocialButton();
}

void PanelOption::OnClick_SocialLogin() {
    GameManager::instance->LoginSocial([this](bool success) { SetSocialButton(success); }, true);
}

void PanelOption::OnClick_SocialLogout() {
    // The state is asked for again after the logout and not taken for granted, so the button shown
    // fits the login as it then is.
    GameManager::instance->LogoutSocial([this] { SetSocialButton(GameManager::instance->IsSocialLoggedIn()); });
}

void PanelOption::SetSocialButton(bool isLoggedIn) {
    btnSocialLogin->Show(!isLoggedIn);
    btnSocialLogout->Show(isLoggedIn);
}

void PanelOption::HideAllSocialButton() {
    btnSocialLogin->Hide();
    btnSocialLogout->Hide();
}

void PanelOption::ClearAllStagesExceptLastStage_Test() {
    const int levelID = GlobalData::CurLevelID;
    // The daily puzzles have no stage records.
    if (levelID <= 0 || levelID == Constants::LEVEL_ID_DAILY)
        return;
    const TablePuzzle& puzzles = TablePuzzle::instance();
    // The pack gives the range of puzzle ids, while the records are kept under the level id, so
    // both are needed.
    const int pack = TableLevelPack::instance().GetLevelPack(levelID);
    // The end is left out on purpose, so that one stage remains to be played: for the ids 101 to
    // 150, those from 101 to 149 get three stars. A pack of one puzzle is left as it is.
    for (int puzzleID = puzzles.GetStartPuzzleID(pack); puzzleID < puzzles.GetEndPuzzleID(pack); ++puzzleID)
        TableStage::instance().SetStageClear(levelID, puzzleID, CHEAT_STARS, 0, Tarnex::GameClearResult::perfect);
    // Goes to the stage list of the same level, where the new records can be seen.
    GameManager::instance->ChangeToSelectStage(levelID);
}
