/*
 * Checks the event bus by the order in which listeners write their letters into one shared string.
 * Send clears that string, dispatches EVENT and returns what was heard, so an expected text such
 * as "bA" gives both who was called and in which order. Small letters come from handlers without
 * the parameter, capitals from those with it. Several tests put an action in a listener's then,
 * which changes the bus while a dispatch is under way.
 */
#include "foundation/events/EventBusSubscriber.h"
#include "tests/foundation/LogLines.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace {

using namespace Tarnex::EventBusSystem;

constexpr GameEventType EVENT = GameEventType::MoveReward;

std::string heard;

// Writes down its letter when it hears an event: small without the parameter, capital with it.
struct Listener : Engine::Component {
    virtual void OnGameEvent_NoParam(GameEventType) {
        // The letter goes in before the action runs, so whatever an inner dispatch adds comes
        // after it.
        heard += letter;
        Engine::Call(then);
    }
    void OnGameEvent(GameEventType, const EventParam& given) {
        heard += static_cast<char>(std::toupper(letter));
        // The copy lets a test read the parameter after the dispatch has ended.
        param = given;
    }

    void Subscribe() { EventBus::Subscribe(this, &Listener::OnGameEvent_NoParam); }
    void Unsubscribe() { EventBus::Unsubscribe(this, &Listener::OnGameEvent_NoParam); }

    char letter = '?';
    Action then;
    EventParam param;
};

// Has its own mark, so a call through the base method's pointer shows which body ran.
struct LoudListener : Listener {
    void OnGameEvent_NoParam(GameEventType) override { heard += '!'; }
};

class Events : public SceneTest {
protected:
    template <class T = Listener>
    static T& Make(char letter) {
        // Each listener gets a scene object of its own, so destroying or hiding one leaves the
        // others alone.
        T& listener = Engine::SceneObject::Create("Listener").Add<T>();
        listener.letter = letter;
        return listener;
    }

    static std::string Send(const EventParam& param = {}) {
        heard.clear();
        EventBus::Dispatch(EVENT, param);
        return heard;
    }

    void SubscribeAbc() {
        for (Listener* listener : {&a, &b, &c})
            listener->Subscribe();
    }

    Listener& a = Make('a');
    Listener& b = Make('b');
    Listener& c = Make('c');
    Listener& d = Make('d');
};

TEST_F(Events, AParameterReachesBothKindsOfHandlerThePlainOnesFirst) {
    EventBus::Subscribe(&a, &Listener::OnGameEvent);
    b.Subscribe();
    EXPECT_EQ(Send(), "b");
    EXPECT_EQ(Send(nullptr), "b");
    // A null parameter counts as none, but 0 is a real one. The listener b comes first although a
    // subscribed earlier, because plain handlers go before those with the parameter.
    EXPECT_EQ(Send(0), "bA");
}

TEST_F(Events, AParameterIsReadOnlyAsItsOwnType) {
    EventBus::Subscribe(&a, &Listener::OnGameEvent);
    Send("Hint");
    EXPECT_EQ(a.param.As<std::string>(), "Hint");
    Send(3);
    EXPECT_EQ(a.param.As<int>(), 3);
    // An int is not converted to float: asking for another type throws, and the message names
    // both.
    EXPECT_THAT([&] { a.param.As<float>(); },
                testing::ThrowsMessage<Engine::Error>("The event's parameter is int, not float"));
}

TEST_F(Events, ARepeaterKeepsItsSlotAndANewcomerTakesTheLastVacated) {
    SubscribeAbc();
    // Subscribing twice keeps the one entry. Then a leaves slot 0 and b slot 1, and the second
    // removal of b does nothing. The newcomer d takes slot 1, the last vacated, b takes slot 0,
    // and a goes to the end: b, d, c, a.
    a.Subscribe();
    EXPECT_EQ(Send(), "abc");
    a.Unsubscribe();
    b.Unsubscribe();
    b.Unsubscribe();
    d.Subscribe();
    b.Subscribe();
    a.Subscribe();
    EXPECT_EQ(Send(), "bdca");
}

TEST_F(Events, AnOverrideAndItsBaseMethodAreOneHandler) {
    auto& loud = Make<LoudListener>('e');
    loud.Subscribe();
    // Same object and same virtual method, so this adds no second entry, and one removal through
    // the base pointer is enough.
    EventBus::Subscribe(&loud, &LoudListener::OnGameEvent_NoParam);
    EXPECT_EQ(Send(), "!");
    loud.Unsubscribe();
    EXPECT_EQ(Send(), "");
}

