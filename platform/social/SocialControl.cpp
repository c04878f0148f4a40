/*
 * Signs the player in through the phone and keeps two records: isLoggedIn for this run, and
 * SOCIAL_LOGGED_IN for the last outcome across launches. Check decides whether to try; Login then
 * goes through the advertising identifier and _Login to _OnAuthenticate, which updates both
 * records and answers the callback. The leaderboard and achievement screens sign in first when
 * needed, while scores and progress are turned down if canUse() says no.
 */
#include "platform/social/SocialControl.h"

#include "engine/core/Log.h"
#include "engine/host/Phone.h"
#include "foundation/device/DeviceUtil.h"
#include "puzzle/profile/EncryptedPrefs.h"

namespace Tarnex {

using Engine::Phone;

// SOCIAL_FIRST_LOGIN stops at this number, so it tells no answer, one answer, and more than one
// apart.
static constexpr int MOST_ANSWERS_COUNTED = 2;

void SocialControl::OnCreated() {
    isInitialized = true;
    isLoggedIn = Phone::Current().IsSignedIn();
}

bool SocialControl::isFirstAccess() {
    return EncryptedPrefs::GetInt(SOCIAL_ACCESSED) != 1;
}

bool SocialControl::isLogInSuccessed() {
    return EncryptedPrefs::GetInt(SOCIAL_LOGGED_IN) == 1;
}

void SocialControl::Check(Answer callback, bool forceRetry) {
    if (isFirstAccess()) {
        // Recorded before the outcome is known, so a first login that fails or is refused is not
        // repeated on its own.
        EncryptedPrefs::SetInt(SOCIAL_ACCESSED, 1);
    } else if (!isLogInSuccessed() && !forceRetry) {
        // After a failed login or a Logout, the player is not asked again unless forceRetry is
        // set.
        Engine::Call(std::move(callback), isLoggedIn);
        return;
    }
    Login(std::move(callback));
}

void SocialControl::Login(Answer callback) {
    if (isLoggedIn) {
        Engine::Call(std::move(callback), true);
        return;
    }
    // The identifier itself is not used; its arrival is what starts the sign-in.
    DeviceUtil::RequestAdvertisingIdentifier([callback](const std::string&) { instance()._Login(callback); });
}

void SocialControl::_Login(Answer callback) {
    onLoginCallback = std::move(callback);
    Phone::Current().SignIn([](bool success) { instance()._OnAuthenticate(success); });
}

void SocialControl::_OnAuthenticate(bool success) {
    // The phone's own state is recorded, not `success`; the callback gets true only when both
    // agree.
    isLoggedIn = Phone::Current().IsSignedIn();
    EncryptedPrefs::SetInt(SOCIAL_LOGGED_IN, isLoggedIn ? 1 : 0);
    if (const int answers = EncryptedPrefs::GetInt(SOCIAL_FIRST_LOGIN); answers < MOST_ANSWERS_COUNTED)
        EncryptedPrefs::SetInt(SOCIAL_FIRST_LOGIN, answers + 1);
    // Empties the slot before calling, so a callback that starts another login can store its own
    // without losing it.
    Engine::Call(std::exchange(onLoginCallback, nullptr), isLoggedIn && success);
}

void SocialControl::Logout(Answer callback) {
    // Clears just the stored record. isLoggedIn keeps its value, which is what the callback
    // receives.
    EncryptedPrefs::SetInt(SOCIAL_LOGGED_IN, 0);
    Engine::Call(std::move(callback), isLoggedIn);
}

void SocialControl::ShowLeaderboard(Answer callback) {
    ShowWhenSignedIn([] { Phone::Current().ShowLeaderboard(); }, std::move(callback));
}

void SocialControl::ShowAchievements(Answer callback) {
    ShowWhenSignedIn([] { Phone::Current().ShowAchievements(); }, std::move(callback));
}

void SocialControl::ShowWhenSignedIn(Action show, Answer callback) {
    // The screen opens before the callback is told. A failed login opens nothing but still answers
    // false.
    Login([show = std::move(show), callback = std::move(callback)](bool success) {
        if (success)
            show();
        Engine::Call(callback, success);
    });
}

void SocialControl::SetScore(const std::string& id, int score, Answer callback) {
    // An empty id is turned down before the phone is asked.
    if (!canUse() || id.empty()) {
        Engine::Call(std::move(callback), false);
        return;
    }
    try {
        Phone::Current().ReportScore(id, score, std::move(callback));
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

void SocialControl::SetAchievement(const std::string& id, float current, Answer callback) {
    if (canUse() && !id.empty())
        Phone::Current().ReportProgress(id, current, std::move(callback));
    else
        Engine::Call(std::move(callback), false);
}

} // namespace Tarnex
