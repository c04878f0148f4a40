/*
 * Identifies the installation and answers questions about locale, network and platform. The
 * install id and the advertising id live in Preferences: each is obtained once and read back from
 * there afterwards. The locale lives in this file's variables, which CheckLocale fills when a
 * getter finds its value empty or is told to recheck. The currency stands apart and comes only
 * from SetCurrencyCode.
 */
#include "foundation/device/DeviceUtil.h"

#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/host/Phone.h"
#include "foundation/crypto/ConvertUtil.h"
#include "foundation/crypto/Crypto.h"

#include <fmt/core.h>

#include <algorithm>

namespace Tarnex::DeviceUtil {
namespace {

using Engine::Phone;
namespace Preferences = Engine::Preferences;

constexpr std::string_view KEY_INSTALL_ID = "_TX_";
constexpr std::string_view KEY_ADVERTISING_ID = "_ADID_";

// IsGDPRCountry splits this at spaces and compares whole words. The space at the end of a literal
// matters: without it "FI" and "FK" would join into "FIFK".
constexpr std::string_view GDPR_COUNTRY_CODES =
    "AD AI AL AN AO AT AW AZ BA BE BF BG BI BJ BL BM BQ BW CD CF CG CH CI CM CV CW CY CZ DE DJ DK DZ EE ER ES ET FI "
    "FK FO FR GA GB GE GF GG GH GI GL GM GN GP GR GS GW GY HR HT HU IE IM IO IS IT JE KE KM KY LI LR LS LT LU LV MA "
    "MC MD ME MF MG MK ML MQ MR MS MT MU MW MZ NA NC NE NG NL NO PF PL PM PN PT RE RO RS RW SB SC SE SH SI SJ SK SL "
    "SM SN SO SR ST SX SZ TC TD TF TG TL TN TZ UG VA VG WF YT ZM ZR ZW";

std::string countryCode;
std::string languageCode;
std::string timeZoneId;
std::string currencyCode;

// Takes the field by reference so that it returns what CheckLocale has just written. The time zone
// stays empty, so asking for it runs CheckLocale every time.
std::string Checked(const std::string& localeField, bool recheck) {
    if (recheck || localeField.empty())
        CheckLocale();
    return localeField;
}

std::string NewGuid() {
    // 32 digits, cut as 8-4-4-4-12. All 128 bits are random; none is set aside to mark a GUID
    // version.
    const std::string hex = Crypto::ToHex(Crypto::RandomBytes(16));
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

std::string NewInstallId() {
    std::string noise;
    for (int i = 0; i < 16; ++i)
        noise += fmt::format("{:02X}", Engine::Random::Range(0, 255));
    // Hashing brings parts of varying length to 32 digits. The random parts make each call's
    // result new, so a lost id cannot be worked out again from the device.
    return ConvertUtil::MD5(noise + NewGuid() + Phone::Current().DeviceModel() + Phone::Current().DeviceName());
}

} // namespace

std::string GetUniqueIdentifier() {
    if (!Preferences::HasKey(KEY_INSTALL_ID))
        Preferences::SetString(KEY_INSTALL_ID, NewInstallId());
    return Preferences::GetString(KEY_INSTALL_ID);
}

void RequestAdvertisingIdentifier(std::function<void(const std::string&)> callback) {
    // Once an id is stored the platform is not asked again, even if the tracking setting has
    // changed since.
    if (Preferences::HasKey(KEY_ADVERTISING_ID)) {
        Engine::Call(callback, GetAdvertisingIdentifier());
        return;
    }
    // The callback is captured by value because the answer may come after this function has
    // returned.
    const auto onAnswer = [callback](const Phone::AdvertisingId& answer) {
        const std::string id = answer.trackingEnabled ? answer.id : GetUniqueIdentifier();
        // Stored before the callback runs, so GetAdvertisingIdentifier already gives the id inside
        // it.
        Preferences::SetString(KEY_ADVERTISING_ID, id);
        Engine::Call(callback, id);
    };
    // When the request is not taken up, a default answer goes through the same path, so the id is
    // still stored and the callback still runs.
    if (!Phone::Current().RequestAdvertisingId(onAnswer))
        onAnswer({});
}

std::string GetAdvertisingIdentifier() {
    return Preferences::GetString(KEY_ADVERTISING_ID);
}

void CheckLocale() {
    countryCode = "CN";
    languageCode = "zh-cn";
    timeZoneId.clear();
}

std::string GetCountryCode(bool recheck) {
    return Checked(countryCode, recheck);
}

std::string GetLanguageCode(bool recheck) {
    return Checked(languageCode, recheck);
}

std::string GetTimeZoneId(bool recheck) {
    return Checked(timeZoneId, recheck);
}

std::string GetCurrencyCode(bool /*recheck*/) {
    // Nothing is detected here, so `recheck` has no effect and the code is empty until one is set.
    return currencyCode;
}

void SetCurrencyCode(std::string code) {
    currencyCode = std::move(code);
}

bool IsGDPRCountry() {
    // With CheckLocale's "CN", which is not in the list, the count is 0 and the answer false.
    return std::ranges::count(Engine::Words(GDPR_COUNTRY_CODES, ' '), GetCountryCode()) > 0;
}

bool IsChina() {
    const std::string country = GetCountryCode();
    return country == "CN" || country == "CHN";
}

bool CanUseInternet() {
    return Phone::Current().IsNetworkReachable();
}

std::string GetDeviceType() {
    using enum Phone::Platform;
    static const std::map<Phone::Platform, std::string> CODES = {
        {Editor, "0"},        {IPhone, "1"},   {Android, "2"}, {Windows, "4"}, {MacOS, "6"}, {Linux, "8"},
        {PlayStation4, "11"}, {XboxOne, "12"}, {Switch, "13"}, {WebGL, "14"},  {TvOS, "15"}, {WindowsStore, "16"},
    };
    const auto code = CODES.find(Phone::Current().GetPlatform());
    // Platforms absent from the table share "99".
    return code != CODES.end() ? code->second : "99";
}

} // namespace Tarnex::DeviceUtil
