/*
 * Answers the functions of Constants from two sources: the BuildSettings singleton, and the
 * application's data folder. The first call that needs a setting also makes the singleton read its
 * file.
 */
#include "foundation/settings/Constants.h"

#include "engine/host/Application.h"
#include "foundation/settings/BuildSettings.h"

namespace Tarnex::Constants {

// Builds a new map on each call, so a caller may change its copy.
std::map<std::string, std::string> ANALYTIC_OPTIONS() {
    return {{"API_KEY", BuildSettings::instance().analyticsKey}};
}

// Refers to the singleton's own string and copies nothing; the same holds for the other functions
// that return a reference.
const std::string& ENC_SALT() {
    return BuildSettings::instance().encSalt;
}

const std::string& GOOD_URL_ANDROID() {
    return BuildSettings::instance().goodUrlAndroid;
}

const std::string& GOOD_URL_IOS() {
    return BuildSettings::instance().goodUrlIos;
}

const std::string& GOOD_URL_IOS_CHINA() {
    return BuildSettings::instance().goodUrlIosChina;
}

const std::string& REVIEW_URL_IOS() {
    return BuildSettings::instance().reviewUrlIos;
}

const std::string& REVIEW_URL_AOS() {
    return BuildSettings::instance().reviewUrlAndroid;
}

const std::string& LEADERBOARD_TOTAL_STAR() {
    return BuildSettings::instance().leaderboardTotalStar;
}

// Only joins text: it creates no folder, and the result has no slash at its end.
std::string RES_PATH() {
    return Engine::Application::DataFolder() + "/res";
}

std::string NOTICE_PATH() {
    return Engine::Application::DataFolder() + "/notice";
}

std::string STAGE_PATH() {
    return Engine::Application::DataFolder() + "/stage";
}

std::string MAP_PATH() {
    return Engine::Application::DataFolder() + "/map";
}

} // namespace Tarnex::Constants
