/*
 * Asks Android, by method name through the bridge, about the package and its clipboard, and opens
 * store pages. Most questions follow a chain from the activity to the package manager or
 * application context and on to the value wanted. Ask checks the answers it fetches, so a missing
 * object stops the chain with an Error before the next call uses it. IsInstalled turns such errors
 * into false.
 */
#include "foundation/device/DeviceUtil.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/host/Phone.h"
#include "foundation/settings/BuildSettings.h"

namespace Tarnex::DeviceUtil {
namespace {

using Engine::Bridge::ObjectPtr;

// The answer of a call that must give a T.
template <class T>
T Ask(const ObjectPtr& object, std::string_view method, const Engine::Bridge::Arguments& arguments = {}) {
    const Engine::Bridge::Value answer = object->Call(method, arguments);
    const T* value = std::get_if<T>(&answer);
    const ObjectPtr* reference = std::get_if<ObjectPtr>(&answer);
    // Refuses an answer of another type than T, and also an object answer that is null. For a T
    // such as std::string, `reference` is null and only the first test counts.
    if (!value || (reference && !*reference))
        throw Engine::Error("The phone gave no usable answer to {}", method);
    return *value;
}

ObjectPtr OrCurrent(ObjectPtr activity) {
    return activity ? std::move(activity) : GetCurrentActivity();
}

} // namespace

ObjectPtr GetCurrentActivity() {
    return Engine::Bridge::CurrentActivity();
}

ObjectPtr GetPackageManager(ObjectPtr activity) {
    return Ask<ObjectPtr>(OrCurrent(std::move(activity)), "getPackageManager");
}

ObjectPtr GetApplicationContext(ObjectPtr activity) {
    return Ask<ObjectPtr>(OrCurrent(std::move(activity)), "getApplicationContext");
}

std::string GetPackageName(ObjectPtr activity) {
    return Ask<std::string>(GetApplicationContext(std::move(activity)), "getPackageName");
}

std::string GetApplicationID() {
    return GetPackageName();
}

std::string GetApplicationName() {
    const ObjectPtr packages = GetPackageManager();
    // The 0 is Android's flags argument and asks for no extra details.
    const auto info = Ask<ObjectPtr>(packages, "getApplicationInfo", {GetPackageName(), 0});
    return Ask<std::string>(packages, "getApplicationLabel", {info});
}

std::string GetApplicationVersion() {
    const auto info = Ask<ObjectPtr>(GetPackageManager(), "getPackageInfo", {GetPackageName(), 0});
    // The version is a field, not a method, so Ask does not apply. std::get throws
    // std::bad_variant_access if the field holds no string.
    return std::get<std::string>(info->Field("versionName"));
}

void SetClipboard(std::string content) {
    const ObjectPtr activity = GetCurrentActivity();
    // runOnUiThread may run this after SetClipboard has returned, so it owns the text and holds
    // the activity.
    const Action copy = [activity, content = std::move(content)] {
        const auto clipboard = Ask<ObjectPtr>(activity, "getSystemService", {"clipboard"});
        // newPlainText is a static Java method, so it is called on the class instead of an object.
        const auto clip = Ask<ObjectPtr>(Engine::Bridge::GetClass("android.content.ClipData"), "newPlainText",
                                         {"simple text", content});
        clipboard->Call("setPrimaryClip", {clip});
    };
    activity->Call("runOnUiThread", {copy});
}

bool IsInstalled(const std::string& bundleID) {
    try {
        // Android answers null for an unknown package, which Ask turns into the exception caught
        // below. A package without a launchable activity also gives null and counts as not
        // installed.
        Ask<ObjectPtr>(GetPackageManager(), "getLaunchIntentForPackage", {bundleID});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string GetMarketURL(std::string_view bundleID) {
    // Only the id is escaped; the prefix goes in as configured and must already be valid in a URL.
    return BuildSettings::instance().marketUrlPrefix + Engine::EscapeForUrl(bundleID);
}

std::string GetMarketReviewURL(std::string_view bundleID) {
    return GetMarketURL(bundleID);
}

void OpenMarket(std::string_view bundleID) {
    Engine::Phone::Current().OpenUrl(GetMarketURL(bundleID));
}

void OpenMarket() {
    OpenMarket(GetApplicationID());
}

void OpenMarketForReview(std::string_view appId) {
    // Both branches become a string_view, and the temporary id lives until OpenUrl has returned.
    Engine::Phone::Current().OpenUrl(GetMarketReviewURL(appId.empty() ? GetApplicationID() : appId));
}

} // namespace Tarnex::DeviceUtil
