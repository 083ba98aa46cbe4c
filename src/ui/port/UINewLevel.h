#pragma once

#include "core/resources/Assets.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// The level-up card that greets the player in the port: the new rank and the money that came with it.
class UINewLevel : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<Image> imageLevel;
    Ref<Text> textLevel;
    Ref<Node> boxGold, boxSilver, boxPoint;
    Ref<Text> textGold, textSilver, textPoint;
    Ref<Button> close;

    /// `level` counts from 0. A box shows only for an amount above 0.
    void SetValues(int level, int gold, int silver, int point);

protected:
    void OnSpawn() override;
};

/// The morale bar with a mark at each step of the battle bonus.
class UIMainStats : public BaseUI {
public:
    // Set by the layout.
    ObjectTemplate ScalePrefab, TextPrefab;
    Ref<RectTransform> OuterRect;
    Ref<Text> moralePercentage;
    Ref<Image> moraleBar;
    Ref<Button> MoralePopUp;

    void OnPlayerMoraleUpdate(int newVal);
    int Morale() const { return _morale; }

protected:
    void OnSpawn() override;
    void OnDespawn() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Redraw();

    int _morale = 0;
};

/// A closeable panel about morale. Nothing in the game opens it.
/// A panel of text that the back key closes; nothing opens it.
class UIMoralePopUP : public BaseUICloseable {};

void Lay(UINewLevel& popup, Node& root);
void Lay(UIMainStats& bar, Node& root);
void Lay(UIMoralePopUP& popup, Node& root);
/// The morale bar's step mark and step label, made by name.
void LayMoraleMark(Node& root);
void LayMoraleLabel(Node& root);

}  // namespace Quorvane
