#pragma once

#include "foundation/singleton/SingletonMB.h"

#include <string>

namespace Tarnex {

// Signs the player in to the phone's game services, and shows their leaderboard and achievements. It remembers how the
// last sign-in went, so that a player who declined or signed out is not asked again at every start.
class SocialControl final : public SingletonMB<SocialControl> {
public:
    // May be empty. It is never called when the phone never answers.
    using Answer = std::function<void(bool success)>;

    static constexpr std::string_view SOCIAL_ACCESSED = "_SOCIAL_ACCESSED";
    static constexpr std::string_view SOCIAL_LOGGED_IN = "_SOCIAL_LOGGED_IN";
    static constexpr std::string_view SOCIAL_FIRST_LOGIN = "_SOCIAL_FIRST_LOGIN";

    static bool isFirstAccess();
    static bool isLogInSuccessed();
    bool canUse() const { return isInitialized && isLoggedIn; }

    // Signs in on a fresh install, after a sign-in that succeeded, or when forced to.
    void Check(Answer callback, bool forceRetry);
    // One caller waits at a time: a second one before the phone's answer takes the place of the first.
    void Login(Answer callback);
    // Only stops later start-ups from signing in. This run stays signed in, and `callback` is told so.
    void Logout(Answer callback);

    // These sign in first when they have to.
    void ShowLeaderboard(Answer callback = {});
    void ShowAchievements(Answer callback = {});

    // These answer false while signed out, and for an empty id.
    void SetScore(const std::string& id, int score, Answer callback);
    void SetAchievement(const std::string& id, float current, Answer callback);

private:
    void OnCreated() override;

    void _Login(Answer callback);
    void _OnAuthenticate(bool success);
    void ShowWhenSignedIn(Action show, Answer callback);

    Answer onLoginCallback;
    bool isInitialized = false;
    bool isLoggedIn = false;
};

} // namespace Tarnex

using Tarnex::SocialControl;
