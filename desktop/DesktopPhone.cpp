#include "desktop/DesktopPhone.h"

#include "desktop/AndroidClasses.h"
#include "desktop/Publisher.h"
#include "desktop/System.h"
#include "desktop/SystemCard.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Localization.h"

namespace Desktop {
namespace {

constexpr std::string_view NO_GAME_SERVICES = "desktop.game_services";

} // namespace

void DesktopPhone::InstallAll() {
    Install(std::make_shared<DesktopPhone>());
    Publisher::Install(std::make_shared<Publisher>());
    RegisterAndroidClasses({
        .setClipboard = System::SetClipboard,
        .startActivity = [](const Engine::Bridge::Object&) { SystemCard::ShowNotice("desktop.app_settings"); },
    });
}

std::string DesktopPhone::DeviceName() const {
    return System::HostName();
}

bool DesktopPhone::IsNetworkReachable() const {
    return System::HasNetwork();
}

void DesktopPhone::OpenUrl(const std::string& url) {
    if (url.starts_with("market:")) {
        SystemCard::ShowNotice("desktop.store");
    } else if (url.starts_with("https://") || url.starts_with("http://")) {
        Open(url, url);
    } else if (Engine::Resources::Exists(url)) {
        const std::string path = Engine::Resources::PathOf(url);
        Open(System::FileUrl(path), path);
    } else {
        Engine::Log::Error(fmt::format("the link '{}' is neither a web address nor one of the game's pages", url));
    }
}

void DesktopPhone::ShowShareSheet(const Share& share, ShareAnswer answer) {
    const bool opened = Open(System::FileUrl(share.file), share.file);
    Engine::Call(std::move(answer), opened ? "Shared" : "NotShared", opened ? "viewer" : "");
}

void DesktopPhone::SignIn(std::function<void(bool)> answer) {
    // The game's own attempt at start-up fails silently. But its leaderboard button signs in first and goes no further,
    // so an attempt that comes from a tap says why nothing follows.
    if (Engine::Input::PointerWentUp())
        SystemCard::ShowNotice(NO_GAME_SERVICES);
    Engine::Call(std::move(answer), false);
}

void DesktopPhone::ShowLeaderboard() {
    SystemCard::ShowNotice(NO_GAME_SERVICES);
}

void DesktopPhone::ShowAchievements() {
    SystemCard::ShowNotice(NO_GAME_SERVICES);
}

std::string DesktopPhone::PriceOf(const std::string&) const {
    return Engine::Localization::Get("desktop.free");
}

std::string DesktopPhone::PriceInSentence(const std::string&) const {
    return Engine::Localization::Get("desktop.free.in_sentence");
}

void DesktopPhone::Purchase(const std::string&, std::function<void(bool)> answer) {
    Engine::Call(std::move(answer), true);
}

bool DesktopPhone::Launch(const std::string& url) {
    return System::Launch(url);
}

bool DesktopPhone::Open(const std::string& url, const std::string& place) {
    const bool launched = Launch(url);
    if (!launched)
        SystemCard::ShowNotice("desktop.cannot_open", place);
    return launched;
}

} // namespace Desktop
