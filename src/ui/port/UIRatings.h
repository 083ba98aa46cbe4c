#pragma once

#include <map>

#include "model/data/Tops.h"
#include "model/rules/Message.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"
#include "ui/port/MessageContoller.h"

namespace Quorvane {

class UIResorceView;

/// One row of a leaderboard: the place, the captain, the score and the prize.
class UIRatingsItem : public BaseUIBehaviour {
public:
    // Set by the layout. `textPlace` is absent on the rows that show the place as an icon.
    Ref<Node> iconPlace;
    Ref<Text> textPlace, player, points;
    Ref<UIResorceView> resorces;

    /// `place` counts from 0; without a reward the prize is empty.
    void SetData(int place, const Models::PlayerTopState& state, const Models::Reward* reward);
    void SetUserData(const std::string& place, const std::string& name, int score);
    void DeInit();
};

/// The leaderboards: a header per leaderboard that the player takes part in, the podium, the table, and the
/// player's own place.
class UIRatings final : public BaseUICloseable {
public:
    // Set by the layout. The title text of each header is its third child.
    Ref<Button> back, close;
    std::vector<Ref<Toggle>> topsHeaders;
    Ref<UIRatingsItem> place1, place2, place3;
    Ref<Node> tableItems;
    Ref<UIRatingsItem> placePlayer;
    Ref<Text> description;

    /// Does nothing for the leaderboard shown.
    void SetTop(const std::string& newKind);
    void Refresh(const std::string& topName);
    void SetData(const std::vector<Models::PlayerTopState>& data);
    const std::string& Kind() const { return kind; }

protected:
    void OnCreate() override;
    void OnShow() override;

private:
    void OnUpdateLocalization();

    std::vector<Ref<UIRatingsItem>> items;
    std::string kind;
    std::map<std::string, std::string> _locDescription;
    int _awarded = 0;
};

/// A prize won in a leaderboard, shown as a dialog.
struct TopAwardMessageView final : Models::TopAwardMessage, IMessageView {
    void ShowDialogWindow() const override;
};

/// Makes the reader of messages create the views above.
void RegisterMessageViews();

void Lay(UIRatings& window, Node& root);
void Lay(UIRatingsItem& row, Node& root);

}  // namespace Quorvane
