/*
 * Checks that messages sent through the bridge wait for the next frame, and that failed lookups
 * name what was missing. Listener records what it hears and answers "ping" with a message of its
 * own, which makes sending during delivery part of the test.
 */
#include "engine/host/Bridge.h"

#include "engine/host/Application.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Answers "ping" by asking for another message.
struct Listener final : Component {
    void OnMessage(std::string_view method, std::string_view text) override {
        heard.push_back(fmt::format("{} {}", method, text));
        if (text == "ping")
            Bridge::SendMessage("Listener", "callback", "pong");
    }

    std::vector<std::string> heard;
};

using PhoneBridge = SceneTest;

TEST_F(PhoneBridge, AMessageArrivesInTheNextFrameAndNeverInsideTheCall) {
    const Listener& listener = SceneObject::Create("Listener").Add<Listener>();
    // A message for an object that does not exist is dropped and must not hold up those behind it.
    Bridge::SendMessage("Nobody", "callback", "lost");
    Bridge::SendMessage("Listener", "callback", "ping");
    Bridge::SendMessage("Listener", "other", "second");
    EXPECT_THAT(listener.heard, ElementsAre());

    Application::RunFrame(FRAME);
    // The answer was sent while this frame delivered its messages, so it waits one frame more.
    // Otherwise two objects answering each other could keep a frame from ending.
    EXPECT_THAT(listener.heard, ElementsAre("callback ping", "other second"));
    Application::RunFrame(FRAME);
    EXPECT_THAT(listener.heard, ElementsAre("callback ping", "other second", "callback pong"));
}

TEST_F(PhoneBridge, WhatThePhoneLacksIsNamedInTheError) {
    const Bridge::Object empty;
    // FindClass reports a missing class with null, while GetClass throws.
    EXPECT_EQ(Bridge::FindClass("a.Missing"), nullptr);
    EXPECT_THAT([] { Bridge::GetClass("a.Missing"); }, ThrowsMessage<Error>(HasSubstr("a.Missing")));
    EXPECT_THAT([&] { empty.Call("fly"); }, ThrowsMessage<Error>(HasSubstr("fly")));
    EXPECT_THAT([&] { empty.Field("wings"); }, ThrowsMessage<Error>(HasSubstr("wings")));
}

} // namespace
} // namespace Engine
