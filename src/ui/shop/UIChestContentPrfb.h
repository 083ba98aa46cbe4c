#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// A pooled reward card of the chest's roulette line.
class UIChestContentPrfb : public BaseUI {
public:
    // Set by the layout.
    Ref<Image> _icon;
    Ref<Image> _frame;

    const Sprite& Icon() const { return _icon->GetSprite(); }
    Vec2 SizeDelta() const { return RectTransform::Of(GetNode()).SizeDelta(); }
    /// Keeps the height that the layout gave.
    void Init(const Sprite& icon, float width);

    int PreSpawn() const override { return 40; }

protected:
    void OnSpawn() override;
    void OnDespawn() override;
};

/// A pooled card of the chest's list of what it may hold, with the amounts under the picture.
class UIChestContentPreviewPrfb : public UIChestContentPrfb {
public:
    Ref<Text> _description;  // Set by the layout.

    const std::string& Description() const { return _description->GetText(); }
    void Init(const Sprite& icon, std::string description, float width);

    int PreSpawn() const override { return 10; }

protected:
    void OnDespawn() override;
};

/// A picture of a prize from a chest, and nothing more.
class ItemRewardFromChest : public BaseBehaviour {
public:
    Ref<Image> itemFromChestRewardSprite;
};

void Lay(UIChestContentPrfb& card, Node& root);
void Lay(UIChestContentPreviewPrfb& card, Node& root);

}  // namespace Quorvane
