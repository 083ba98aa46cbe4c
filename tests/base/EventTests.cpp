/*
 * Exercises events and reactive properties by recording which handlers run and in what order.
 * Handlers add, dispose, destroy and raise again while a raise is still going on.
 */
#include <gtest/gtest.h>

#include "base/Event.h"
#include "base/Reactive.h"

namespace {

struct Listener : Lifetime {
    std::string heard;
    void OnValue(int value) { heard += std::to_string(value); }
    void OnAnything() { heard += "!"; }
};

TEST(Event, RaisesOverASnapshotAndMayBeRaisedFromInside) {
    Event<int> event;
    Listener listener;
    // The outer raise goes over two handlers. This one adds OnAnything and raises 2, which writes
    // "2!"; the outer raise then writes "1" and does not call the newcomer.
    event.Add(listener, [&](int value) {
        if (value != 1) return;
        event.Add(&listener, &Listener::OnAnything);
        event.Raise(2);
    });
    event.Add(&listener, &Listener::OnValue);
    event.Raise(1);
    EXPECT_EQ(listener.heard, "2!1");
}

TEST(Event, NeverCallsAHandlerWhoseOwnerWentDuringTheRaise) {
    auto event = std::make_unique<Event<>>();
    auto owner = std::make_unique<Lifetime>();
    Subscription later;
    const Subscription first = event->Subscribe([&] {
        // The event is destroyed by its own running handler, so Raise must not touch it after this
        // handler returns.
        owner.reset();
        later.Dispose();
        event.reset();
    });
    event->Add(*owner, [] { FAIL(); });
    later = event->Subscribe([] { FAIL(); });
    event->Raise();
}

TEST(Event, RemovesOneSubscriptionByMethodAndSurvivesAThrowingHandler) {
    Event<int> event;
    Listener listener;
    event.Remove(&listener, &Listener::OnValue);
    event.Add(listener, [] { throw std::runtime_error("expected"); });
    event.Add(&listener, &Listener::OnValue);
    event.Add(&listener, &Listener::OnAnything);
    event.Add(&listener, &Listener::OnValue);
    // Of the two OnValue subscriptions the later one goes: removing the first would give "!7".
    event.Remove(&listener, &Listener::OnValue);
    event.Raise(7);
    EXPECT_EQ(listener.heard, "7!");
}

TEST(ReactiveProperty, EmitsOnSubscriptionThenOnChange) {
    ReactiveProperty<int> property(3);
    std::vector<int> seen;
    const auto subscription = property.Subscribe([&](int value) { seen.push_back(value); });
    // Setting the value already held emits nothing.
    property.SetValue(3);
    property.SetValue(4);
    EXPECT_EQ(seen, (std::vector{3, 4}));
}

}  // namespace
