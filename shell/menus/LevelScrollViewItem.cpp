/*
 * Fills and drives the cards of the level list. SetData stores the record and draws what depends
 * on the pack alone, while SetState draws what changes with the lock and the progress; an unlock
 * event for the same pack runs SetState again. A tap is traced, then either enters the pack or
 * opens the lock popup with the refresh callback that came in the record. The home and travel
 * cards add their own price display after the base has taken the record.
 */
#include "shell/menus/LevelScrollViewItem.h"

#include "economy/cats/CatImageView.h"
#include "economy/packs/LevelPacks.h"
#include "economy/packs/PanelLockLevelInfo.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiButton.h"
#include "foundation/math/NumericExtension.h"
#include "platform/trace/Vendor.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"
#include "shell/menus/LevelCatImageList.h"

#include <algorithm>
#include <array>

namespace {

const Engine::Registration<NormalLevelScrollViewItem> normalRegistration;
const Engine::Registration<TravelLevelScrollViewItem> travelRegistration;

// The publisher hears which place was tapped. The home packs go round their places; each travel pack has its own.
void TracePackClick(int levelID) {
    using enum PellanArt::TraceEvent;
    constexpr std::array HOME_PLACES{click_park, click_street, click_ruin, click_cafe, click_habour};
    constexpr std::array TRAVEL_PLACES{click_edypt, click_russia, click_german, click_scotland};
    constexpr int FIRST_TRAVEL_ID = 101;

    // Home ids count from 1 and wrap round the five places: id 1 gives index 0, click_park, and id
    // 7 gives 6 % 5 = 1, click_street. Travel id 103 gives index 2, click_german; an id above 104
    // has no place and is not traced.
    if (levelID < FIRST_TRAVEL_ID)
        Vendor::TraceEvent(HOME_PLACES.at((levelID - 1) % HOME_PLACES.size()));
    else if (levelID - FIRST_TRAVEL_ID < std::ssize(TRAVEL_PLACES))
        Vendor::TraceEvent(TRAVEL_PLACES.at(levelID - FIRST_TRAVEL_ID));
}

} // namespace

void LevelScrollViewItemBase::DeclareFields(Engine::Fields& fields) {
    ScrollViewItemBase::DeclareFields(fields);
    fields.Add("btn", btn);
    fields.Add("texLevel", texLevel);
    fields.Add("stateLock", stateLock);
    fields.Add("lblUnlockLevelName", lblUnlockLevelName);
    fields.Add("stateUnlock", stateUnlock);
    fields.Add("sprNew", sprNew);
    fields.Add("lblLevelName", lblLevelName);
    fields.Add("lblStageCount", lblStageCount);
    fields.Add("stageGauge", stageGauge);
    fields.Add("levelCats", levelCats);
}

void LevelScrollViewItemBase::OnCreated() {
    btn->onClick = [this] { OnClick_BTN(); };
}

void LevelScrollViewItemBase::OnActivated() {
    // The card listens only while it is active. OnDeactivated names the same object and handler,
    // so the two calls must change together.
    EventBus::Subscribe(this, &LevelScrollViewItemBase::OnGameEvent);
}

void LevelScrollViewItemBase::OnDeactivated() {
    EventBus::Unsubscribe(this, &LevelScrollViewItemBase::OnGameEvent);
}

void LevelScrollViewItemBase::OnGameEvent(GameEventType type, const EventParam& param) {
    // The type is tested first, so the parameter is read as an int only for the event that carries
    // a pack id.
    if (type == GameEventType::OnUnlockLevel && param.As<int>() == Pack().ID)
        SetState();
}

void LevelScrollViewItemBase::SetData(Record record) {
    // The base must take the record before anything else here, since Pack() reads from the stored
    // record.
    ScrollViewItemBase::SetData(std::move(record));
    LevelPacks::ShowPicture(*texLevel, Pack().ID);
    LevelPacks::ShowTitle(*lblUnlockLevelName, Pack().ID);
    SetState();
}

void LevelScrollViewItemBase::SetState() {
    const int levelID = Pack().ID;
    const bool locked = GameManager::instance->IsLevelLocked(levelID);
    stateLock->SetActive(locked);
    stateUnlock->SetActive(!locked);
    sprNew->SetActive(!locked && LevelPacks::IsNew(levelID));
    // For a locked pack the rest is left untouched; when the pack opens, the event handler calls
    // this again and fills it in.
    if (locked)
        return;
    const LevelPacks::Progress progress = LevelPacks::GetProgress(levelID);
    LevelPacks::ShowTitle(*lblLevelName, levelID);
    lblStageCount->SetText(progress.Text());
    // The casts keep the fraction: 3 of 12 stages gives 0.25, where whole-number division would
    // give 0.
    stageGauge->SetValue(static_cast<float>(progress.cleared) / static_cast<float>(progress.total));
    levelCats->Set(levelID);
}

void LevelScrollViewItemBase::OnClick_BTN() {
    const int levelID = Pack().ID;
    TracePackClick(levelID);
    // The test reads the lock that the card is showing, as SetState last set it, so a tap always
    // matches what the player sees.
    if (!stateLock->IsActive()) {
        LevelPacks::GoTo(levelID);
        return;
    }
    const Action& updateList = RealData<Data>().updateList;
    // The popup pointer can be null, and then the tap does nothing more.
    if (auto* info = GameManager::instance->OpenPopup<PanelLockLevelInfo>(PopupType::lockLevelInfo, updateList))
        info->Set(levelID);
}

void NormalLevelScrollViewItem::DeclareFields(Engine::Fields& fields) {
    LevelScrollViewItemBase::DeclareFields(fields);
    fields.Add("lblUnlockPawAmt", lblUnlockPawAmt);
}

void NormalLevelScrollViewItem::SetData(Record record) {
    LevelScrollViewItemBase::SetData(std::move(record));
    // UnlockValue is a number of stars here, while the travel card reads the same field as a price
    // in coins.
    lblUnlockPawAmt->SetText(std::to_string(Pack().UnlockValue));
}

void TravelLevelScrollViewItem::DeclareFields(Engine::Fields& fields) {
    LevelScrollViewItemBase::DeclareFields(fields);
    // BuyMark declares no fields of its own, so the parts of both marks are listed here under
    // separate keys.
    fields.Add("buyMarkOn", buyMarkOn.root);
    fields.Add("lblPriceOn", buyMarkOn.lblPrice);
    fields.Add("buyMarkOff", buyMarkOff.root);
    fields.Add("lblPriceOff", buyMarkOff.lblPrice);
    fields.Add("lockCatImage", lockCatImage);
}

void TravelLevelScrollViewItem::SetData(Record record) {
    LevelScrollViewItemBase::SetData(std::move(record));
    const int price = Pack().UnlockValue;
    // Having exactly the price is enough: 300 coins against a price of 300 shows buyMarkOn. The
    // choice is made when the record is set, and SetState does not revisit it.
    const bool affordable = UserStorage::Coin >= price;
    buyMarkOn.Set(affordable, price);
    buyMarkOff.Set(!affordable, price);

    const std::vector<int> cats = Pack().GetCats();
    lockCatImage->Show(!cats.empty());
    // The cat with the highest id stands for the pack, so ids 4, 9 and 7 show cat 9. The maximum
    // of an empty range is undefined, hence the test.
    if (!cats.empty())
        lockCatImage->Set(std::ranges::max(cats));
}

void TravelLevelScrollViewItem::BuyMark::Set(bool shown, int price) const {
    root->SetActive(shown);
    Tarnex::NumericExtension::ShowNumber(*lblPrice, price);
}
