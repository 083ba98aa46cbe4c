#include "apps/drive/Driver.h"
#include "apps/drive/Probes.h"
#include "base/Strings.h"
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
    } else if (line.Accept("type")) {
        input.InjectText(line.Phrase());
    } else {
        return false;
    }
    _game.DeliverInput();
    return true;
}

void Driver::PressKey(ScriptLine& line) {
    const auto name = line.Word();
    const auto key = KeyFromName(name);
    if (!key) throw std::invalid_argument("No key is named " + name);
    const auto motion = line.Word();
    if (motion != "down" && motion != "up" && motion != "press")
        throw std::invalid_argument("Expected down, up or press");

    auto& input = _game.GetEngine().Get<Input>();
    if (motion != "up") input.InjectKey(*key, true);
    if (motion != "down") input.InjectKey(*key, false);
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
