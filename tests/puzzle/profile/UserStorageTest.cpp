/*
 * Checks the player's profile: single stored values with their side effects, and the record of
 * cats and items kept as one JSON text. Profile tests mostly write a value and look at the events,
 * dates or settings that follow from it. Collection tests change the record, then read the saved
 * text or call Init again to see what survives a reload. Both names stand for the same fixture, so
 * each test starts from cleared preferences.
 */
#include "engine/sound/Sound.h"
#include "engine/ui/Localization.h"
#include "tests/puzzle/DataTest.h"

using Profile = DataTest;
using Collection = DataTest;

TEST_F(Profile, AnnouncesChangesAndSomeWrites) {
    const struct {
        const Stored<int>& stored;
        std::vector<std::string> onChange;
        std::vector<std::string> onRepeat = {};
    } cases[] = {
        {UserStorage::Hint, {"ChangeHintCount"}},
        {UserStorage::Coin, {"ChangeCoinCount"}},
        {UserStorage::TotalStar, {"GetStars 7"}},
        {UserStorage::OpenLevel, {"OnUnlockLevel 8"}},
        {UserStorage::TotalPerfect, {"ChangePerfectNumInTime", "GetPerfect 7"}},
        {UserStorage::CurLevelID, {"ChangeCurLevelID 7"}, {"ChangeCurLevelID 7"}},
        {UserStorage::CurPlayer, {}},
    };
    for (const auto& [stored, onChange, onRepeat] : cases) {
        stored = 7;
        EXPECT_EQ(events.Take(), onChange);
        // Writing the same value again shows which events depend on a change and which on the
        // write alone.
        stored = 7;
        EXPECT_EQ(events.Take(), onRepeat);
        EXPECT_EQ(stored.Get(), 7) << stored.Key();
    }
}

TEST_F(Profile, OnlyARiseInPerfectsCountsTowardsTheBankAndOnlyOnce) {
    UserStorage::TotalPerfect = 5;
    UserStorage::TotalPerfect = 4;
    // The rise to 5 counts as one, not as five, and the fall to 4 takes nothing back.
    EXPECT_EQ(UserStorage::PerfectNumInTime.Get(), 1);
}

TEST_F(Profile, ANewDayRenewsItsOffers) {
    UserStorage::AdCountForCoin = 0;
    UserStorage::AttendanceReward = true;
    UserStorage::AttendanceAdReward = true;
    // Writing false comes first and must leave the spent offers as they are; writing true renews
    // them.
    for (const bool newDay : {false, true}) {
        UserStorage::DailyPuzzleOpen = newDay;
        UserStorage::Attendance = newDay;
        EXPECT_EQ(UserStorage::AdCountForCoin.Get(), newDay ? 5 : 0);
        EXPECT_EQ(UserStorage::AttendanceReward.Get(), !newDay);
        EXPECT_EQ(UserStorage::AttendanceAdReward.Get(), !newDay);
    }
}

TEST_F(Profile, DatesFollowTheClockUntilTheyAreStored) {
    // Nothing is stored yet, so the date is worked out as seven days from now. The reset stores
    // that result, and it then stays put when the clock moves on.
    EXPECT_EQ(UserStorage::BankCloseDate.Get(), "03/16/2024 22:00:00");
    UserStorage::ResetBankCloseDate();
    EXPECT_EQ(UserStorage::NextSubsRewardDate.Get(), "03/09/2024");
    SetDeviceClock({2024, 3, 10});
    EXPECT_EQ(UserStorage::NextSubsRewardDate.Get(), "03/10/2024");
    EXPECT_EQ(UserStorage::BankCloseDate.Get(), "03/16/2024 22:00:00");
}

TEST_F(Profile, CountsTheSecondsSinceTheLastAd) {
    const std::pair<const char*, int> cases[] = {
        {"", -1}, {"yesterday", -1}, {"03-09-2024 09:59:18 PM", 42}, {"03-09-2024 09:30:00 下午", 1800}};
    for (const auto& [text, seconds] : cases) {
        UserStorage::AdWatchTime = text;
        EXPECT_EQ(UserStorage::PassedSecAfterWatchAD(), seconds) << text;
    }
    // The text is put into the standard form when written, so the marker does not come back as it
    // was given.
    EXPECT_EQ(UserStorage::AdWatchTime.Get(), "03-09-2024 09:30:00 PM");
}

TEST_F(Profile, SettingsTakeEffectAtOnce) {
    EXPECT_TRUE(UserStorage::IsChinaLanguage());
    // Reading the default language does not store it.
    EXPECT_FALSE(UserStorage::HasKey("Language"));
    // An unknown language falls back to English, both in the profile and in the texts on screen.
    UserStorage::Language = "xx";
    EXPECT_EQ(UserStorage::Language.Get(), "en");
    EXPECT_EQ(Engine::Localization::Language(), "en");

    UserStorage::Bgm = false;
    EXPECT_EQ(Engine::Sound::Volume(Engine::Sound::Category::BGM), 0);
    EXPECT_EQ(Engine::Sound::Volume(Engine::Sound::Category::SFX), 1);
}

