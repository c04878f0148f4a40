/*
 * Checks that a delayed sound effect starts when its delay is over and can be stopped before that.
 * Time is moved on by hand in tenths of a second, and a listener notes each effect as it starts.
 */
#include "engine/sound/Sound.h"

#include "engine/core/Resources.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

void Advance(int tenthsOfASecond) {
    for (int i = 0; i < tenthsOfASecond; ++i) {
        Time::BeginFrame(0.1);
        Sound::Update();
    }
}

TEST(Sound, ADelayedEffectStartsOnTimeUnlessItIsStopped) {
    Resources::Provide("Sound/purr.ogg", "");
    Resources::Provide("Sound/hiss.ogg", "");
    std::vector<std::string> started;
    Sound::SetListener([&](const std::string& id) { started.push_back(id); });

    // The delay falls between two ticks, so rounding cannot matter: nothing is due at 0.4 seconds,
    // and purr starts at 0.5. Stopping hiss in between cancels the delayed one. The unknown name
    // is ignored without an error.
    Sound::Play("purr", 1, 0.45f);
    Sound::Play("hiss", 1, 0.45f);
    Sound::Play("hiss");
    Sound::Play("no such sound");
    Advance(4);
    EXPECT_THAT(started, ElementsAre("hiss"));

    Sound::Stop("hiss");
    Advance(1);
    EXPECT_THAT(started, ElementsAre("hiss", "purr"));
    // The listener refers to a local vector, so it must be removed before the test returns.
    Sound::SetListener(nullptr);
}

} // namespace
} // namespace Engine
