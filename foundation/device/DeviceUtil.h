#pragma once

#include "engine/host/Bridge.h"

#include <optional>

// Facts about the device and this installation, and the way to the store.
namespace Tarnex::DeviceUtil {

// The install id: 32 hexadecimal digits, made and stored on first use. Every check record of the player's saved
// values is bound to it.
std::string GetUniqueIdentifier();

// Calls back at once or when the platform answers. The install id stands in where there is no advertising id.
void RequestAdvertisingIdentifier(std::function<void(const std::string&)> callback);
// Empty until a request has been answered.
std::string GetAdvertisingIdentifier();

// The locale of this build is fixed: China, in simplified Chinese, with no time zone.
void CheckLocale();
std::string GetCountryCode(bool recheck = false);
std::string GetLanguageCode(bool recheck = false);
std::string GetTimeZoneId(bool recheck = false);
std::string GetCurrencyCode(bool recheck = false);
void SetCurrencyCode(std::string code);
// Whether the country needs the player's consent to ads.
bool IsGDPRCountry();
bool IsChina();

bool CanUseInternet();
std::string GetDeviceType();

// These ask the phone's side of the bridge, and pass on its errors. Without an activity they take the current one.
Engine::Bridge::ObjectPtr GetCurrentActivity();
Engine::Bridge::ObjectPtr GetPackageManager(Engine::Bridge::ObjectPtr activity = nullptr);
Engine::Bridge::ObjectPtr GetApplicationContext(Engine::Bridge::ObjectPtr activity = nullptr);
std::string GetPackageName(Engine::Bridge::ObjectPtr activity = nullptr);
std::string GetApplicationID();
std::string GetApplicationName();
std::string GetApplicationVersion();
void SetClipboard(std::string content);
// False also when the question fails.
bool IsInstalled(const std::string& bundleID);

std::string GetMarketURL(std::string_view bundleID);
std::string GetMarketReviewURL(std::string_view bundleID);
void OpenMarket(std::string_view bundleID);
// The game's own page.
void OpenMarket();
// An empty id is the game's own.
void OpenMarketForReview(std::string_view appId = "");

// Patterns for one line of a stack trace. Their groups are the class, the method, and then the file and the line.
inline constexpr std::string_view FrameRegexWithoutFileInfo = R"(([^\s]+)\.([^\s\.]+)\s?\(.*\))";
inline constexpr std::string_view FrameRegexWithFileInfo = R"(([^\s]+)\.([^\s\.]+)\s?\(.*\) .*[/|\\](.+):(\d+))";

// "class", "method", "file" and "line". An unknown file reads as the class, at line 0.
using StackFrame = std::map<std::string, std::string>;
std::optional<StackFrame> ParseFrameString(std::string_view regex, const std::string& frame);
// The first line decides the pattern for all; lines that do not fit it are left out.
std::vector<StackFrame> ParseStackTrace(std::string_view stackTrace);
std::string ParseStackTraceToString(std::string_view stackTrace);

} // namespace Tarnex::DeviceUtil

namespace DeviceUtil = Tarnex::DeviceUtil;
