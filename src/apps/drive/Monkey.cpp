/*
 * Drives the game with random input for a set stretch of play and throws when something breaks.
 * Play loops: one random act from Move, up to half a second of stepped time, then a look at the
 * state that Probes reports and at the log. Each choice is drawn from the same generator, so one
 * draw more or less changes the rest of the run.
 */
#include "apps/drive/Monkey.h"

#include <fmt/format.h>

#include "apps/drive/Probes.h"
#include "platform/input/Input.h"
#include "platform/widgets/Widgets.h"

namespace Quorvane {
namespace {

/// Longer than any battle, so a state that lasts this long has no way out.
constexpr double LongestStay = 15 * 60;

// W stands twice, so it comes up 2 times in 15 and each other key once.
constexpr std::array Keys{Key::W,      Key::W, Key::S, Key::A, Key::D,   Key::Space,  Key::Digit1,   Key::Digit2,
                          Key::Digit3, Key::Q, Key::E, Key::R, Key::Tab, Key::Return, Key::Backspace};

}  // namespace

void Monkey::Play(double seconds) {
    Engine& engine = _game.GetEngine();
    const Subscription stay = engine.QuitRequested.Subscribe([](bool& allowed) { allowed = false; });

    // A reference, so it follows the clock as the game steps; start and end are copies that stay
    // put.
    const double& now = engine.Time().realNow;
    std::map<std::string, int> visits;
    std::string state;
    double enteredAt = now;
    const double start = now, end = now + seconds;
    const auto after = [&] { return fmt::format(" after {:.0f} s of play", now - start); };
    while (now < end) {
        Move();
        _game.Step(_random.Range(0.f, 0.5f));

        if (const auto current = Probes::State(); std::exchange(state, current) != current) {
            enteredAt = now;
            ++visits[state];
        }
        if (Log::ExceptionCount() > 0) throw std::runtime_error("An exception was logged in " + state + after());
        if (now - enteredAt > LongestStay) throw std::runtime_error("No way out of " + state + after());
    }
    for (const auto& [name, count] : visits) Log::Warning("The monkey entered {} {} times", name, count);
}

void Monkey::Move() {
    auto& input = _game.GetEngine().Get<Input>();
    const int roll = _random.Next(100);
    if (roll < 55) {
        TapAControl();
    } else if (roll < 62) {
        _game.Tap(AnyPoint());
    } else if (roll < 72) {
        const Vec2 from = AnyPoint();
        _game.Drag(from, AnyPoint());
    } else if (roll < 94) {
        const Key key = _random.Pick(Keys);
        // Flips the key: one that is up stays held until a later draw picks it again, so taps and
        // drags also happen with keys down.
        input.InjectKey(key, !input.IsKeyHeld(key));
    } else if (roll < 96) {
        input.InjectText("<b>Ёж{0}");
    } else {
        input.InjectKey(Key::Escape, true);
        input.InjectKey(Key::Escape, false);
    }
    _game.DeliverInput();
}

void Monkey::TapAControl() {
    auto& widgets = _game.GetEngine().Get<Widgets>();
    auto visible = widgets.Visible();
    _random.Shuffle(visible);
    for (const auto& widget : visible) {
        // Covered controls are passed over; if none can be reached, this turn taps nothing.
        if (widget.isControl && widgets.Reaches(*widget.node, widget.rect.Center()))
            return _game.Tap(widget.rect.Center());
    }
}

Vec2 Monkey::AnyPoint() {
    return Vec2{_random.Value(), _random.Value()} * _game.GetEngine().Get<Widgets>().ScreenSize();
}

}  // namespace Quorvane
