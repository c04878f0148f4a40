// Reads the flags, puts the desktop under the engine and starts the game at its splash scene.

#include "desktop/DesktopPhone.h"
#include "desktop/Identity.h"
#include "desktop/System.h"
#include "desktop/Window.h"
#include "engine/core/Random.h"
#include "engine/host/Application.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <random>

namespace {

namespace Application = Engine::Application;

void Play(const std::string& saveFolder, std::optional<Desktop::WindowSize> size) {
    if (saveFolder.empty())
        Application::SetFolders(Desktop::System::DataFolder(), Desktop::System::CacheFolder());
    else
        Application::SetFolders(saveFolder, saveFolder + "/cache");
    Engine::Random::Seed(static_cast<std::int32_t>(std::random_device()()));
    Desktop::DesktopPhone::InstallAll();

    Application::Start("Splash");
    Desktop::Window window(size);
    window.Run();
    Application::Stop();
}

} // namespace

int main(int argc, char** argv) {
    std::string saveFolder;
    std::string size;
    CLI::App flags("Whisker Way: slide the blocks aside and let the cat out.", "whiskerway");
    flags.add_option("--save-dir", saveFolder, "Keep the saved game here, not in ~/.local/share/whiskerway")
        ->type_name("DIR");
    flags.add_option("--size", size, "The window's size in pixels; by default it fits the display")->type_name("WxH");
    flags.set_version_flag("--version", fmt::format("{} {}", Desktop::APPLICATION_NAME, Application::Version()));

    try {
        flags.parse(argc, argv);
        Play(saveFolder, size.empty() ? std::nullopt : std::optional(Desktop::WindowSize::Parse(size)));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return flags.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "whiskerway: {}\n", error.what());
        // The game stopped in mid-frame: none of its destructors may run, and that frame must not be saved.
        std::quick_exit(EXIT_FAILURE);
    }
}
