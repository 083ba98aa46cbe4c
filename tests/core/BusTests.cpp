/*
 * Checks how logic events, typed messages, the back key and timed ticks reach their subscribers.
 * Listeners append a letter to one shared string, so its text shows who was called and in what
 * order. Each listener is also a lifetime and can own its subscriptions.
 */
#include <gtest/gtest.h>

#include "core/events/Messages.h"
#include "game/App.h"
#include "platform/input/Input.h"
#include "support/BootedGame.h"

namespace Quorvane {
namespace {

struct Listener : Lifetime {
    Listener(char letter, std::string& heard) : letter(letter), heard(heard) {}
    void Hear() { heard += letter; }

    char letter;
    std::string& heard;
};

class Buses : public testing::Test, protected BootedGame {
protected:
    // Declared before the listeners, which keep a reference to it, so it outlives them.
    std::string heard;
    Listener a{'A', heard}, b{'B', heard}, c{'C', heard};
};

TEST_F(Buses, LogicHandlersRunNewestFirstUntilTheyLeave) {
    EventsManager& bus = App::EventsManager();
    for (Listener* listener : {&a, &b, &c}) bus.Subscribe(EventLogic::InMenu, listener, &Listener::Hear);
    bus.Raise(EventLogic::InMenu);
    bus.Raise(EventLogic::StartBattle);
    bus.UnSubscribe(EventLogic::InMenu, &b, &Listener::Hear);
    bus.Raise(EventLogic::InMenu);
    // The first raise gives "CBA", the other event reaches nobody, and once b has left the last
    // raise gives "CA".
    EXPECT_EQ(heard, "CBACA");
}

TEST_F(Buses, NumbersReadBackAsAnyNumberButOtherArgumentsOnlyAsThemselves) {
    const LogicArgs args(uint8_t{7}, 1.5f, WaterType::Lux);
    EXPECT_EQ(args.Get<int>(), 7);
    EXPECT_EQ(args.Get<float>(1), 1.5f);
    EXPECT_EQ(args.Get<WaterType>(2), WaterType::Lux);
    // An enum doesn't read back as a number, and index 3 lies past the three arguments.
    EXPECT_ANY_THROW(args.Get<int>(2));
    EXPECT_ANY_THROW(args.Get<int>(3));
}

TEST_F(Buses, MessagesGoNewestFirstAndOutliveASceneChange) {
    Messenger& bus = Messenger::Common();
    bus.Subscribe<QualityChanged>(&a, &Listener::Hear);
    Subscription newest =
        bus.Subscribe<QualityChanged>([&](const QualityChanged& message) { heard += ToText(message.quality); });
    App::SetGraphicsLevel(2);
    newest.Dispose();
    // Raised by hand to stand for a scene change; a's subscription must still be there for the
    // next message.
    engine.SceneUnloaded.Raise("Port");
    App::SetGraphicsLevel(0);
    bus.RaiseEvent<BayLoaded>();
    EXPECT_EQ(heard, "2AA");
}

TEST_F(Buses, TheBackKeyGoesToTheNewestWindowThatWantsIt) {
    const auto press = [&] {
        engine.Get<Input>().InjectKey(Key::Escape, true);
        engine.Get<Input>().InjectKey(Key::Escape, false);
        Play(0.1);
    };
    App::BackEvent().NotHandled.Add(&c, &Listener::Hear);
    for (Listener* window : {&a, &b}) {
        App::BackEvent().Back.Add(*window, [window](FlagEventArgs& press) {
            // One step both tests and claims the press: the first window to see it sets the flag,
            // and later ones find it set and stay out.
            if (std::exchange(press.flag, true)) return;
            window->Hear();
            // The window leaves while the event is still being raised. Press one therefore goes to
            // b, press two to a, and press three finds no window and falls to c.
            App::BackEvent().Back.RemoveAll(*window);
        });
    }
    for (int i = 0; i < 3; ++i) press();
    EXPECT_EQ(heard, "BAC");
}

TEST_F(Buses, TicksPauseAndMaintenanceChecksSlowDownAfterTwenty) {
    int seconds = 0, checks = 0;
    App::Tickable().SecondTick.Add(a, [&] { ++seconds; });
    App::Tickable().CheckMaintance.Add(a, [&] { ++checks; });
    Play(3.5);
    App::Tickable().Stop();
    Play(5);
    EXPECT_EQ(seconds, 4) << "the second under way when the ticks stop still ends with its tick";
    App::Tickable().Start();
    Play(1.2);
    EXPECT_EQ(seconds, 5);
    // The two spans bracket the twenty-first check: still absent after 309 seconds, made within
    // the next 2.
    Play(309);
    EXPECT_EQ(checks, 20);
    Play(2);
    EXPECT_EQ(checks, 21);
}

}  // namespace
}  // namespace Quorvane
