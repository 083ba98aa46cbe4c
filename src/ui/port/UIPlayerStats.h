#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// The player's profile: the name, which can be edited, the id, which can be copied, the rank and experience, the
/// battle figures, and the binding of the account to a social sign-in.
class UIPlayerStats final : public BaseUICloseable {
public:
    // Set by the layout. `textName` carries the input field that edits the name.
    Ref<Button> btnBack, btnClose;
    Ref<InputField> textName;
    Ref<Image> iconRank;
    Ref<Text> textRank, textPoints, textWins, textKills, textDamage, textBattles, textAccuracy;
    Ref<Button> _btnAccount;
    Ref<Text> _textAccount;
    Ref<Button> btnCopyPlayerId;
    Ref<Text> textCopyPlayerId, textPlayerId, textPlayerIdLabel;

    /// In 16-bit text units, as the backend counts them.
    static constexpr std::size_t NameLengthLimit = 20;

    /// Sends the edited name, unless it is empty or too long.
    void UpdateName(const std::string& s);
    void UpdateStats();
    void UpdateAccount();
    void UpdateAccState();
    void OnAccountClick();
    void OnBtnCopyPlayerId();

protected:
    void OnCreate() override;
    void OnShow() override;
};

void Lay(UIPlayerStats& window, Node& root);

}  // namespace Quorvane
