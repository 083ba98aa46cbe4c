#pragma once

#include <string>
#include <vector>

#include "core/components/BaseBehaviour.h"

namespace Platform {
class Text;
}

namespace Quorvane {

class Localization;

/// Keeps the `Text` of its node on the text of a key, in the current language.
class LocText : public BaseBehaviour {
public:
    // Set by the layout.
    /// When empty, the node's name is the key.
    std::string key;
    /// Fill the text's `{0}` places. Without any, the text is shown as it stands.
    std::vector<std::string> tags;
    /// For the windows of the first scene, which are shown before `Boot` exists.
    bool isBootstrapperLoc = false;
    std::string textBefore;
    std::string textAfter;

    /// These may be called before the node is first shown.
    virtual void SetKey(std::string newKey, std::vector<std::string> newTags);
    void SetKey(std::string newKey) { SetKey(std::move(newKey), tags); }
    void SetTags(std::vector<std::string> newTags) { SetKey(key, std::move(newTags)); }
    void SetText(std::string text);
    virtual void UpdateText();

protected:
    void OnCreate() override;
    /// Empty for an empty or unknown key.
    std::string Compose() const;

private:
    Ref<Localization> _loc;
};

/// A `LocText` in capitals, or with a capital to each word.
class LocTextToUpper final : public LocText {
public:
    bool forceUpper = true;
    /// Capitalises each word, and wins over `forceUpper`.
    bool forceLower = false;

    void UpdateText() override;
};

/// Every `Text` takes markup, so rich text needs nothing of its own.
using LocalizationRichText = LocText;

}  // namespace Quorvane
