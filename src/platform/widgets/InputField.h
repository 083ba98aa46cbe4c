#pragma once

#include <string>

#include "base/Event.h"
#include "platform/widgets/Selectable.h"

namespace Platform {

class Input;
class Text;

/// Takes typing from a press on it until a press elsewhere. Typing and Backspace work at the end of the text.
class InputField : public Selectable {
public:
    /// Raised on every change, whoever makes it.
    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;
    Ref<Text> textView;
    /// Both optional. The caret is a child of `textView`.
    Ref<Node> placeholder;
    Ref<RectTransform> caret;
    /// In UTF-16 units; 0 for none.
    std::size_t characterLimit = 0;
    /// Return breaks the line instead of ending the edit.
    bool multiline = false;
    bool password = false;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    bool IsFocused() const { return _focused; }
    void SetFocused(bool focused);

    void OnPointerDown(const PointerEvent&) override { SetFocused(CanAct()); }

protected:
    void OnEnable() override { ShowText(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    void ReadKeys(const Input& input);
    void ShowText();
    void ShowCaret();

    std::string _text;
    bool _focused = false;
    float _blinkTime = 0;
};

}  // namespace Platform
