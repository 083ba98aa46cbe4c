/*
 * Keeps the edited string and mirrors it into the text view, placeholder, caret and selection.
 * While the field is focused, OnFrame feeds the frame's keys through ReadKeys, and every edit ends
 * in SetText, which stores, shows and then announces the text. Focus changes go through
 * SetFocused, so EditEnded is raised once for each loss of focus, whether by a press elsewhere,
 * Return or disabling.
 */
#include "platform/widgets/InputField.h"

#include <algorithm>

#include "base/Strings.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Text.h"

namespace Platform {

void InputField::SetText(std::string text) {
    if (characterLimit > 0) text = Strings::Truncate(text, characterLimit);
    // ReadKeys calls this on focused frames even when nothing was typed; without this test
    // ValueChanged would be raised and the blink restarted each time.
    if (text == _text) return;
    _text = std::move(text);
    _blinkTime = 0;
    ShowText();
    ValueChanged.Raise(_text);
}

void InputField::SetFocused(bool focused) {
    // Done before the early return, so that a press on a field already in focus still drops the
    // selection.
    SelectAll(false);
    if (std::exchange(_focused, focused) == focused) return;
    _blinkTime = 0;
    ShowCaret();
    if (!focused) EditEnded.Raise(_text);
}

void InputField::OnPointerDown(const PointerEvent&) {
    SetFocused(CanAct());
}

void InputField::OnFrame() {
    if (!_focused) return;
    const Input& input = GetEngine().Get<Input>();
    const bool pressedElsewhere = std::ranges::any_of(input.Touches(), [&](const Touch& touch) {
        return touch.Phase == TouchPhase::Began && !GetRect().ScreenRect().Contains(touch.Position);
    });
    // Keys come before the loss of focus, so that letters typed in the frame of a press elsewhere
    // still count. If Return has ended the edit here, the call below changes nothing.
    ReadKeys(input);
    if (pressedElsewhere || !IsInteractable()) SetFocused(false);
    _blinkTime += GetEngine().Time().realDelta;
    ShowCaret();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    SetFocused(false);
}

void InputField::ReadKeys(const Input& input) {
    const bool control = input.IsKeyHeld(Key::LeftControl) || input.IsKeyHeld(Key::RightControl);
    const bool erased = input.WasKeyTyped(Key::Backspace) || input.WasKeyTyped(Key::Delete);
    const bool entered = input.WasKeyTyped(Key::Return) || input.WasKeyTyped(Key::KeypadEnter);
    // Return in a single-line field is left out: it ends the edit further down and keeps the
    // selected text.
    if (_allSelected && (erased || !input.TypedText().empty() || (entered && multiline))) {
        SelectAll(false);
        // What is typed in the same frame takes the selection's place; the erasing key has done its work.
        SetText(input.TypedText() + (entered && multiline ? "\n" : ""));
        return;
    }
    // The other keys that move a caret leave the whole text in place, as it was before the selection.
    for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Home, Key::End}) {
        if (input.WasKeyTyped(key)) SelectAll(false);
    }
    if (control && input.WasKeyPressed(Key::A)) SelectAll(!_text.empty());

    // Decoded so that Backspace removes a whole code point and not one byte of it. Typed text is
    // added first: "ab" with "c" and Backspace in one frame stays "ab".
    std::u32string text = Strings::Decode(_text + input.TypedText());
    if (input.WasKeyTyped(Key::Backspace) && !text.empty()) text.pop_back();
    if (entered && multiline) text += U'\n';
    SetText(Strings::Encode(text));
    // Follows SetText, so that EditEnded carries what was typed in this frame.
    if (entered && !multiline) SetFocused(false);
}

void InputField::SelectAll(bool selected) {
    if (std::exchange(_allSelected, selected) == selected) return;
    ShowCaret();
}

void InputField::ShowText() {
    if (!textView) return;
    // A password shows one dot for each code point; `_text` keeps the real letters.
    textView->SetText(password ? Strings::Encode(std::u32string(Strings::Decode(_text).size(), U'•')) : _text);
    if (placeholder) placeholder->SetActive(_text.empty());
    ShowCaret();
}

void InputField::ShowCaret() {
    if (selection) {
        selection->GetNode().SetActive(_allSelected);
        if (_allSelected) {
            // From the first letter to the last; the whole width on a text of several lines.
            const Vec2 end = textView->EndPosition();
            const Rect room = textView->GetRect().LocalRect();
            selection->SetWidth(std::max(multiline ? room.width : end.x - room.x, 0.0f));
            selection->SetLocalPosition({room.x, end.y});
        }
    }
    if (!caret) return;
    // Shown for the first 0.6 of each second: a blink time of 1.3 shows it, 1.7 hides it. Edits
    // and focus changes reset the time, so the caret is visible right after them.
    caret->GetNode().SetActive(_focused && !_allSelected && Math::Repeat(_blinkTime, 1) < 0.6f);
    if (_focused) caret->SetLocalPosition(textView->EndPosition());
}

}  // namespace Platform
