#include "apps/drive/Driver.h"
#include "apps/drive/Probes.h"
#include "base/Strings.h"
#include "battle/PlayersHolder.h"
#include "battle/cameras/ShipCamera.h"
#include "battle/cameras/ShipCameraLockOnController.h"
#include "battle/ships/Ship.h"
#include "game/App.h"
#include "platform/input/Input.h"

namespace Quorvane {
namespace {

Vec2 ReadPoint(ScriptLine& line) {
    const double x = line.Number();
    return {x, line.Number()};
}

}  // namespace

bool Driver::Act(ScriptLine& line) {
    auto& input = _game.GetEngine().Get<Input>();
    if (line.Accept("tap")) {
        _game.Tap(FindTarget(line));
    } else if (line.Accept("drag")) {
        const Vec2 from = ReadPoint(line);
        _game.Drag(from, ReadPoint(line));
    } else if (line.Accept("press")) {
        // A finger held down, for the controls that act while they are held.
        input.InjectMouseMove(FindTarget(line));
        input.InjectMouseButton(MouseButton::Left, true);
    } else if (line.Accept("move")) {
        input.InjectMouseMove(ReadPoint(line));
    } else if (line.Accept("release")) {
        input.InjectMouseButton(MouseButton::Left, false);
    } else if (line.Accept("wheel")) {
        input.InjectMouseMove(ReadPoint(line));
        input.InjectWheel(static_cast<float>(line.Number()));
    } else if (line.Accept("key")) {
        PressKey(line);
    } else if (line.Accept("look")) {
        LookAtShip(static_cast<int>(line.Number()));
    } else if (line.Accept("type")) {
        input.InjectText(line.Phrase());
    } else {
        return false;
    }
    _game.DeliverInput();
    return true;
}

void Driver::PressKey(ScriptLine& line) {
    // A name of two words, such as "Left Ctrl", comes in quotes.
    const auto name = line.AtQuote() ? line.Phrase() : line.Word();
    const auto key = KeyFromName(name);
    if (!key) throw std::invalid_argument("No key is named " + name);
    const auto motion = line.Word();
    if (motion != "down" && motion != "up" && motion != "press")
        throw std::invalid_argument("Expected down, up or press");

    auto& input = _game.GetEngine().Get<Input>();
    if (motion != "up") input.InjectKey(*key, true);
    if (motion != "down") input.InjectKey(*key, false);
}

// As a player turns the view onto a ship: one arrow key is held, with the lock off as it is while a finger drags over
// the free sea, until the line of sight falls on her; the lock then drops what it held and takes the ship nearest the
// line of sight, as it does when the finger lets go. With the lock on, the keys would turn the view against it: it
// holds the locked ship at her bearing from the rig, which stands apart from the ship, so the view shakes to and fro
// near other ships and may come round to none.
void Driver::LookAtShip(int playerId) {
    constexpr float Near = 3;  // Degrees.
    // She is given up for lost once the view has turned all the way round without coming to her, however many
    // frames a busy machine fits into that turn; the time is only a bound for a view that does not turn at all.
    constexpr float FullTurn = 360;  // Degrees.
    constexpr double Patience = 60;
    ShipCamera* camera = App::Find<Match>() ? App::ShipCamera() : nullptr;
    const Ref<Ship> own(App::PlayersHolder().SelfShip());
    const Ref<Ship> ship(App::PlayersHolder().GetShipByID(playerId));
    if (!camera || !camera->IsInited() || !own || !ship || !ship->HasDummy())
        throw std::runtime_error(fmt::format("There is no battle camera, own ship or ship {}", playerId));
    const auto gone = [&] { return !camera->IsInited() || !own || !ship || ship->Dead() || own->Dead(); };
    // Positive to the left.
    const auto off = [&] {
        return FlatAngle(camera->Direction(), ship->GetNode().Position() - own->GetNode().Position());
    };
    // A ship that sinks meanwhile ends the look; there is nothing left to see.
    if (gone() || std::abs(off()) < Near) return;

    const bool left = off() > 0;
    // On her, or past her within a frame.
    const auto onHer = [&] { return std::abs(off()) < Near || (off() > 0) != left; };
    const bool locking = camera->LockingEnabled();
    camera->SetLockingEnabled(false);
    auto& input = _game.GetEngine().Get<Input>();
    const Key key = left ? Key::Left : Key::Right;
    input.InjectKey(key, true);
    float turned = 0;
    Vec3 facing = camera->Direction();
    bool reached = false;
    _game.StepUntil(
        [&] {
            if (gone() || onHer()) return reached = true;
            turned += std::abs(FlatAngle(facing, camera->Direction()));
            facing = camera->Direction();
            return turned > FullTurn;
        },
        Patience);
    input.InjectKey(key, false);
    _game.DeliverInput();
    // As a finger that lets go: the lock held before the turn is dropped, and the lock chooses afresh.
    if (camera->IsInited()) {
        camera->SetShipTarget(nullptr);
        camera->SetLockingEnabled(locking);
    }
    if (!reached) {
        const float bearing = gone() ? 0.f : off();
        throw std::runtime_error(
            fmt::format("The view did not come round to ship {}: turned {:.0f} degrees {}, she bears "
                        "{:.1f} to the left",
                        playerId, turned, left ? "left" : "right", bearing));
    }
    // The lock chooses again in the next frame.
    if (locking) _game.StepUntil([] { return false; }, DrivenGame::FrameTime);
}

std::string Driver::ReadControl(ScriptLine& line) {
    const auto key = line.Word();
    return fmt::format("{} {}", key, line.AtEnd() ? "0" : line.Word());
}

Vec2 Driver::FindTarget(ScriptLine& line) {
    if (line.Accept("at")) return ReadPoint(line);

    std::optional<Vec2> target;
    if (line.Accept("control")) {
        target = ReachControl(ReadControl(line));
    } else if (line.Accept("text")) {
        const auto text = line.Phrase();
        target = Reach([&](const auto& widget) { return widget.text == text; });
        if (!target) target = Reach([&](const auto& widget) { return Strings::Contains(widget.text, text); });
    } else if (line.Accept("widget")) {
        target = Reach([path = "/" + line.Phrase()](const auto& widget) { return widget.path.ends_with(path); });
    } else {
        throw std::invalid_argument("Expected at, control, text or widget");
    }
    if (!target)
        throw std::runtime_error("The widget is missing, hidden, off screen or covered; the state is " +
                                 Probes::State());
    return *target;
}

std::optional<Vec2> Driver::Reach(const std::function<bool(const VisibleWidget&)>& matches) {
    auto& widgets = _game.GetEngine().Get<Widgets>();
    for (const auto& widget : widgets.Visible()) {
        if (!matches(widget)) continue;
        // The middle of a backdrop lies behind its dialog, so a corner is tried too.
        for (const Vec2& point : {widget.rect.Center(), widget.rect.Min() + widget.rect.Size() * 0.05f}) {
            if (widgets.Reaches(*widget.node, point)) return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Driver::ReachControl(const std::string& control) {
    const Ref<Node> node = Probes::Controls()[control];
    return node ? Reach([&](const auto& widget) { return widget.node == node; }) : std::nullopt;
}

}  // namespace Quorvane
