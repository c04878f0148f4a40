/*
 * Checks the way from the logo to the title, the pages that the texts link to, and the log that is
 * kept of errors. The first launch is watched page by page until consent is given, and a second on
 * the same folder must reach the title without asking. The last test writes errors itself and
 * reads back what was kept.
 */
#include "engine/core/Resources.h"
#include "engine/ui/Localization.h"
#include "platform/ads/AdsManager.h"
#include "shell/startup/G.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(StartUp, TheFirstLaunchAsksForConsentAndTheSecondDoesNot) {
    const TemporaryFolder save;
    const GameOptions options{.driver = {.folder = save.Path()}, .launch = false};
    EarlierLaunch([&] {
        GameDriver game({}, options);
        // Each wait adds to those before it, so the looks fall at 0.1, 2.7, 3.0, 5.5, 5.8 and 65.8
        // seconds. The pages change between close pairs of looks, and the last wait shows that the
        // agreement stays until it is answered.
        const struct {
            double afterSeconds;
            std::string_view shown;
        } timeline[] = {{0.1, "Logo"},   {2.6, "Logo"},      {0.3, "Health"},
                        {2.5, "Health"}, {0.3, "Agreement"}, {60, "Agreement"}};
        for (const auto& moment : timeline) {
            game.Wait(moment.afterSeconds);
            for (const std::string_view page : {"Logo", "Health", "Agreement"})
                EXPECT_EQ(game.IsShown(page), page == moment.shown) << page << " during " << moment.shown;
        }
        game.Tap("Agreement/BtnPrivacy");
        EXPECT_THAT(game.Phone().links, ElementsAre("Pages/privacy.zh-cn.html"));
        // Reading the privacy page is not yet a consent.
        EXPECT_FALSE(AdsManager::instance().GetGDPRConsent());

        // Where no consent is required, this button too goes on with a yes.
        game.Tap("XX/BtnNo");
        game.WaitForScreen(SceneType::title);
        EXPECT_THAT(game.LoggedErrors(), IsEmpty());
    });

    GameDriver game({}, options);
    game.WaitForScreen(SceneType::title);
    EXPECT_TRUE(AdsManager::instance().GetGDPRConsent());
}

TEST(StartUp, EveryLanguageLinksToPagesThatExist) {
    GameDriver game;
    for (const auto& language : Engine::Localization::Languages()) {
        Engine::Localization::SetLanguage(language);
        for (const char* key : {"@g.privacypolicy.url", "QJ_UI_0168", "QJ_UI_0169"})
            EXPECT_TRUE(Engine::Resources::Exists(Engine::Localization::Get(key))) << key << " in " << language;
    }
}

TEST(StartUp, TheLogHookKeepsTheLastTenStaleTouchesOnceEach) {
    GameDriver game;
    // Eleven touches are logged, 0 to 10, so number 0 is pushed out. The repeated 5 and the
    // unrelated error must leave the list as it was. The line break in the check tells touch 1
    // from touch 10.
    for (int touch = 0; touch <= 10; ++touch)
        Engine::Log::Error(fmt::format("Stale touch {}", touch));
    Engine::Log::Error("Stale touch 5");
    Engine::Log::Error("Something else");
    const std::vector<std::string> logs = G::Logs();
    ASSERT_EQ(logs.size(), 10u);
    EXPECT_THAT(logs.front(), testing::HasSubstr("Stale touch 1\n"));
    EXPECT_THAT(logs.back(), testing::HasSubstr("Stale touch 10\n"));
}

} // namespace
