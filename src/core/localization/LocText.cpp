/*
 * Binds a text widget to a localization key. OnCreate picks the source of the strings and
 * subscribes to its changes; from then on a new key, new tags or a new language all end in
 * UpdateText, which composes the string and hands it to the widget.
 */
#include "core/localization/LocText.h"

#include "base/Strings.h"
#include "core/boot/Boot.h"
#include "core/boot/Bootstrapper.h"
#include "core/localization/Localization.h"
#include "platform/widgets/Text.h"

namespace Quorvane {
namespace {

// Turns "new SHIP" into "New Ship".
std::string CapitaliseWords(std::string_view text) {
    auto words = Strings::Split(text, ' ');
    for (std::string& word : words) {
        // Decoded first, so that a letter of several bytes stays whole; its encoded size then
        // tells where the rest of the word begins.
        const std::string first = Strings::Encode(Strings::Decode(word).substr(0, 1));
        word = Strings::ToUpper(first) + Strings::ToLower(word.substr(std::min(first.size(), word.size())));
    }
    return Strings::Join(words, " ");
}

}  // namespace

void LocText::OnCreate() {
    if (!GetNode().Get<Text>()) {
        throw std::logic_error(Format("Text Component Not Found in Loc Text Object \"{0}\"", GetNode().Name()));
    }
    _loc = isBootstrapperLoc || !Boot::Exists() ? *Bootstrapper::Instance().loc : Boot::Localization();
    // UpdateText is virtual, so this also reaches the override in LocTextToUpper.
    _loc->OnChanged.Add(this, &LocText::UpdateText);
    SetKey(key.empty() ? GetNode().Name() : key);
}

void LocText::SetKey(std::string newKey, std::vector<std::string> newTags) {
    key = std::move(newKey);
    tags = std::move(newTags);
    // Before OnCreate there is no source yet: the key and tags are only stored, and OnCreate shows
    // them.
    if (_loc) UpdateText();
}

void LocText::SetText(std::string text) {
    GetNode().Require<Text>().SetText(std::move(text));
}

void LocText::UpdateText() {
    SetText(Compose());
}

std::string LocText::Compose() const {
    if (key.empty() || !_loc) return {};
    const std::string& found = _loc->Get(key);
    if (found.empty()) return {};
    // Joined before formatting, so places such as `{0}` in the surrounding texts are filled too.
    const std::string text = textBefore + found + textAfter;
    return tags.empty() ? text : FormatList(text, std::vector<FormatArg>(tags.begin(), tags.end()));
}

void LocTextToUpper::UpdateText() {
    const std::string text = Compose();
    if (forceLower) return SetText(CapitaliseWords(text));
    SetText(forceUpper ? Strings::ToUpper(text) : text);
}

}  // namespace Quorvane
