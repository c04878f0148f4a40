#include "economy/attendance/PanelAttendance.h"

#include "engine/scene/Fields.h"
#include "engine/scene/ShowOnly.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "foundation/math/NumericExtension.h"
#include "platform/ads/RewardAdButton.h"
#include "platform/ads/RewardVideo.h"
#include "platform/content/TutoManager.h"
#include "platform/trace/Vendor.h"
#include "play/reward/PanelHintStageReward.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

using Engine::SceneObject;

namespace {

const Engine::Registration<PanelAttendance> registration;
const Engine::Registration<PanelAttendance::Day> dayRegistration;

constexpr std::string_view FIRST_DAY_KEY = "QJ_UI_0133";
constexpr int FIRST_DAY_AD_REWARD = 100;

void ShowAmount(Engine::Label& label, int amount) {
    Tarnex::NumericExtension::ShowNumber(label, amount, "+");
}

SceneObject& PartOf(SceneObject& parent, std::string_view path) {
    SceneObject* part = parent.FindNearest(path);
    if (!part)
        throw Engine::Error("{} has no {}", parent.Path(), path);
    return *part;
}

} // namespace

void PanelAttendance::Day::DeclareFields(Engine::Fields& fields) {
    fields.Add("received", received);
    fields.Add("current", current);
    fields.AddEnum("rewardType", rewardType, {"Hint", "Coin"});
    fields.Add("rewardCount", rewardCount);
    fields.Add("adRewardCount", adRewardCount);
}

void PanelAttendance::Day::SetState(State state) {
    received->SetActive(state == State::received);
    current->SetActive(state == State::current);
}

void PanelAttendance::DeclareFields(Engine::Fields& fields) {
    fields.Add("dayInfos", dayInfos);
    fields.Add("btnClose", btnClose);
    fields.Add("btnGetOn", btnGetOn);
    fields.Add("btnGetOff", btnGetOff);
    fields.Add("btnReward", btnReward);
    fields.Add("btnRewardReceived", btnRewardReceived);
    fields.Add("lblAdRewardCount", lblAdRewardCount);
    fields.Add("adRewardIcons", adRewardIcons);
}

void PanelAttendance::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
    btnGetOn->onClick = [this] { OnClick_Get(); };
    btnReward->Init(PuzzleRewardType::Coin, [this](PuzzleRewardType) { OnClick_AD(); });
    if (!TutoManager::IsFirstTimeShowAttendance())
        return;
    try {
        SetFirstAttendance();
    } catch (const Engine::Error& error) {
        Engine::LogException(error);
    }
}

void PanelAttendance::SetFirstAttendance() {
    SceneObject& table = PartOf(Object(), "_CENTER/TableList");
    SceneObject& firstDay = PartOf(table, "Day01");
    SceneObject& welcome = PartOf(table, "Day02").Clone(&table);
    // Hidden until it is complete, so that a failure leaves the calendar as it was.
    welcome.Hide();
    welcome.SetName("Day00");
    welcome.SetLocalPosition(firstDay.LocalPosition());
    ShowAmount(PartOf(welcome, "LabelAmt").GetBelow<Engine::Label>(), TutoManager::FirstDayRewardNumber);
    PartOf(welcome, "LabelDay").GetBelow<Engine::Label>().SetKey(FIRST_DAY_KEY);

    Day& day = welcome.Get<Day>();
    day.rewardType = PuzzleRewardType::Coin;
    day.rewardCount = TutoManager::FirstDayRewardNumber;
    day.adRewardCount = FIRST_DAY_AD_REWARD;

    dayInfos.at(0) = day;
    firstDay.Hide();
    welcome.Show();
    firstDayRewardEnabled = true;
}

void PanelAttendance::SetFirstClaimed() {
    if (std::exchange(firstDayRewardEnabled, false))
        TutoManager::SetFirstTimeShowAttendance(true);
}

void PanelAttendance::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    ShowToday();
}

void PanelAttendance::OnActivated() {
    EventBus::Subscribe(this, &PanelAttendance::OnGameEvent);
}

void PanelAttendance::OnDeactivated() {
    EventBus::Unsubscribe(this, &PanelAttendance::OnGameEvent);
}

// Midnight renews both claims, so an open calendar must turn to the day that they now belong to.
void PanelAttendance::OnGameEvent(GameEventType type, const EventParam& /*param*/) {
    if (type == GameEventType::ChangePlayDays)
        ShowToday();
}

void PanelAttendance::ShowToday() {
    curDayIndex = (UserStorage::PlayDays - 1) % static_cast<int>(dayInfos.size());
    SetDays();
    SetGetButton();
    SetAdButton();
}

bool PanelAttendance::CanClose() const {
    return btnClose->Object().IsActive();
}

void PanelAttendance::SetDays() {
    for (int index = 0; index < std::ssize(dayInfos); ++index)
        dayInfos[index]->SetState(index < curDayIndex ? Day::State::received : Day::State::normal);
    Today().SetState(UserStorage::AttendanceReward ? Day::State::received : Day::State::current);
}

void PanelAttendance::SetGetButton() {
    const bool claimed = UserStorage::AttendanceReward;
    btnGetOn->Show(!claimed);
    btnGetOff->SetActive(claimed);
    btnClose->Show(claimed);
}

void PanelAttendance::SetAdButton() {
    const bool claimed = UserStorage::AttendanceAdReward;
    btnReward->Show(!claimed);
    btnRewardReceived->SetActive(claimed);
    ShowAmount(*lblAdRewardCount, Today().adRewardCount);
    Engine::ShowOnly(adRewardIcons, Today().rewardType);
}

void PanelAttendance::OnClick_Get() {
    const Action onEnd = [this] {
        Vendor::TraceEvent(TraceEvent::daily_reward_claimed_str, {{"type", "normal"}});
        CloseSelf();
    };
    if (!HandleReward(Today().rewardType, Today().rewardCount, onEnd))
        return;
    UserStorage::AttendanceReward = true;
    SetGetButton();
}

void PanelAttendance::OnClick_AD() {
    PlayRewardVideo("attend", AdLocation::attendance, [this] { OnVideoWatched(); });
}

void PanelAttendance::OnVideoWatched() {
    const Action onEnd = [this] {
        CloseSelf();
        Vendor::TraceEvent(TraceEvent::daily_reward_claimed_str, {{"type", "extra"}});
    };
    if (HandleReward(Today().rewardType, Today().adRewardCount, onEnd))
        UserStorage::AttendanceAdReward = true;
}

bool PanelAttendance::HandleReward(PuzzleRewardType rewardType, int rewardCount, Action onEnd) {
    UserStorage::Attendance = false;
    auto* popup = GameManager::instance->OpenPopup<PanelHintStageReward>(PopupType::attendanceReward, std::move(onEnd));
    if (!popup)
        return false;
    popup->Set(rewardType, rewardCount, PanelHintStageReward::Mode::Bonus);
    Today().SetState(Day::State::received);
    SetFirstClaimed();
    return true;
}
