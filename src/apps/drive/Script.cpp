/*
 * Takes commands from standard input and hands out their arguments from left to right. Word,
 * Phrase and Rest all go through Take, which moves _read on, while Remainder trims the blanks
 * around what is left.
 */
#include "apps/drive/Script.h"

#include <unistd.h>

#include "base/Strings.h"

namespace Quorvane {

std::optional<ScriptLine> ScriptLine::ReadNext() {
    for (bool more = true; more;) {
        std::string line;
        for (char c; (more = read(STDIN_FILENO, &c, 1) == 1) && c != '\n';) line += c;
        const auto command = Strings::Trim(line);
        // Tested before the loop looks at `more`, so a last line without a line break still
        // counts.
        if (!command.empty() && !command.starts_with('#')) return ScriptLine(std::string(command));
    }
    return std::nullopt;
}

std::string_view ScriptLine::Remainder() const {
    return Strings::Trim(std::string_view(_text).substr(_read));
}

std::string ScriptLine::Take(size_t length) {
    if (AtEnd()) throw std::invalid_argument("An argument is missing");
    const auto taken = Remainder().substr(0, length);
    // The view points into _text, so this also skips the blanks before it: in "wait 5", taking "5"
    // gives 5 + 1 = 6.
    _read = taken.data() + taken.size() - _text.data();
    return std::string(taken);
}

std::string ScriptLine::Word() {
    return Take(Remainder().find(' '));
}

double ScriptLine::Number() {
    const auto word = Word();
    if (const auto number = Strings::Parse<double>(word)) return *number;
    throw std::invalid_argument(word + " is not a number");
}

bool ScriptLine::Accept(std::string_view word) {
    if (!Peek(word)) return false;
    Word();
    return true;
}

std::string ScriptLine::Phrase() {
    const size_t closing = AtQuote() ? Remainder().find('"', 1) : std::string_view::npos;
    // Without a closing quote the rest is taken, opening quote included.
    return closing == std::string_view::npos ? Rest() : Take(closing + 1).substr(1, closing - 1);
}

std::string ScriptLine::Rest() {
    return Take(std::string_view::npos);
}

}  // namespace Quorvane
