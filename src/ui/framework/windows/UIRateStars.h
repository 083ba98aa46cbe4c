#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// One star of the rating.
class UIRateStarItem : public BaseUIBehaviour {
public:
    // Set by the layout.
    Ref<Node> off;
    Ref<Node> on;
    Ref<Button> button;

    /// Carries the star's index.
    Event<int> Clicked;

    UIRateStarItem& Init(int index);
    void Set(bool lit);
};

/// Takes a rating of less than five stars, which goes to the analytics and not to the store.
class UIRateStars : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<Node> stars;
    Ref<Button> goBack;
    Ref<Button> send;

    void SetRate(int val);
    void OnSend();

protected:
    void OnSpawn() override;

private:
    std::vector<Ref<UIRateStarItem>> _items;
    int _rate = 0;
};

void Lay(UIRateStars& window, Node& root);

}  // namespace Quorvane
