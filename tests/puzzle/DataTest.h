/*
 * Gives tests of saved data and tables a known start: the constructor fixes the time zone and the
 * clock, clears the preferences and points both application folders at a temporary one. Loading
 * the tables is a separate step, so a test of storage alone can leave it out.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/TableCat.h"
#include "puzzle/tables/TableCatComeBackReward.h"
#include "puzzle/tables/TableCatItem.h"
#include "puzzle/tables/TableLevelPack.h"
#include "tests/support/EventLog.h"
#include "tests/support/SceneTest.h"
#include "tools/playtest/driver/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

// A new player in Greenwich, on 2024-03-09 at 22:00 by the device's clock.
class DataTest : public SceneTest {
protected:
    DataTest() {
        setenv("TZ", "UTC0", 1);
        SetDeviceClock({2024, 3, 9, 22, 0, 0});
        Engine::Preferences::DeleteAll();
        Engine::Application::SetFolders(folder.Path(), folder.Path());
    }

    // Time stands still at the given moment, read as UTC, until the next call; a test moves it on
    // by calling again.
    static void SetDeviceClock(Engine::DateTime universal) {
        const Engine::Time::Instant instant(universal - Engine::DateTime::UnixEpoch());
        Engine::Time::ReplaceWallClock([instant] { return instant; });
    }

    // The game's own tables and then the profile, as at every start.
    static void LoadGameData() {
        TablePuzzle::instance().Init(TablePuzzle::FILE_NAME, false);
        TableLevelPack::instance().Init();
        TableStage::instance().Set();
        TableCat::instance().Init();
        TableCatComeBackReward::instance().Init();
        TableCatItem::instance().Init();
        UserStorage::Init();
    }

    // Matches a callable, not a result: wrap the call in a lambda, so that the matcher can run it
    // and catch the error.
    static auto FailsWith(const std::string& words) {
        return testing::ThrowsMessage<Engine::Error>(testing::HasSubstr(words));
    }

    TemporaryFolder folder;
    EventLog events;
};
