#pragma once

#include <string>

#include "base/Event.h"
#include "platform/widgets/Selectable.h"

namespace Platform {

class Input;
class Text;

/// Takes typing from a press on it until a press elsewhere. Typing and Backspace work at the end of the text; Ctrl+A
/// selects the whole text, which the next typing, Backspace or Delete replaces, and any other key or press keeps.
class InputField : public Selectable {
public:
    /// Raised on every change, whoever makes it.
    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;
    Ref<Text> textView;
    /// All optional. The caret and the selection are children of `textView`; the selection is stretched over the text
    /// while it is all selected.
    Ref<Node> placeholder;
    Ref<RectTransform> caret;
    Ref<RectTransform> selection;
    /// In UTF-16 units; 0 for none.
    std::size_t characterLimit = 0;
    /// Return breaks the line instead of ending the edit.
    bool multiline = false;
    bool password = false;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    bool IsFocused() const { return _focused; }
    void SetFocused(bool focused);
    bool IsAllSelected() const { return _allSelected; }

    void OnPointerDown(const PointerEvent&) override;

protected:
    void OnEnable() override { ShowText(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    void ReadKeys(const Input& input);
    void ShowText();
    void ShowCaret();
    void SelectAll(bool selected);

    std::string _text;
    bool _focused = false;
    bool _allSelected = false;
    float _blinkTime = 0;
};

}  // namespace Platform
