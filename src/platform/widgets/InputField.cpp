#include "platform/widgets/InputField.h"

#include <algorithm>

#include "base/Strings.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Text.h"

namespace Platform {

void InputField::SetText(std::string text) {
    if (characterLimit > 0) text = Strings::Truncate(text, characterLimit);
    if (text == _text) return;
    _text = std::move(text);
    _blinkTime = 0;
    ShowText();
    ValueChanged.Raise(_text);
}

void InputField::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    _blinkTime = 0;
    ShowCaret();
    if (!focused) EditEnded.Raise(_text);
}

void InputField::OnFrame() {
    if (!_focused) return;
    const Input& input = GetEngine().Get<Input>();
    const bool pressedElsewhere = std::ranges::any_of(input.Touches(), [&](const Touch& touch) {
        return touch.Phase == TouchPhase::Began && !GetRect().ScreenRect().Contains(touch.Position);
    });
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
    std::u32string text = Strings::Decode(_text + input.TypedText());
    if (input.WasKeyTyped(Key::Backspace) && !text.empty()) text.pop_back();
    const bool entered = input.WasKeyTyped(Key::Return) || input.WasKeyTyped(Key::KeypadEnter);
    if (entered && multiline) text += U'\n';
    SetText(Strings::Encode(text));
    if (entered && !multiline) SetFocused(false);
}

void InputField::ShowText() {
    if (!textView) return;
    textView->SetText(password ? Strings::Encode(std::u32string(Strings::Decode(_text).size(), U'•')) : _text);
    if (placeholder) placeholder->SetActive(_text.empty());
    ShowCaret();
}

void InputField::ShowCaret() {
    if (!caret) return;
    caret->GetNode().SetActive(_focused && Math::Repeat(_blinkTime, 1) < 0.6f);
    if (_focused) caret->SetLocalPosition(textView->EndPosition());
}

}  // namespace Platform
