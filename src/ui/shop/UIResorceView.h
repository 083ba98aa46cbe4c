#pragma once

#include <vector>

#include "core/components/BaseObj.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// One amount with its icon.
class UIResourceViewItem : public BaseBehaviour {
public:
    // Set by the layout.
    Ref<Text> value;
    Ref<Image> icon;
};

/// Shows amounts in a fixed number of places.
class UIResorceView : public BaseObj {
public:
    std::vector<Ref<UIResourceViewItem>> items;  // Set by the layout.

    /// Fills the next free place; does nothing when there is none.
    void View(std::string value, Sprite icon);
    void DeInit();

private:
    std::size_t _cnt = 0;
};

/// A centred grid of `places` reward tiles, all hidden.
UIResorceView& AddResourceView(Node& parent, int places);

}  // namespace Quorvane
