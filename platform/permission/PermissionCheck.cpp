/*
 * Runs a permission check as a routine spread over several frames: test, ask, wait for the dialog,
 * test again, then answer. The flag onCheck is held from the first step until just before the
 * answer, and turns away checks made meanwhile.
 */
#include "platform/permission/PermissionCheck.h"

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Bridge.h"
#include "engine/host/Phone.h"
#include "engine/scene/Fields.h"

namespace {

const Engine::Registration<PermissionCheck> registration;

// Long enough for the system's dialog to have taken the focus.
constexpr float DIALOG_SECONDS = 0.2f;
constexpr int FLAG_ACTIVITY_NEW_TASK = 0x10000000;

bool IsGranted(const std::string& permission) {
    const bool granted = Engine::Phone::Current().HasPermission(permission);
    Engine::Log::Info(fmt::format("{} granted: {}", permission, granted));
    return granted;
}

} // namespace

void PermissionCheck::Check(std::string permission, Answer callback) {
    // Here false means busy, not refused; the callback cannot tell the two apart.
    if (onCheck)
        Engine::Call(callback, false);
    else
        StartRoutine(DoCheck(std::move(permission), std::move(callback)));
}

// Takes its arguments by value because the routine goes on after Check has returned.
Engine::Routine PermissionCheck::DoCheck(std::string permission, Answer callback) {
    onCheck = true;
    bool granted = IsGranted(permission);
    co_await Engine::EndOfFrame;
    if (!granted) {
        Engine::Phone::Current().RequestPermission(permission);
        co_await Engine::Seconds(DIALOG_SECONDS);
        // The game lacks the focus while the dialog is open, so its return means the dialog is
        // gone.
        while (!Engine::Application::HasFocus())
            co_await Engine::NextFrame;
        granted = IsGranted(permission);
        // The answer does not wait for the settings page: a permission granted there is seen by
        // the next Check.
        if (!granted)
            OpenAppSetting();
    }
    // Cleared before the callback runs, so that the callback can start the next check.
    onCheck = false;
    Engine::Call(callback, granted);
}

void PermissionCheck::OpenAppSetting() {
    using namespace Engine::Bridge;
    const ObjectPtr activity = CurrentActivity();
    // Builds "package:" followed by the game's package name, which tells the settings which app's
    // page to open.
    const Value uri = GetClass("android.net.Uri")->Call("fromParts", {"package", activity->Call("getPackageName"), {}});
    const auto intent = std::get<ObjectPtr>(
        GetClass("android.content.Intent")->Call("new", {"android.settings.APPLICATION_DETAILS_SETTINGS", uri}));
    intent->Call("addCategory", {"android.intent.category.DEFAULT"});
    intent->Call("setFlags", {FLAG_ACTIVITY_NEW_TASK});
    activity->Call("startActivity", {intent});
}
