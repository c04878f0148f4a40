#include "desktop/System.h"

#include "desktop/Identity.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>

namespace Desktop::System {
namespace {

std::string_view Environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::string XdgFolder(const char* variable, std::string_view defaultUnderHome) {
    if (const std::string_view base = Environment(variable); base.starts_with('/'))
        return fmt::format("{}/{}", base, FOLDER_NAME);
    if (const std::string_view home = Environment("HOME"); !home.empty())
        return fmt::format("{}/{}/{}", home, defaultUnderHome, FOLDER_NAME);
    throw Engine::Error("HOME is not set; name a folder for the saved game with --save-dir");
}

bool IsOnPath(std::string_view program) {
    return std::ranges::any_of(Engine::Words(Environment("PATH"), ':'), [program](std::string_view folder) {
        return access(fmt::format("{}/{}", folder, program).c_str(), X_OK) == 0;
    });
}

} // namespace

std::string DataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string CacheFolder() {
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

std::string HostName() {
    std::array<char, HOST_NAME_MAX + 1> name{};
    gethostname(name.data(), HOST_NAME_MAX);
    return name.data();
}

bool HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING))
            return true;
    }
    return false;
}

bool Launch(const std::string& url) {
    // SDL starts xdg-open without waiting for it, and so reports success even when it is not installed.
    return IsOnPath("xdg-open") && SDL_OpenURL(url.c_str()) == 0;
}

std::string FileUrl(const std::string& path) {
    return "file://" + Engine::EscapeForUrl(std::filesystem::absolute(path).string(), "/");
}

void SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace Desktop::System
