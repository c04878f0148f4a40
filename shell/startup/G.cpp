/*
 * Sets up frame pacing, analytics and log listeners once per process, points the shared font
 * references at the fonts of a language, and watches the error log. OnLogMessageReceived picks out
 * errors about stale touches, writes them to the log again with the scene's name, and reports
 * those that are not among the texts kept in logs. That list is shared between threads, so
 * Remember and Logs both take logsLock.
 */
#include "shell/startup/G.h"

#include "engine/draw/Screen.h"
#include "engine/host/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Font.h"
#include "foundation/settings/Constants.h"
#include "foundation/text/LogWrapper.h"
#include "platform/analytics/AnalyticControl.h"

#include <fmt/core.h>

#include <algorithm>
#include <mutex>

namespace G {
namespace {

namespace Log = Engine::Log;

constexpr int TARGET_FRAME_RATE = 60;
constexpr float TALL_ASPECT = 2.0f;
constexpr float TABLET_ASPECT = 1.34f;
constexpr std::size_t KEPT_LOGS = 10;

bool isInited = false;

std::mutex logsLock;
std::vector<std::string> logs;

float ScreenAspect() {
    // Cast before dividing, as whole numbers would lose the fraction. A screen of 1080 by 2220
    // gives about 2.06 and counts as tall; 1080 by 1920 gives about 1.78 and does not.
    return static_cast<float>(Engine::Screen::Height()) / static_cast<float>(Engine::Screen::Width());
}

std::string_view FontSuffix(std::string_view language) {
    // The codes are compared exactly, and one that is not listed, "zh-CN" included, ends up with
    // the latin font. The result may be a view of the argument, so it must not outlive it.
    if (language == "ko" || language == "ja" || language == "th")
        return language;
    if (language == "zh-cn" || language == "zh-tw" || language == "vi" || language == "ru")
        return "no";
    return "latin";
}

// False when the text is there already.
bool Remember(const std::string& text) {
    const std::scoped_lock lock(logsLock);
    if (std::ranges::find(logs, text) != logs.end())
        return false;
    logs.push_back(text);
    // The oldest text makes room for the eleventh. A repeat does not move its text up, so one that
    // has been pushed out counts as new when it comes again.
    if (logs.size() > KEPT_LOGS)
        logs.erase(logs.begin());
    return true;
}

} // namespace

void InitEngineSetting() {
    // Tests and sets the flag in one step; a second pass would add the log listeners again.
    if (std::exchange(isInited, true))
        return;
    Engine::Application::GetPacing().keepScreenAwake = false;
    InitEngineSetting_Mobile();
    InitEngineSetting_Mobile_Android();
    AnalyticControl::Init(Constants::ANALYTIC_OPTIONS());
    Log::AddListener(Log::Threads::Main, OnLogMessageReceived);
    Log::AddListener(Log::Threads::Any, OnLogMessageReceived);
}

void InitEngineSetting_Mobile() {
    Engine::Application::GetPacing().verticalSync = false;
    Engine::Application::GetPacing().targetFrameRate = TARGET_FRAME_RATE;
}

void InitEngineSetting_Mobile_Android() {
    isGalaxyS8 = ScreenAspect() > TALL_ASPECT;
}

void InitEngineSetting_Mobile_iOS() {
    isIphoneX = ScreenAspect() > TALL_ASPECT;
    isIpad = ScreenAspect() < TABLET_ASPECT;
}

void SetupFonts(std::string_view language) {
    LogWrapper::Log(language);
    for (const std::string_view role : {"Header", "Normal"}) {
        Engine::Font& local = Engine::Font::Get(fmt::format("Fonts/Local/Font_{}_{}", role, FontSuffix(language)));
        // For "th" the header reference is led to Fonts/Local/Font_Header_th. Labels can keep
        // using the FontRef name whatever the language.
        Engine::Font::Get(fmt::format("Fonts/FontRef_{}", role)).SetReplacement(local);
    }
}

void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, Log::Type type) {
    // The two lines written below come straight back here.
    thread_local bool isEchoing = false;
    // The flag belongs to the thread, so an error from another thread is still heard while this
    // one writes its echo.
    if (isEchoing || (type != Log::Type::Error && type != Log::Type::Exception))
        return;
    const std::string text = fmt::format("{}: {}\n{}", Log::NameOf(type), condition, stackTrace);
    if (text.find("Stale touch") == std::string::npos)
        return;

    // Both lines are errors and the second contains the searched words, so without the flag it
    // would call this function again without end.
    isEchoing = true;
    Log::Error(Engine::Scene::Name());
    Log::Error(text);
    isEchoing = false;

    // The echo above is written for every match; the list holds back just the report. Its lock is
    // released before analytics is called.
    if (Remember(text))
        AnalyticControl::RecordCustomException(Log::NameOf(type), condition, stackTrace);
}

std::vector<std::string> Logs() {
    const std::scoped_lock lock(logsLock);
    // Copied under the lock, so the caller can read the result while other threads go on logging.
    return logs;
}

} // namespace G
