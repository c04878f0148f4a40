/*
 * Checks device identifiers, locale, store links, installed packages and stack trace parsing
 * without a real device. A TestPhone stands in for the platform, and bridge objects with canned
 * answers stand in for the Android activity. Both are installed globally, as are the preferences,
 * so the fixture resets the preferences and the phone before each test, and a test that needs an
 * activity sets its own.
 */
#include "foundation/device/DeviceUtil.h"

#include "engine/core/Preferences.h"
#include "engine/host/Phone.h"

#include <gmock/gmock.h>

namespace {

namespace Bridge = Engine::Bridge;

// Answers from its own fields and records the last address opened. The identifier is delivered
// before RequestAdvertisingId returns; with none set, the callback is not called and the result is
// false.
struct TestPhone : Engine::Phone {
    bool RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) override {
        if (advertisingId)
            answer(*advertisingId);
        return advertisingId.has_value();
    }
    void OpenUrl(const std::string& url) override { opened = url; }

    std::optional<AdvertisingId> advertisingId;
    std::string opened;
};

class Device : public testing::Test {
protected:
    Device() {
        Engine::Preferences::DeleteAll();
        // The phone member is declared further down but is already made here, because members are
        // initialised before the constructor's body runs.
        Engine::Phone::Install(phone);
    }

    // Works because the answer arrives during the call: the callback writes to a local variable,
    // which is gone once this returns.
    static std::string AskForAdvertisingId() {
        std::string answer;
        DeviceUtil::RequestAdvertisingIdentifier([&](const std::string& id) { answer = id; });
        return answer;
    }

    // Makes an object with a single method that returns the given value whatever its arguments.
    // The value may be another such object, so nested calls build a chain like activity, context,
    // package name.
    static Bridge::ObjectPtr Answering(const std::string& method, Bridge::Value answer) {
        auto object = std::make_shared<Bridge::Object>();
        object->methods[method] = [answer](const Bridge::Arguments&) { return answer; };
        return object;
    }

    std::shared_ptr<TestPhone> phone = std::make_shared<TestPhone>();
};

TEST_F(Device, TheInstallIdIsMadeOnceForEachInstallation) {
    const std::string id = DeviceUtil::GetUniqueIdentifier();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Engine::Preferences::GetString("_TX_"), id);
    EXPECT_EQ(DeviceUtil::GetUniqueIdentifier(), id);
    // Clearing the preferences acts as a new installation: the stored id is gone and another is
    // made.
    Engine::Preferences::DeleteAll();
    EXPECT_NE(DeviceUtil::GetUniqueIdentifier(), id);
}

TEST_F(Device, TheAdvertisingIdIsAskedForOnceAndOnlyUsedWithTrackingOn) {
    // A known install id makes the fallback recognisable when the advertising id is refused or
    // missing.
    Engine::Preferences::SetString("_TX_", "install");
    const struct {
        std::optional<TestPhone::AdvertisingId> answer;
        std::string_view expected;
    } cases[] = {{{{"ad", true, ""}}, "ad"}, {{{"ad", false, ""}}, "install"}, {std::nullopt, "install"}};
    for (const auto& [answer, expected] : cases) {
        // Without this the first case's stored answer would be returned in the later ones.
        Engine::Preferences::DeleteKey("_ADID_");
        phone->advertisingId = answer;
        EXPECT_EQ(AskForAdvertisingId(), expected);
        // The phone would now give another id with tracking on, so an unchanged result shows that
        // the first outcome was kept, even where it was the fallback.
        phone->advertisingId = {"later", true, ""};
        EXPECT_EQ(AskForAdvertisingId(), expected);
    }
}

TEST_F(Device, TheLocaleIsChinaWhichNeedsNoAdConsent) {
    EXPECT_TRUE(DeviceUtil::IsChina());
    EXPECT_FALSE(DeviceUtil::IsGDPRCountry());
    EXPECT_EQ(DeviceUtil::GetLanguageCode(), "zh-cn");
}

TEST_F(Device, TheStorePageIsTheGamesOwnUnlessAnotherIsNamed) {
    Bridge::SetCurrentActivity(Answering("getApplicationContext", Answering("getPackageName", "our.game")));
    DeviceUtil::OpenMarketForReview();
    EXPECT_EQ(phone->opened, "market://details?id=our.game");
    DeviceUtil::OpenMarket("a&b");
    // The ampersand is escaped, since a bare one would end the id and begin another parameter.
    EXPECT_EQ(phone->opened, "market://details?id=a%26b");
}

TEST_F(Device, APackageIsInstalledWhenItCanBeLaunched) {
    const auto isInstalled = [](const std::string& method, Bridge::Value intent) {
        Bridge::SetCurrentActivity(Answering("getPackageManager", Answering(method, std::move(intent))));
        return DeviceUtil::IsInstalled("other.game");
    };
    // An intent object means installed; a null one, or a package manager without the expected
    // method, means not installed.
    EXPECT_TRUE(isInstalled("getLaunchIntentForPackage", std::make_shared<Bridge::Object>()));
    EXPECT_FALSE(isInstalled("getLaunchIntentForPackage", Bridge::ObjectPtr()));
    EXPECT_FALSE(isInstalled("somethingElse", {}));
}

TEST(StackTrace, IsReadTheWayItsFirstLineIsWritten) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Game.Board.Move (int) in /src/Board.cpp:12\nnoise\nCat.Sit() in /<filename unknown>:7",
         "<Board.cpp, L12> Game.Board:: Move\n<Cat, L0> Cat:: Sit\n"},
        {"Cat.Sit()\nBoard.Move() in /src/Board.cpp:12", "<Cat, L0> Cat:: Sit\n<Board, L0> Board:: Move\n"},
        {"noise\nCat.Sit()", ""},
    };
    for (const auto& [trace, expected] : cases)
        EXPECT_EQ(DeviceUtil::ParseStackTraceToString(trace), expected);
}

} // namespace
