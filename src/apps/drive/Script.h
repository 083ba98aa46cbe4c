#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quorvane {

/// One line of a drive script, read word by word. A missing or malformed argument throws.
class ScriptLine {
public:
    /// The next command of standard input, without blank lines and `#` comments. Reads no further than the line's
    /// end, so that a restarted program goes on with the rest.
    static std::optional<ScriptLine> ReadNext();

    explicit ScriptLine(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    bool AtEnd() const { return Remainder().empty(); }
    bool AtQuote() const { return Remainder().starts_with('"'); }
    std::string Word();
    double Number();
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);
    /// Whether the next word is this one, taking nothing.
    bool Peek(std::string_view word) const { return Remainder().substr(0, Remainder().find(' ')) == word; }
    /// All that is left; or just what is quoted, when that starts with a double quote.
    std::string Phrase();
    /// All that is left, as it stands.
    std::string Rest();

private:
    std::string_view Remainder() const;
    std::string Take(size_t length);

    std::string _text;
    size_t _read = 0;
};

}  // namespace Quorvane
