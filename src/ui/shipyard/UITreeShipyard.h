#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/ModelNames.h"
#include "core/resources/Assets.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"
#include "ui/shipyard/ShipHelper.h"

namespace Moravel::Models {
struct MoravelData;
}

namespace Quorvane {

/// A rank's column of the tree: one row of cards for each of the three categories.
class UITreeShipyardColumn : public Component {
public:
    // Set by the layout: light, medium and heavy, in that order.
    std::vector<Ref<Node>> _rows;
    Ref<Image> _backColor;
    Ref<Text> _rankText;

    const std::vector<Ref<Node>>& Rows() const { return _rows; }
    /// Every other column is shaded.
    void SetRank(int rank);
};

/// The lines that join a row's cards to the rows above and below it.
class UITreeShipyardCategoryLinkSlot : public Component {
public:
    enum CategoryLinks { None = 0, Up = 1, Down = 2, Left = 4, Right = 8 };

    // Set by the layout.
    Ref<Image> _upLinkLine, _downLinkLine, _leftLinkLine, _rightLinkLine;

    void SetCategoryLinkMode(int mode);
    int Links() const { return _links; }

private:
    int _links = None;
};

/// Every ship that the shipyard sells for money, as a tree: a column for each rank, a row for each category, silver
/// ships before gold ones. Tapping a card shows her figures.
class UITreeShipyard : public BaseUICloseable {
public:
    using ShipPriceType = Quorvane::ShipPriceType;

    /// Orders two ship ids silver before gold; a ship that the shipyard does not sell comes first.
    struct ShipPriceTypeComparer {
        int Compare(int x, int y) const;
        bool operator()(int x, int y) const { return Compare(x, y) < 0; }
    };

    // Set by the layout.
    ObjectTemplate _columnPrefab, _typesColumnPrefab, _emptyColumnPrefab, _slotPrefab, _linkSlotPrefab;
    Ref<Button> _backToMainButton, _freeSpaceButton;
    Ref<Node> _columnsContainer;
    Ref<ToggleGroup> _toggleGroup;

    /// Builds the tree, once.
    void PopulateScrollView();
    static std::map<ShipPriceType, std::vector<int>> GroupShipsByPrice(const std::vector<int>& ships);
    static ShipPriceType GetShipPriceTypeByShipId(int id);
    void OnShipSlotToggled(std::optional<int> shipId);
    void OnMainMenuButtonClick();

    using Ships = std::vector<const Models::MoravelData*>;
    static int FindFirstRank(const Ships& allShips);
    static int FindLastRank(const Ships& allShips);
    static int FindFirstRank(int category, const Ships& allShips);
    static int FindFirstShipIdInRow(const Ships& allShips);
    static int FindLastShipIdInRow(const Ships& allShips);
    static int FindFirstShipInAllRows(int category, const Ships& allShips);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override;

private:
    void Deselect();

    bool _populated = false;
};

void Lay(UITreeShipyard& tree, Node& root);
void Lay(UITreeShipyardColumn& column, Node& root);
void Lay(UITreeShipyardCategoryLinkSlot& link, Node& root);
/// The leading column that names the three rows.
void LayTypesColumn(Node& root);
void LayEmptyColumn(Node& root);

}  // namespace Quorvane
