#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// Tells what premium adds to the silver and the experience of a battle.
class UIPopUpPremium final : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<Button> backButton, closeButton;
    Ref<Text> percentsSilverAndExp;

    /// Whole percentages, cut towards zero.
    static int Percent(double factor) { return static_cast<int>(factor * 100); }
    int SilverRate() const { return silverRate; }

protected:
    void OnEnable() override;
    void OnShow() override;
    void OnHide() override;

private:
    void RefreshLocalization();

    int silverRate = 0;
    int expRate = 0;
    std::string _statsLoc;
    bool _subscribed = false;
};

/// The battle modes as buttons, with a way back to the port.
class UIGameModeSelector final : public BaseUI {
public:
    // Set by the layout.
    std::vector<Ref<Button>> _btnModes;
    Ref<Button> _btnBack;

protected:
    void OnCreate() override;
};

/// Marks the place of the nations' choice in a scene; it does nothing by itself.
class UINationChoisePanel final : public Component {};

void Lay(UIPopUpPremium& window, Node& root);
void Lay(UIGameModeSelector& panel, Node& root);

}  // namespace Quorvane
