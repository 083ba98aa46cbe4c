/*
 * Carries out a script command by offering its line to one reader after another. Prepare takes
 * what must work without starting the game; any other command starts it and goes on to Direct, Act
 * and at last Look, whose result is the answer. The readers take words off the same line, so what
 * is left at the end was understood by none. Compound commands come back to Execute through
 * ExecuteAll, and waiting is done by running game frames.
 */
#include "apps/drive/Driver.h"

#include "apps/drive/Monkey.h"
#include "apps/drive/Probes.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "core/boot/Boot.h"
#include "core/components/BaseUI.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "support/StoredPlayer.h"

namespace Quorvane {
namespace {

// In seconds, for an until or a while that names no time of its own.
constexpr double DefaultPatience = 60;
constexpr double AgreementPatience = 2;

double ReadPatience(ScriptLine& line) {
    return line.AtEnd() ? DefaultPatience : line.Number();
}

/// Splits "CONDITION then COMMANDS".
std::pair<ScriptLine, std::string> SplitAt(const std::string& text, std::string_view keyword) {
    // The first match splits, so the commands may hold the keyword again: "if A then if B then C"
    // gives the condition A and the command "if B then C".
    const size_t at = text.find(keyword);
    if (at == std::string::npos) throw std::invalid_argument(fmt::format("\"{}\" is missing", Strings::Trim(keyword)));
    return {ScriptLine(text.substr(0, at)), text.substr(at + keyword.size())};
}

}  // namespace

Models::JsonValue Driver::Execute(ScriptLine line) {
    JsonValue answer;
    if (!Prepare(line)) {
        _game.Start();
        if (!Direct(line) && !Act(line)) answer = Look(line);
    }
    // Checked after the work, so a command with surplus words has taken effect by the time it
    // fails. An unknown command ends here too, as no reader took its first word.
    if (!line.AtEnd()) throw std::invalid_argument("Not understood: " + line.Rest());
    return answer;
}

void Driver::ExecuteAll(const std::string& commands, char separator) {
    for (const auto& text : Strings::Split(commands, separator)) {
        const auto command = Strings::Trim(text);
        if (command.empty() || command.starts_with('#')) continue;
        try {
            // The answer is dropped; a command in a list or an included file counts by whether it
            // throws. The first failure stops the rest.
            Execute(ScriptLine(std::string(command)));
        } catch (const std::exception& error) {
            // Each level of nesting adds its own command in front, so an error in an included file
            // names the include and then the line that failed.
            throw std::runtime_error(fmt::format("{}: {}", command, error.what()));
        }
    }
}

// The commands that do not start the game.
bool Driver::Prepare(ScriptLine& line) {
    if (line.Accept("pref")) {
        const auto key = line.Word();
        _game.GetEngine().Get<Preferences>().SetString(key, line.Rest());
    } else if (line.Accept("account")) {
        const auto path = line.Word();
        EditAccount(path, JsonValue::Parse(line.Rest()));
    } else if (line.Accept("skip")) {
        _game.SkipUtc(line.Number());
    } else if (line.Accept("include")) {
        // The lines go through Execute, so they may start the game although include itself does
        // not.
        ExecuteAll(ReadFile(AssetPath("../tests/play") / line.Rest()), '\n');
    } else if (line.Accept("restart")) {
        // Just a flag. Commands that follow in the same list or included file still run before the
        // script loop sees it.
        _memory.restartWanted = true;
    } else {
        return false;
    }
    return true;
}

void Driver::EditAccount(const std::string& path, const JsonValue& value) {
    // The edit goes to the stored player, so it has to be in place before the game starts and
    // works with that player.
    if (_game.HasStarted()) throw std::runtime_error("The game has already started");
    const auto edit = [&](Server::Account& account) {
        auto& player = account.player;
        // For a path such as ships/12 the JSON text "new" stands for the ship data in Common.
        // Under any other path it is written as the text it is.
        const bool newShip = path.starts_with("ships/") && value == JsonValue("new");
        const auto written = newShip ? player.Update(path, player.Common().StateShipData) : player.Update(path, value);
        if (!written.Success) throw std::runtime_error(written.Message);
    };
    Server::EditStoredPlayer(_game.Process().ServerDataDir(), _game.GetEngine().Get<Device>().Id(), _game.Clock(),
                             edit);
}

// The commands that steer the script and its surroundings.
bool Driver::Direct(ScriptLine& line) {
    std::string seen;
    if (line.Accept("step")) {
        _game.Step(line.Number());
    } else if (line.Accept("until")) {
        const auto condition = ReadCondition(line);
        // The condition takes its words first and the rest is the patience: "until state Port 5"
        // waits up to five seconds.
        Await(condition, ReadPatience(line));
    } else if (line.Accept("expect")) {
        // The game sends an action after it has applied it, so its answer may still be on the way.
        const double patience = line.Peek("agree") ? AgreementPatience : 0;
        // Without patience the condition is tested once and no frame runs.
        Await(ReadCondition(line), patience);
    } else if (line.Accept("let")) {
        const auto name = line.Word();
        // The sum is worked out now and its result stored, so the variable does not follow later
        // changes. "let n $n + 1" raises a variable that has been set before.
        _memory.variables.Set(name, ReadSum(line)());
    } else if (line.Accept("if")) {
        auto [head, commands] = SplitAt(line.Rest(), " then ");
        if (ReadCondition(head)(seen)) ExecuteAll(commands, ';');
    } else if (line.Accept("while")) {
        auto [head, commands] = SplitAt(line.Rest(), " do ");
        const auto condition = ReadCondition(head);
        const auto& time = _game.GetEngine().Time();
        // The frame after each pass moves time on even if the commands take none, so that the
        // patience can run out. The condition is tested before the limit.
        for (const double end = time.realNow + ReadPatience(head); condition(seen); _game.Frame()) {
            if (time.realNow > end) throw std::runtime_error("Still holds: " + seen);
            ExecuteAll(commands, ';');
        }
    } else if (line.Accept("backend")) {
        // Both words may stand in one command, in this order: "backend stop start" takes the
        // servers down and brings them up again.
        if (line.Accept("stop")) _game.Process().StopServers();
        if (line.Accept("start")) _game.Process().StartServers();
    } else if (line.Accept("quit")) {
        _game.GetEngine().RequestQuit();
    } else if (line.Accept("monkey")) {
        Monkey(_game).Play(line.Number());
    } else {
        return false;
    }
    return true;
}

void Driver::Await(const Condition& condition, double seconds) {
    std::string seen;
    // Each test writes seen anew, so the message tells what was there when time ran out.
    if (!_game.StepUntil([&] { return condition(seen); }, seconds)) throw std::runtime_error("Does not hold: " + seen);
}

// A word that none of these accepts stays on the line, which Execute then reports. show and shot
// do their work and answer null.
Models::JsonValue Driver::Look(ScriptLine& line) {
    if (line.Accept("ui")) return DescribeWidgets();
    if (line.Accept("get")) return ReadSum(line)();
    if (line.Accept("show")) Show(line.Rest());
    if (line.Accept("shot")) _game.GetEngine().Get<Display>().Screenshot(line.Rest());
    return {};
}

Models::JsonValue Driver::DescribeWidgets() {
    // Controls are listed by key but looked up by node here, so the map is turned round. It lives
    // for this call alone, which runs no frame, so plain pointers will do.
    std::map<const Node*, std::string> keys;
    for (const auto& [key, node] : Probes::Controls()) keys[node.Get()] = key;

    JsonValue widgets = JsonValue::Array();
    for (const auto& widget : Visible()) {
        // Leaves out what a script could neither read nor use, such as plain pictures.
        if (widget.text.empty() && !widget.isControl) continue;
        JsonValue entry, rect;
        for (const float side : {widget.rect.x, widget.rect.y, widget.rect.width, widget.rect.height})
            rect.Add(Math::RoundToInt(side));
        entry.Set("path", widget.path).Set("rect", rect);
        if (!widget.text.empty()) entry.Set("text", widget.text);
        if (widget.truncated) entry.Set("truncated", true);
        if (keys.contains(widget.node.Get())) entry.Set("control", keys[widget.node.Get()]);
        widgets.Add(entry);
    }
    return widgets;
}

// A screen that the game has made is already bound to its control keys, so that one is shown rather than a second.
void Driver::Show(const std::string& templateName) {
    Engine& engine = _game.GetEngine();
    // Screens hang on Boot's canvas, so up to five seconds of game time are played until there is
    // one.
    if (!_game.StepUntil([&] { return !engine.FindAll<Boot>().empty(); }, 5))
        throw std::runtime_error("The terms are not accepted");
    const auto setShown = [](Node& root, bool shown) {
        if (auto* panel = root.Get<BaseUI>()) panel->SetShow(shown);
        root.SetActive(shown);
    };
    // The screen that the last show brought up goes first, so that two of them do not lie over
    // each other.
    if (_shown) setShown(*_shown, false);

    _shown = Boot::Transform().FindByName(templateName);
    if (!_shown) {
        _shown = engine.Instantiate(templateName, &Boot::Canvas());
        // Spawned just when made here; a screen that was found has been set up by the game.
        if (auto* object = _shown->Get<BaseObj>()) object->Spawn(nullptr);
    }
    _shown->SetAsLastSibling();
    setShown(*_shown, true);
    // Gives the screen a second of game time, so that a shot taken next does not catch it while it
    // opens.
    _game.Step(1);
}

}  // namespace Quorvane
