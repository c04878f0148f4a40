/*
 * Buys, claims and collects in the shop, the membership popups and the bank, and checks what
 * UserStorage holds afterwards. The phone's store is scripted: it can refuse a purchase or not be
 * ready at all. Most payments go through Collect, which returns only when the reward popup has
 * come and the paying popup is ready again, so purchases can follow one another. The tests of time
 * set the clock or a closing date and let the game run past it.
 */
#include "economy/bank/BankOpener.h"
#include "economy/membership/MembershipButton.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/framework/GlobalData.h"
#include "shell/framework/PopupControl.h"
#include "shell/manager/GameManager.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

namespace {

Save Player() {
    return Save().AtStage(1, 12);
}

// Taps a button of `popup` that pays, and waits until the reward has been shown.
void Collect(GameDriver& game, PopupType popup, const std::string& button) {
    // The popup's name is also the first part of its buttons' paths, so one argument serves for
    // both the tap and the waiting.
    game.TapWhenReady(fmt::format("{}/{}", NameOf(popup), button));
    game.WaitForPopup(PopupType::hintStageReward);
    game.WaitForPopup(popup);
}

TEST(Shop, EveryItemGrantsItsGoods) {
    GameDriver game(Player());
    game.Popups().ForceOpen(PopupType::shop);

    int hints = 0;
    for (int cell = 0; const int amount : {20, 44, 110, 240, 500, 1300}) {
        Collect(game, PopupType::shop, fmt::format("Hint{}", ++cell));
        // Adds to the expected total while comparing, so the amounts build up as 20, 64, 174, 414,
        // 914 and 2214. A wrong grant shows at its own cell.
        EXPECT_EQ(UserStorage::Hint.Get(), hints += amount);
    }
    Collect(game, PopupType::shop, "Video/OnHint");
    // The video adds a single hint to the 2214 bought.
    EXPECT_EQ(game.Text("shop/CurHint"), "2,215");

    game.Tap("shop/CoinTab");
    int coins = 0;
    for (int cell = 0; const int amount : {300, 660, 1650, 3600, 7500, 19500}) {
        Collect(game, PopupType::shop, fmt::format("Coin{}", ++cell));
        EXPECT_EQ(UserStorage::Coin.Get(), coins += amount);
    }
    Collect(game, PopupType::shop, "Video/OnCoin");
    // The six packs come to 33,210 coins and the video adds 15.
    EXPECT_EQ(game.Text("shop/CurCoin"), "33,225");

    game.Tap("shop/BtnNoAds");
    game.WaitForPopup(PopupType::noAdsPurchaseConfirm);
    // Buying off the ads must not make the player a member, and the button goes since there is
    // nothing left to buy.
    EXPECT_TRUE(UserStorage::NoAds);
    EXPECT_FALSE(UserStorage::IsMembership);
    EXPECT_FALSE(game.IsShown("shop/BtnNoAds"));
}

TEST(Shop, AStoreThatRefusesOrIsNotReadyGrantsNothing) {
    GameDriver game(Player());
    game.Popups().ForceOpen(PopupType::shop);
    game.Phone().purchasesSucceed = false;
    game.TapWhenReady("shop/Hint1");
    EXPECT_EQ(game.TopPopup(), PopupType::shop);

    game.Phone().storeReady = false;
    game.Tap("shop/Hint1");
    game.WaitForPopup(PopupType::notice);
    // The refused purchase did reach the store and is the one counted. The second tap, with the
    // store not ready, ends in a notice and never gets that far.
    EXPECT_EQ(game.Phone().purchases.size(), 1u);
    EXPECT_EQ(UserStorage::Hint.Get(), 0);
}

// The desktop's store writes its prices in the player's language.
TEST(Shop, ItsPricesAndThePlansFollowASwitchOfLanguage) {
    GameDriver game(Player());
    game.Popups().ForceOpen(PopupType::shop);
    // Opened over the shop, so that the prices in both popups are on show when the language
    // changes.
    MembershipButton::OpenSubscription({});
    game.WaitForPopup(PopupType::subscription);
    const char* prices[] = {"shop/Hint1/Take/Label", "shop/NoAdsPrice", "subscription/Monthly/Take/Label"};
    const struct {
        const char* language;
        const char* free;
        // Within a sentence, Russian writes it in lower case.
        const char* freeInSentence;
    } cases[] = {{"en", "Free", "Free"}, {"ru", "Бесплатно", "бесплатно"}};
    for (const auto& row : cases) {
        // Assigning the setting is the whole switch: the labels are read right after it, with no
        // tap and no step.
        UserStorage::Language = row.language;
        for (const char* price : prices)
            EXPECT_EQ(game.Text(price), row.free) << price;
        EXPECT_THAT(game.Text("subscription/Guide"), testing::HasSubstr(row.freeInSentence));
    }
}

void ClaimMemberReward(GameDriver& game) {
    game.TapWhenReady("subscriptionReward/BtnReward");
    game.TapWhenReady("playerReward/BtnOK");
    // Waits for the popup to close, because the reward counts as paid only then.
    game.WaitUntil([&] { return !game.IsOpen(PopupType::subscriptionReward); }, "the member reward to be paid");
}

TEST(Membership, APlanBringsOneRewardADay) {
    const TemporaryFolder save;
    // The clock starts two minutes before midnight, and the next launch starts twenty seconds
    // before the same midnight, so both fall on one day.
    GameOptions options{.driver = {.folder = save.Path(), .clock = {2025, 3, 12, 23, 58, 0}}, .trustedTime = true};
    EarlierLaunch([&] {
        GameDriver game(Player().With([] { UserStorage::FirstAttendance = false; }), options);
        MembershipButton::OpenSubscription({});
        game.TapWhenReady("subscription/Monthly");
        ClaimMemberReward(game);
        EXPECT_FALSE(game.IsOpen(PopupType::subscription));
        EXPECT_TRUE(UserStorage::NoAds);
        EXPECT_TRUE(UserStorage::HasCat(28));
    });

    options.driver.clock = {2025, 3, 12, 23, 59, 40};
    GameDriver game({}, options);
    MembershipButton::OpenSubscription({});
    game.WaitForPopup(PopupType::subscriptionReward);
    // Today's reward was taken in the earlier launch, so the button is dead at first. The claim
    // that follows waits until midnight has passed and it comes alive.
    EXPECT_FALSE(game.CanTap("subscriptionReward/BtnReward"));
    ClaimMemberReward(game);
    // Cat 28 came with the first claim and 29 with the second. The absence of 30, like the totals
    // below over both claims, shows that there were exactly two.
    EXPECT_TRUE(UserStorage::HasCat(29));
    EXPECT_FALSE(UserStorage::HasCat(30));
    EXPECT_EQ(UserStorage::Hint.Get(), 20);
    EXPECT_EQ(UserStorage::Coin.Get(), 400);
}

TEST(Membership, TheGuideWritesTheDesktopsPriceAsAWordWithinItsSentence) {
    GameDriver game(Player().InLanguage("ru"));
    MembershipButton::OpenSubscription({});
    game.WaitForPopup(PopupType::subscription);
    // The price stands in lower case inside the sentence but with a capital on the button, where
    // it stands alone.
    EXPECT_TRUE(game.Text("subscription/Guide").starts_with("Цена недели в клубе: бесплатно\n"))
        << game.Text("subscription/Guide");
    EXPECT_EQ(game.Text("subscription/Weekly/Take/Label"), "Бесплатно");
}

TEST(Bank, OpensAtTheFirstPerfectClearThenEveryThirdAndPaysWhenFull) {
    GameDriver game(Player());
    BankOpener& opener = game.Get("GameManager").Get<BankOpener>();
    GlobalData::CurLevelID = 1;
    GlobalData::CurPuzzleID = 12;

    std::vector<int> openedAt;
    for (int perfects = 1; perfects <= 10; ++perfects) {
        UserStorage::TotalPerfect += 1;
        // A merely wonderful clear must not open the bank. If it did, extra numbers would turn up
        // in the list of openings.
        opener.Open(Tarnex::GameClearResult::wonderful, {});
        opener.Open(Tarnex::GameClearResult::perfect, {});
        if (game.IsOpen(PopupType::bank)) {
            openedAt.push_back(perfects);
            game.Settle();
            // The next opening comes while the popup is still flying away.
            game.Back();
        }
    }
    // The bank opens when the count of perfect clears is one more than a multiple of three, and
    // the tenth both opens it and fills it.
    EXPECT_EQ(openedAt, (std::vector{1, 4, 7, 10}));
    EXPECT_TRUE(UserStorage::BankRewardToReceive);

    Collect(game, PopupType::bank, "BtnReward");
    Collect(game, PopupType::bank, "BtnVideo/OnCoin");
    // What the button and the video paid together. Collecting also empties the count and clears
    // the flag that a reward is waiting.
    EXPECT_EQ(UserStorage::Coin.Get(), 300);
    EXPECT_EQ(UserStorage::PerfectNumInTime.Get(), 0);
    EXPECT_FALSE(UserStorage::BankRewardToReceive);
    game.Tap("bank/BtnClose");
    game.WaitUntilHidden("bank");
}

TEST(Bank, AWindowThatRunsOutEmptiesIt) {
    GameDriver game(Player().InLanguage("en").With([] {
        UserStorage::PerfectNumInTime = 6;
        UserStorage::BankCloseDate = "03/12/2025 10:00:30";
    }));
    game.Manager().OpenPopup(PopupType::bank);
    EXPECT_EQ(game.Text("bank/Count"), "(6 / 10)");
    // Runs just past the closing date set above, so the window ends while the popup is open.
    game.Wait(31);
    EXPECT_EQ(game.Text("bank/Count"), "(0 / 10)");
    // A new window of seven days has begun, of which less than a minute has passed.
    EXPECT_TRUE(game.Text("bank/Remaining").starts_with("6d 23:59:"));
}

} // namespace