TEST_F(Events, AHandlerCanRemoveOthersAtOnceAndAddThemForNextTime) {
    SubscribeAbc();
    // The removed b is skipped in the running dispatch. The new d takes b's place, ahead of c, yet
    // is first heard in the next one.
    a.then = [&] {
        b.Unsubscribe();
        d.Subscribe();
    };
    EXPECT_EQ(Send(), "ac");
    EXPECT_EQ(Send(), "adc");
}

TEST_F(Events, AnInnerDispatchFinishesFirst) {
    SubscribeAbc();
    b.then = [&] {
        // Leaving first keeps the inner dispatch from calling b again without end. The order is a,
        // b, then the inner a and c, then the outer c.
        b.Unsubscribe();
        EventBus::Dispatch(EVENT);
    };
    EXPECT_EQ(Send(), "abacc");
}

TEST_F(Events, ADestroyedComponentHearsNothing) {
    SubscribeAbc();
    a.then = [&] { b.Object().Destroy(); };
    EXPECT_EQ(Send(), "ac");
    // The action would reach for b again in the next dispatch, after its object was destroyed.
    a.then = nullptr;
    RunFrames();
    EXPECT_EQ(Send(), "ac");
}

TEST_F(Events, AFailureOrAClearEndsTheDispatch) {
    SubscribeAbc();
    EventBus::Subscribe(&d, &Listener::OnGameEvent);
    b.then = [] { throw Engine::Error("no"); };
    EXPECT_THROW(Send(1), Engine::Error);
    // The exception reaches the sender, and neither c nor the parameter handler of d is called.
    // Clearing the bus from a handler stops the round at the same point.
    EXPECT_EQ(heard, "ab");
    b.then = EventBus::Clear;
    EXPECT_EQ(Send(1), "ab");
}

TEST_F(Events, TagsAndEnumerationsAreSeparateChannels) {
    enum class Other { One };
    EventBus::Subscribe("side", {&a, &Listener::OnGameEvent_NoParam});
    // The plus turns the lambda into a plain function pointer, from which the enumeration type can
    // be deduced.
    EventBus::Subscribe(+[](Other) { heard += 'o'; });
    b.Subscribe();
    EXPECT_EQ(Send(), "b");
    // Dispatching directly leaves the string uncleared, so the letters of all three channels add
    // up to "bao".
    EventBus::Dispatch("side", EVENT, {});
    EventBus::Dispatch(Other::One);
    EXPECT_EQ(heard, "bao");
}

TEST_F(Events, OnlyAnEventThatNeverHadAHandlerIsWarnedOf) {
    const auto log = CollectLogLines();
    Send(7);
    EventBus::Subscribe(&a, &Listener::OnGameEvent);
    Send(8);
    // Both kinds of handler are counted apart: a has heard events with a parameter, but no plain
    // handler has existed yet, so this send is warned of. Once one has come and gone, the last
    // send stays quiet.
    Send();
    a.Subscribe();
    a.Unsubscribe();
    Send();
    const std::string start = "[TARNEX::EventBusInternal] OnValueChanged:: EventBus.Dispatch failed to send: ";
    EXPECT_THAT(*log, testing::ElementsAre(start + "(tag:default, action:MoveReward, param:7)",
                                           start + "(tag:default, action:MoveReward, param:)"));
}

TEST_F(Events, ABindingFollowsItsObjectAndReleasesTheOneBefore) {
    EventBusExtension::BindUntilDisable(a, {&b, &Listener::OnGameEvent_NoParam});
    // This binding replaces the one to b, because both last until a is disabled. The one to d
    // lasts until a is destroyed and so is kept beside it.
    EventBusExtension::BindUntilDisable(a, {&c, &Listener::OnGameEvent_NoParam});
    EventBusExtension::BindUntilDestroy(a, {&d, &Listener::OnGameEvent});
    EXPECT_EQ(Send(1), "cD");
    a.Hide();
    EXPECT_EQ(Send(1), "D");
    a.Show();
    EXPECT_EQ(Send(1), "cD");
    a.Object().Destroy();
    EXPECT_EQ(Send(1), "");
}

TEST_F(Events, UnsubscribingAfterTheBusHasGoneMakesNoNewOne) {
    a.Subscribe();
    EventBusInternal::instance().Object().Destroy();
    a.Unsubscribe();
    // Asked without instance(), so the check itself does not bring a bus into being.
    EXPECT_FALSE(EventBusInternal::IsExistInstance());
}

} // namespace