TEST_F(Profile, TheAwardQueueHoldsEachCatOnceInOrder) {
    // The second 4 is dropped because that cat is still waiting, and its first place in the queue
    // is kept.
    for (const int id : {4, 2, 4})
        UserStorage::PushPlayerQueue(id);
    EXPECT_EQ(UserStorage::PopPlayerQueue(), 4);
    EXPECT_EQ(UserStorage::PopPlayerQueue(), 2);
    EXPECT_THROW(UserStorage::PopPlayerQueue(), Engine::Error);
}

TEST_F(Profile, TheDecorationGuideShowsFromANewCoinLevelUntilCoinsFall) {
    LoadGameData();
    // The fall from 250 to 240 hides the guide. At 260 the coins have risen, but to no new level,
    // so it stays hidden until 320.
    const std::pair<int, bool> steps[] = {{99, false},  {100, true},  {250, true},
                                          {240, false}, {260, false}, {320, true}};
    for (const auto& [coins, visible] : steps) {
        UserStorage::Coin = coins;
        EXPECT_EQ(UserStorage::DecoGuideVisible.Get(), visible) << coins;
    }
    UserStorage::AllItem = true;
    UserStorage::Coin = 700;
    EXPECT_FALSE(UserStorage::DecoGuideVisible) << "there is nothing left to buy";
}

TEST_F(Collection, KeepsItsSavedForm) {
    UserStorage::Init();
    UserStorage::SetStickers(3, {{47, {0.1f, -2, 0}}});
    UserStorage::SetCatItems(3, {27});
    // Stickers and cat items change the record in memory without saving it; the later calls write
    // it out whole, with these changes included.
    EXPECT_FALSE(UserStorage::HasKey("UserData"));
    UserStorage::AddItem(26);
    // Adding an item again still announces it, but the saved list holds it once.
    UserStorage::AddItem(26);
    UserStorage::AddCatFriendShip(3, 2);
    EXPECT_THAT(events.Take(), ElementsAre("OnAddItem 26", "OnAddItem 26", "OnChangeFriendShip 3"));

    const std::string saved =
        R"({"catDatas":[{"id":3,"friendShip":2,"level":1,"cushionID":-1,"feel":0,"has":false,"isRunAway":false,)"
        R"("items":[27],"stickers":[{"id":47,"localPos":{"x":0.1,"y":-2.0,"z":0.0}}]}],)"
        R"("itemIds":[26],"clearCount":0,"catIdShowedProfile":-1})";
    EXPECT_EQ(UserStorage::GetString("UserData"), saved);
    // Reading and writing again must give the same text to the last character, including field
    // order and the form of numbers.
    EXPECT_EQ(UserData::FromJson(saved).ToJson(), saved);
}

TEST_F(Collection, StartsEmptyFromATextThatIsNoRecord) {
    // The last text holds one good cat and one bad one. The whole record is dropped, not just the
    // bad entry.
    for (const char* text : {"{", "[1]", R"({"catDatas":7})", R"({"catDatas":[{"id":1,"has":true},{"id":"x"}]})"}) {
        UserStorage::SetString("UserData", text);
        UserStorage::Init();
        EXPECT_THAT(UserStorage::GetMyCatIDs(), IsEmpty()) << text;
    }
}

TEST_F(Collection, ACatJoinsWalksAwayAndComesBack) {
    UserStorage::Init();
    // Asking about a cat that has not joined gives defaults instead of an error.
    EXPECT_EQ(UserStorage::GetCatLevel(5), 1);
    EXPECT_EQ(UserStorage::GetCatCushion(5), 26);
    EXPECT_FALSE(UserStorage::DidCatAppearance(5));

    UserStorage::ClearedNumAfterGettingCat = 4;
    UserStorage::SetCatAppearance(9);
    UserStorage::AddMyCat(5);
    UserStorage::AddMyCat(2);
    UserStorage::SetRunAway(5, true);
    // Loads the record again, so the checks below hold for what was saved and not just for what
    // was in memory.
    UserStorage::Init();
    EXPECT_TRUE(UserStorage::NewCatExist);
    EXPECT_EQ(UserStorage::ClearedNumAfterGettingCat.Get(), 0);
    // Cats are listed in the order they joined. One that has run away still belongs to the player
    // and is left out by the last list alone.
    EXPECT_THAT(UserStorage::GetMyCatIDs(), ElementsAre(5, 2));
    EXPECT_THAT(UserStorage::GetRunAwayCatsIDs(), ElementsAre(5));
    EXPECT_THAT(UserStorage::GetMyCatIDsExceptRunAway(), ElementsAre(2));

    UserStorage::NewCatExist = false;
    // A cat that is already held does not count as new when it is added again.
    UserStorage::AddMyCat(5);
    EXPECT_FALSE(UserStorage::NewCatExist);

    UserStorage::SetRunAway(5, false);
    UserStorage::AddCatFeel(5, 30);
    // The feeling is kept between 0 and 100: adding 30 ends at 100, and taking 130 from that gives
    // 0, not -30.
    EXPECT_EQ(UserStorage::GetCatFeel(5), 100);
    UserStorage::MinusCatFeel(5, 130);
    EXPECT_EQ(UserStorage::GetCatFeel(5), 0);
}
