#pragma once

#include "ui/port/UISettingsBase.h"

namespace Quorvane {

class Toggler;
class UILangFlag;

/// The port's settings: sound, camera, graphics, language, controls and water, with links to the store, the privacy
/// page and the community. Every change takes effect at once; the window reports what changed when it closes.
class UISettingsMenu final : public UISettingsBase {
public:
    // Set by the layout.
    Ref<Button> btnBack, btnClose;
    Ref<Slider> graphicSettings;
    Ref<Toggler> boxLevels, boxFlags;
    Ref<UIWaterSettings> _waterSettings;
    Ref<Button> playGames, rateGame, privacy, communityFirst, communitySecond;
    Ref<Text> version;
    Ref<Toggle> _generalToggle, _controllToggle;
    Ref<Node> _generalSettings, _generalTabLines, _controllSettings, _controllTabLines;

    static constexpr char CommunityFirstUrl[] = "https://community.quorvane.example/harbour";
    static constexpr char CommunitySecondUrl[] = "https://community.quorvane.example/fleet";

    void ChangeGraphic(float value);
    void SetGeneral(bool state);
    void SetControll(bool state);
    void OnBoxFlagsOnOnChanged(Toggle& selected);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override;
    void OnHide() override;
    std::string Source() const override { return "MainMenu"; }
    std::string Screen() const override { return "main_menu"; }

private:
    void OnSectorClicked(bool value);

    std::vector<Ref<Toggle>> levels;
    std::vector<Ref<UILangFlag>> flags;
};

void Lay(UISettingsMenu& window, Node& root);

}  // namespace Quorvane
