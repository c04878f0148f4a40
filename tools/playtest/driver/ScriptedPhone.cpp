/*
 * Gives the engine its phone during a test: each override turns a script field into an answer or
 * writes down the request. Where there is both a record and an answer, the record is written
 * first, so a callback that looks at it finds its own request there. What the Android classes are
 * asked ends up in the same object.
 */
#include "tools/playtest/driver/ScriptedPhone.h"

#include "desktop/AndroidClasses.h"
#include "desktop/DesktopPhone.h"

// Both lambdas hold the shared pointer by value, so the phone lives at least as long as they do.
void ScriptedPhone::InstallWithAndroidClasses(const std::shared_ptr<ScriptedPhone>& phone) {
    Install(phone);
    Desktop::RegisterAndroidClasses({
        .setClipboard = [phone](const std::string& text) { phone->clipboard = text; },
        .startActivity = [phone](const Engine::Bridge::Object& intent) { phone->startedIntents.push_back(intent); },
    });
}

// False means that `answer` will not be called.
bool ScriptedPhone::RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) {
    if (!advertisingId)
        return false;
    Engine::Call(std::move(answer), *advertisingId);
    return true;
}

void ScriptedPhone::ShowShareSheet(const Share& share, ShareAnswer answer) {
    shares.push_back(share);
    Engine::Call(std::move(answer), "Shared", "playtest");
}

// A refusal stays a refusal however often it is asked.
void ScriptedPhone::RequestPermission(const std::string& name) {
    permissionRequests.push_back(name);
    if (permission == Permission::GrantedWhenAsked)
        permission = Permission::Granted;
}

void ScriptedPhone::SignIn(std::function<void(bool)> answer) {
    ++signInAttempts;
    // Set before the answer, so that IsSignedIn already agrees with it inside the callback. A
    // failed attempt also ends an earlier sign-in.
    signedIn = signInSucceeds;
    Engine::Call(std::move(answer), signedIn);
}

std::string ScriptedPhone::PriceOf(const std::string& product) const {
    // The desktop's own, so that pictures show what a player sees.
    return Desktop::DesktopPhone().PriceOf(product);
}

std::string ScriptedPhone::PriceInSentence(const std::string& product) const {
    return Desktop::DesktopPhone().PriceInSentence(product);
}

void ScriptedPhone::Purchase(const std::string& product, std::function<void(bool)> answer) {
    purchases.push_back(product);
    Engine::Call(std::move(answer), purchasesSucceed);
}
