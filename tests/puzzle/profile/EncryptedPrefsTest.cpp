/*
 * Checks the saved values that carry a check record, and the text form of arrays. A value lies in
 * the plain preferences under its own key, with its check beside it under the key plus a suffix; a
 * reader gives the default when the two disagree. Arrays are encoded to text and stored as
 * strings, so they pass through the same check.
 */
#include "puzzle/profile/EncryptedPrefs.h"

#include "foundation/crypto/ConvertUtil.h"
#include "foundation/device/DeviceUtil.h"
#include "tests/puzzle/DataTest.h"

namespace Preferences = Engine::Preferences;
using namespace EncryptedPrefs;
using TamperEvidence = DataTest;
using StoredArrays = DataTest;

// A change here, to the format or to the integrity text, would void every player's save.
TEST_F(TamperEvidence, TheCheckRecordKeepsItsForm) {
    SetInt("Coin", 1);
    DeleteAll();
    SetInt("Coin", 5);
    EXPECT_EQ(Preferences::GetInt("Coin"), 5);
    // The check is a hash of the key, the type name, a fixed text, the device's identifier and the
    // value, joined by underscores. Changing any part makes existing records read as defaults.
    EXPECT_EQ(Preferences::GetString("Coin_dbl_tx"),
              ConvertUtil::MD5("Coin_int_w7Hq2KzRm4Tb9XcVe6LyPd3NsA_" + DeviceUtil::GetUniqueIdentifier() + "_5"));
}

TEST_F(TamperEvidence, AnEditedValueReadsAsTheDefault) {
    SetInt("int", 5);
    SetFloat("float", 0.1f);
    SetString("text", "cat");
    SetBool("flag", false);
    EXPECT_EQ(std::tuple(GetInt("int"), GetFloat("float"), GetString("text"), GetBool("flag", true)),
              std::tuple(5, 0.1f, "cat", false));

    // These writes go round the check, so the old check records no longer match the new values.
    Preferences::SetInt("int", 500);
    Preferences::SetFloat("float", 0.2f);
    Preferences::SetString("text", "dog");
    // Losing the check alone is enough: the value itself is still there, but the key counts as
    // absent.
    Preferences::DeleteKey("flag_dbl_tx");
    EXPECT_EQ(std::tuple(GetInt("int", -1), GetFloat("float", -1), GetString("text", "?"), GetBool("flag", true)),
              std::tuple(-1, -1.0f, "?", true));
    EXPECT_FALSE(HasKey("flag"));
}

TEST_F(StoredArrays, KeepTheirBytes) {
    const std::vector<bool> flags = {true, false, false, false, false, false, false, true, true};
    SetIntArray("ints", {1, -1});
    SetIntArray("none", {});
    SetFloatArray("floats", {1.0f});
    SetBoolArray("flags", flags);
    // Texts are joined without separators after the first bar, so a bar inside a text and an empty
    // text both come back intact.
    SetStringArray("texts", {"a|", "", "猫😺"});

    EXPECT_EQ(GetString("ints"), "AQEAAAD/////");
    EXPECT_EQ(GetString("none"), "AQ==");
    EXPECT_EQ(GetString("floats"), "AAAAgD8=");
    EXPECT_EQ(GetString("flags"), "AgkAAACBAQ==");
    EXPECT_EQ(GetString("texts"), "AwIAAw==|a|猫😺");

    EXPECT_THAT(GetIntArray("ints", 7, 3), ElementsAre(1, -1));
    // The default fills in for a missing key alone; an array stored as empty stays empty.
    EXPECT_THAT(GetIntArray("none", 7, 3), IsEmpty());
    EXPECT_THAT(GetIntArray("absent", 7, 3), ElementsAre(7, 7, 7));
    EXPECT_THAT(GetFloatArray("floats"), ElementsAre(1.0f));
    EXPECT_EQ(GetBoolArray("flags"), flags);
    EXPECT_THAT(GetStringArray("texts"), ElementsAre("a|", "", "猫😺"));
}

TEST_F(StoredArrays, ReadAsEmptyWhenCorrupt) {
    for (const char* record : {"", "AQE=", "not base64!", "AwU=|abc"}) {
        // SetString writes a matching check, so it is the array decoder that has to turn these
        // records down.
        SetString("array", record);
        EXPECT_THAT(GetIntArray("array"), IsEmpty()) << record;
        EXPECT_THAT(GetBoolArray("array"), IsEmpty()) << record;
        EXPECT_THAT(GetStringArray("array"), IsEmpty()) << record;
    }
}

TEST_F(StoredArrays, RefuseATextTooLongForItsLengthByte) {
    const std::string longest(255, 'x');
    SetStringArray("texts", {longest});
    // A length of 255 is the most that one byte holds. The refused write must leave the earlier
    // array in place, as the next line checks.
    EXPECT_THROW(SetStringArray("texts", {longest + "x"}), Engine::Error);
    EXPECT_THAT(GetStringArray("texts"), ElementsAre(longest));
}
