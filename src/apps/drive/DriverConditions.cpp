/*
 * Turns the words of a condition or a value into functions that can be called again and again. The
 * words are read once, when the function is made; each call then looks at the game afresh, which
 * is what lets until and while wait for a change. A condition also writes down what it saw, for
 * the message of a failure. Text that begins with none of the known condition words is read as a
 * comparison of two sums.
 */
#include "apps/drive/Driver.h"
#include "apps/drive/Probes.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/components/BaseUI.h"
#include "platform/storage/Preferences.h"
#include "ui/framework/PopupWindow.h"

namespace Quorvane {
namespace {

using Models::JsonValue;
using Models::JsonView;

// Each part of the path is a key in an object or an index in an array: "ships/0" takes the member
// ships and then its first element. An empty path gives the whole value.
JsonValue Follow(JsonView json, const std::string& path) {
    if (path.empty()) return JsonValue(json);
    for (const auto& key : Strings::Split(path, '/')) {
        // A part that is no number turns into the largest size_t, an index beyond the end of any
        // array.
        json = json.IsArray() ? json.At(Strings::Parse<size_t>(key).value_or(-1)) : json.Find(key);
    }
    return JsonValue(json);
}

/// A number, or the one that a text such as "+1,250" shows.
std::optional<double> AsNumber(JsonView value) {
    if (value.IsNumber()) return value.AsNumber();
    if (!value.IsString()) return std::nullopt;
    // Decoded first, because the special spaces take several bytes each and must be dropped as
    // whole characters. "1,250" becomes 1250.
    auto digits = Strings::Decode(value.AsString());
    std::erase_if(digits, [](char32_t c) {
        return std::u32string_view(U", \u00a0\u2009\u202f").find(c) != std::u32string_view::npos;
    });
    return Strings::Parse<double>(Strings::Encode(digits));
}

bool Compare(JsonView left, const std::string& relation, JsonView right) {
    // If both sides read as numbers they are compared as such, so the text "1,250" equals 1250.
    // Otherwise equality compares the JSON values as they stand.
    const auto a = AsNumber(left), b = AsNumber(right);
    const bool numbers = a && b;
    // The last comparison turns the result round for "!=". For 3 != 4 the sides are not equal and
    // the relation is not "==", and false == false gives true.
    if (relation == "==" || relation == "!=") return (numbers ? a == b : left == right) == (relation == "==");
    // Order needs two numbers. Against null or a word all four relations are false, so "not a < b"
    // may hold where "a >= b" does not.
    if (relation == "<") return numbers && a < b;
    if (relation == ">") return numbers && a > b;
    if (relation == "<=") return numbers && a <= b;
    if (relation == ">=") return numbers && a >= b;
    throw std::invalid_argument(relation + " is no comparison");
}

/// The outermost screen or window that a node belongs to, or null.
const Node* WindowOf(const Node& node) {
    const Node* window = nullptr;
    for (const Node* at = &node; at; at = at->Parent()) {
        // The walk goes on to the root and each match replaces the one before, which leaves the
        // outermost.
        if (at->Get<BaseUI>() || at->Get<PopupWindowBase>()) window = at;
    }
    return window;
}

}  // namespace

Driver::Condition Driver::ReadCondition(ScriptLine& line) {
    if (line.Accept("not")) {
        // Takes the whole condition that follows, including a comparison with its sums. What was
        // seen is what the inner condition saw.
        return [inner = ReadCondition(line)](std::string& seen) { return !inner(seen); };
    }
    if (line.Accept("state")) {
        return [name = line.Word()](std::string& seen) { return (seen = Probes::State()) == name; };
    }
    if (line.Accept("text")) {
        return [this, text = line.Phrase()](std::string& seen) {
            seen.clear();
            // One string serves both the search and the message, with the texts of all visible
            // widgets joined by bars.
            for (const auto& widget : Visible()) seen += widget.text.empty() ? "" : widget.text + " | ";
            return Strings::Contains(seen, text);
        };
    }
    if (line.Accept("clear")) {
        return [this, text = line.Phrase()](std::string& seen) {
            seen = "no such text";
            const auto widgets = Visible();
            // As a tap does: the text itself, or else one that holds it.
            const bool exact =
                std::ranges::any_of(widgets, [&](const VisibleWidget& widget) { return widget.text == text; });
            // One uncovered match is enough. If all are covered, seen names the last of them and
            // what lies over it.
            for (auto shown = widgets.begin(); shown != widgets.end(); ++shown) {
                if (exact ? shown->text != text : !Strings::Contains(shown->text, text)) continue;
                // A window's own glows and frames may lie over its texts; another window's may not.
                const Node* window = WindowOf(*shown->node);
                // Looks just at widgets that come later in the list, so it relies on Visible
                // giving them in the order they are drawn, from back to front.
                const auto cover = std::find_if(shown + 1, widgets.end(), [&](const VisibleWidget& over) {
                    // A text outside any window has no frames of its own, so there only what hangs
                    // below its own node is let pass.
                    const bool own = window ? over.node->IsUnder(*window) : over.node->IsUnder(*shown->node);
                    return !own && !over.isControl && !shown->rect.Intersection(over.rect).Empty();
                });
                if (cover == widgets.end()) return true;
                seen = shown->text + " lies under " + cover->path;
            }
            return false;
        };
    }
    if (line.Accept("markup")) {
        // A tag that a text did not read is drawn as letters: "DIVEV <color=lime>+1".
        return [this](std::string& seen) {
            seen = "no text shows markup";
            for (const auto& widget : Visible()) {
                // If stripping the tags changes the text, a tag was still in it.
                if (widget.text == Log::WithoutStyleTags(widget.text)) continue;
                seen = widget.path + " reads \"" + widget.text + "\"";
                return true;
            }
            return false;
        };
    }
    if (line.Accept("control")) {
        return [this, control = ReadControl(line)](std::string& seen) {
            // ReachControl gives a position or nothing, so the game's state is what a failure can
            // report.
            seen = Probes::State();
            return ReachControl(control).has_value();
        };
    }
    if (line.Accept("agree")) {
        return [](std::string& seen) {
            // Fetched on each call, since expect repeats this test for a while. The group is
            // removed from this copy alone.
            auto stored = Probes::StoredPlayer();
            // A group that start-up gave a player who had none is in the game's view of her only, never in its copy.
            if (!Probes::Player().Find("group")) stored.Remove("group");
            const auto path = Probes::FirstDifference(Probes::Player(), stored);
            if (path)
                seen = fmt::format("{} is {} here and {} on the backend", *path, Follow(Probes::Player(), *path).Dump(),
                                   Follow(stored, *path).Dump());
            return !path;
        };
    }
    return ReadComparison(line);
}

Driver::Condition Driver::ReadComparison(ScriptLine& line) {
    const auto left = ReadSum(line);
    const auto relation = line.Word();
    // The right side is read while the function is being made, after the relation, so the words
    // come off the line in their written order. Both sides are worked out on each call.
    return [left, relation, right = ReadSum(line)](std::string& seen) {
        const auto a = left(), b = right();
        seen = fmt::format("{} {} {}", a.Dump(), relation, b.Dump());
        return Compare(a, relation, b);
    };
}

Driver::Value Driver::ReadSum(ScriptLine& line) {
    Value sum = ReadValue(line);
    while (const int sign = line.Accept("+") ? 1 : line.Accept("-") ? -1 : 0) {
        // Each pass wraps a copy of the sum so far, so signs apply from left to right: 10 - 3 + 2
        // is 7 + 2, which is 9.
        sum = [sum, sign, term = ReadValue(line)] {
            const auto a = AsNumber(sum()), b = AsNumber(term());
            // A term that is no number makes the sum null. A value without a sign after it is
            // passed on as it is, so texts can be compared too.
            return a && b ? JsonValue(*a + sign * *b) : JsonValue();
        };
    }
    return sum;
}

Driver::Value Driver::ReadValue(ScriptLine& line) {
    // At the end of the line the path is empty and the whole value is meant. Otherwise the next
    // word is taken as the path, whatever it is.
    const auto readPath = [&] { return line.AtEnd() ? "" : line.Word(); };
    if (line.Accept("state")) return [] { return JsonValue(Probes::State()); };
    if (line.Accept("player")) return [path = readPath()] { return Follow(Probes::Player(), path); };
    if (line.Accept("battle")) return [path = readPath()] { return Follow(Probes::Battle(), path); };
    if (line.Accept("track")) return [] { return Probes::Track(); };
    if (line.Accept("port")) return [path = readPath()] { return Follow(Probes::Port(), path); };
    if (line.Accept("pref")) {
        return [this, key = line.Word()] { return JsonValue(_game.GetEngine().Get<Preferences>().GetString(key)); };
    }
    if (line.Accept("widget")) {
        return [this, path = "/" + line.Word()] {
            for (const auto& widget : Visible()) {
                // The added slashes make whole names match: "widget Shop" finds /Town/Shop/Price
                // but not /OldShop/Price. The first match that has a text wins.
                if (!widget.text.empty() && Strings::Contains(widget.path + "/", path + "/"))
                    return JsonValue(widget.text);
            }
            return JsonValue();
        };
    }
    // Asked before a word is read, as a quoted phrase may hold spaces.
    if (line.AtQuote()) return [text = line.Phrase()] { return JsonValue(text); };

    const auto word = line.Word();
    // A word without a dollar sign must be JSON, such as 12 or true, and is parsed just once.
    if (!word.starts_with('$')) return [value = JsonValue::Parse(word)] { return value; };
    // Checked while reading, so that a misspelt name fails at once and not after a long wait.
    if (!_memory.variables.Find(word.substr(1))) throw std::invalid_argument(word + " was never set");
    // Looked up on each call, so a while loop sees what its own let commands change.
    return [this, word] { return JsonValue(_memory.variables.Find(word.substr(1))); };
}

}  // namespace Quorvane
