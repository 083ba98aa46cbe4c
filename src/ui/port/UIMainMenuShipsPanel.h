#pragma once

#include <optional>
#include <vector>

#include "core/components/BaseUI.h"
#include "core/pools/Pool.h"
#include "core/resources/Assets.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/widgets/LookRecords.h"

namespace Quorvane {

class UIMainMenuShipyardLinkSlot;
class UIMainMenuTab;
class UITreeShipyardShipSlot;

/// The three tabs of the port's ship strip, and their numbers.
struct MainMenuTabs {
    enum class TabsIndex { Undefined = 0, Favorites = 1, Shop = 2, Port = 3 };

    Ref<UIMainMenuTab> Favorites;
    Ref<UIMainMenuTab> Shop;
    Ref<UIMainMenuTab> Port;
};

/// One tab above the port's ship strip. Its picture and colour tell the chosen tab from those to its left and right.
class UIMainMenuTab : public Component {
public:
    enum class TabMode { active = 0, inactiveLeft = 1, inactiveRight = 2 };

    // Set by the layout. Without a toggle of its own the tab takes the one on its node.
    Ref<Image> targetGraphic;
    Ref<Toggle> tabToggle;
    Ref<ToggleGroup> tabToggleGroup;
    Ref<Graphic> colorableElement;
    MainMenuTabModeImages modeImages;
    MainMenuTabModeColors modeColors;
    /// Shown only while the tab is the chosen one.
    Ref<Node> slaveTab;

    /// Throws `std::out_of_range` naming "mode" for a value outside the enumeration.
    void SetTabGraphicMode(TabMode mode);

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// The three tabs of the ship strip. Until it is first asked, no tab is chosen.
class UIMainMenuTabPanel : public Component {
public:
    MainMenuTabs tabs;  // Set by the layout.

    Event<MainMenuTabs::TabsIndex> TabToggledEvent;

    /// Decided on the first reading: the Shop while the player lacks a ship, else the Port.
    MainMenuTabs::TabsIndex CurrentActiveTab();
    void ToggleTab(MainMenuTabs::TabsIndex tab);
    /// Rebuilds the strip even for the current tab. Throws `std::out_of_range` naming "tab" for 0 and others.
    void ForceSetTab(MainMenuTabs::TabsIndex tab, bool blockEvent);
    bool IsDecided() const { return _currentActiveTab != MainMenuTabs::TabsIndex::Undefined; }

protected:
    void OnCreate() override;

private:
    void TabToggled(int id);
    Ref<UIMainMenuTab> TabOf(MainMenuTabs::TabsIndex tab) const;

    bool inInit = false;
    MainMenuTabs::TabsIndex _currentActiveTab = MainMenuTabs::TabsIndex::Undefined;
};

/// The fleet as a strip of cards, under the tabs Port (owned ships), Shop (the others, one featured in a large card)
/// and Favorites. Picking a card raises `ShipSelected`.
class UIMainMenuShipsPanel : public BaseUIBehaviour {
public:
    // Set by the layout.
    Ref<UIMainMenuTabPanel> _tabsPanel;
    Ref<Button> _openTreeShipyardButton;
    Ref<Node> _noFavoritesPanel;
    Ref<Node> _simpleLayout, _shipsContainerGroup;
    Ref<ScrollView> _scroll;
    Ref<Node> _premiumLayout, _premShipsContainerGroup;
    Ref<ScrollView> _premScroll;
    Ref<UITreeShipyardShipSlot> _premiumShipSlot;
    ObjectTemplate _shipItemPrefab;

    static constexpr int ForcedShipIds[] = {31, 33, 32, 16, 34};

    Event<int> ShipSelected;
    int CurrentSelectedShip = 0;

    MainMenuTabs::TabsIndex CurrentTab() { return _tabsPanel->CurrentActiveTab(); }
    void Init(MainMenuTabs::TabsIndex tab);
    void ForceTab(MainMenuTabs::TabsIndex tab) { _tabsPanel->ForceSetTab(tab, true); }
    /// Throws `std::out_of_range` naming "tab" for 0 and others.
    void Refresh(MainMenuTabs::TabsIndex tab);
    void ForceToggleItem(int shipId);
    void TryToggleStar(int shipId);

    /// The cards now in the strip, in order; the featured card is not among them.
    const std::vector<Ref<UITreeShipyardShipSlot>>& SpawnedShipSlots() const { return _spawnedShipSlots; }
    bool HasShipyardLink() const { return static_cast<bool>(_shipyardLink); }

protected:
    void OnCreate() override;

private:
    void ClearSpawnedShips();
    void PlaceCard(int shipId, bool switchedOff);
    void UseSimpleLayout();
    void SpawnOwned();
    void SpawnUnowned();
    void SpawnFavorites();
    void ShipToggled(std::optional<int> shipId);
    ToggleGroup& Group() const;
    ScrollView& Scroll() const;

    std::optional<Pool<UITreeShipyardShipSlot>> _shipItemsPool;
    std::vector<Ref<UITreeShipyardShipSlot>> _spawnedShipSlots;
    Ref<Node> _shipsContainer;
    Ref<UIMainMenuShipyardLinkSlot> _shipyardLink;
    bool _inited = false;
};

void Lay(UIMainMenuShipsPanel& panel, Node& root);

}  // namespace Quorvane
