#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class Tapper;
class UIProgressBarMove;

/// The player's name, rank and progress to the next level, at the top left of the port. A tap opens the profile.
class UIPlayerHeader : public BaseUI {
public:
    // Set by the layout. The bar is optional.
    Ref<Text> playerName, rank, experience;
    Ref<Image> rankicon;
    Ref<UIProgressBarMove> progressBar;
    Ref<Tapper> showProfile;

    void UpdatePlayerPanel();
    void UpdateLocalization();

protected:
    void OnSpawn() override;
    void OnDestroy() override;

private:
    std::string _levelLoc;
};

void Lay(UIPlayerHeader& header, Node& root);

}  // namespace Quorvane
