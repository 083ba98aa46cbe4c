/*
 * Runs the port's ship strip and the tabs above it. A tab change ends in `ToggleTab`, which stores
 * the tab and raises `TabToggledEvent`; the ships panel answers with `Refresh`, which returns the
 * old cards to the pool and spawns those of the new tab. Picking a card goes through `ShipToggled`
 * to `ShipSelected`. The `_inited` flag mutes `ShipToggled` while the strip is being rebuilt, and
 * `_shipsContainer` must point at the simple or the premium container before cards are placed,
 * since the toggle group and scroll view are found through it.
 */
#include "ui/port/UIMainMenuShipsPanel.h"

#include <algorithm>
#include <stdexcept>

#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "base/Strings.h"
#include "core/boot/Boot.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "core/util/ListExtensions.h"
#include "core/util/Utils.h"
#include "model/CommonData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/framework/widgets/UIExtensions.h"
#include "ui/port/UIMainMenu.h"
#include "ui/port/UIMainMenuShipItem.h"
#include "ui/port/UIMainMenuShipyardLinkSlot.h"
#include "ui/shipyard/ShipParamsForUI.h"
#include "ui/shipyard/UITreeShipyardShipSlot.h"
#include "ui/workshop/ShipPriceComparer.h"

namespace Quorvane {

using TabsIndex = MainMenuTabs::TabsIndex;

namespace {

std::string_view NameOf(TabsIndex tab) {
    switch (tab) {
        case TabsIndex::Favorites: return "Favorites";
        case TabsIndex::Shop: return "Shop";
        case TabsIndex::Port: return "Port";
        default: return "Undefined";
    }
}

int PowerOf(int shipId) {
    return ShipParamsForUI::GetPower(BackendServices::PlayerData(), shipId);
}

/// The ships of the static map that pass `keep`, strongest first: rank, then power.
std::vector<int> StrongestFirst(auto keep) {
    std::vector<int> ships;
    for (const auto& [id, data] : BackendServices::CommonData().ShipsMap) {
        if (keep(id)) ships.push_back(id);
    }
    const auto& map = BackendServices::CommonData().ShipsMap;
    // Pairs compare by rank first, so rank 3 with power 500 comes before rank 2 with power 900.
    // The stable sort leaves full ties in the order of the map.
    std::ranges::stable_sort(ships, std::greater{}, [&](int id) { return std::pair(map.at(id).Rank, PowerOf(id)); });
    return ships;
}

/// Cheapest first: rank, then the kind of price, then power.
std::vector<int> UnownedWeakestFirst() {
    std::vector<int> ships;
    for (const auto& [id, data] : BackendServices::CommonData().ShipsMap) {
        if (BackendServices::Backend().LackShip(id)) ships.push_back(id);
    }
    const auto& map = BackendServices::CommonData().ShipsMap;
    const auto priceOf = [](int id) -> Models::PricePtr {
        // A ship that has no shipyard item is compared with a null price.
        const auto* item = BackendServices::Backend().GetShipyardItemByShipId(id);
        return item ? item->Price : nullptr;
    };
    std::ranges::stable_sort(ships, [&](int a, int b) {
        if (map.at(a).Rank != map.at(b).Rank) return map.at(a).Rank < map.at(b).Rank;
        // Only ships of equal rank get this far, and power counts only when the comparer returns
        // 0.
        if (const int byPrice = ShipPriceComparer::Compare(priceOf(a), priceOf(b)); byPrice != 0) return byPrice < 0;
        return PowerOf(a) < PowerOf(b);
    });
    return ships;
}

std::string JoinIds(const std::vector<int>& ids) {
    std::vector<std::string> texts;
    for (const int id : ids) texts.push_back(std::to_string(id));
    return Strings::Join(texts, ", ");
}

}  // namespace

// The tabs

void UIMainMenuTab::OnCreate() {
    if (!tabToggle) tabToggle = GetNode().Require<Toggle>();
    // A group already set on the toggle is kept.
    if (tabToggleGroup && !tabToggle->Group()) tabToggle->SetGroup(tabToggleGroup.Get());
}

void UIMainMenuTab::OnStart() {
    // Sets only the first colour, from the toggle's state; the picture and `slaveTab` wait for
    // `SetTabGraphicMode`.
    if (colorableElement)
        colorableElement->SetColor(tabToggle->IsOn() ? modeColors.tabActiveColor : modeColors.tabInactiveColor);
}

void UIMainMenuTab::SetTabGraphicMode(TabMode mode) {
    Sprite sprite;
    // The sprite is picked before anything is changed, so a bad mode throws with the tab's look
    // untouched.
    switch (mode) {
        case TabMode::active: sprite = modeImages.tabActiveImage; break;
        case TabMode::inactiveLeft: sprite = modeImages.tabInactiveLeftImage; break;
        case TabMode::inactiveRight: sprite = modeImages.tabInactiveRightImage; break;
        default: throw std::out_of_range("mode");
    }
    const bool active = mode == TabMode::active;
    if (targetGraphic) targetGraphic->SetSprite(std::move(sprite));
    if (colorableElement) colorableElement->SetColor(active ? modeColors.tabActiveColor : modeColors.tabInactiveColor);
    SetVisible(slaveTab, active);
}

void UIMainMenuTabPanel::OnCreate() {
    for (const TabsIndex tab : {TabsIndex::Favorites, TabsIndex::Shop, TabsIndex::Port}) {
        // The tab's number is its binding id and comes back as `key.val`. The last argument is a
        // condition that holds the binding back while `ForceSetTab` sets the toggle itself.
        UIServices::UIManager().Bind(
            TabOf(tab)->tabToggle, UIEnums::UIMainMenu_Tab, [this](UIKey key) { TabToggled(key.val); },
            static_cast<int>(tab), [this] { return !inInit; });
    }
}

TabsIndex UIMainMenuTabPanel::CurrentActiveTab() {
    // The first reading stores its choice, so `IsDecided` is true from then on, but it raises no
    // event and redraws no tab.
    if (_currentActiveTab == TabsIndex::Undefined)
        _currentActiveTab = BackendEx::AnyShipLacking() ? TabsIndex::Shop : TabsIndex::Port;
    return _currentActiveTab;
}

void UIMainMenuTabPanel::TabToggled(int id) {
    const auto tab = static_cast<TabsIndex>(id);
    Log::Info("TabToggled: {} {}", static_cast<int>(UIEnums::UIMainMenu_Tab), id);
    Log::Info("new tab = {}, old tab = {}, refreshing = {}", NameOf(tab), NameOf(_currentActiveTab),
              ToText(tab != _currentActiveTab));
    // The tab already chosen is ignored here, which spares a rebuild of the strip; `ForceSetTab`
    // gets round this by calling `ToggleTab` directly.
    if (tab != _currentActiveTab) ToggleTab(tab);
}

void UIMainMenuTabPanel::ToggleTab(TabsIndex tab) {
    using Mode = UIMainMenuTab::TabMode;
    Log::Info("ToggleTab: {}", NameOf(tab));
    // Stored before the event is raised, so a listener that reads the current tab gets the new
    // one.
    _currentActiveTab = tab;
    TabToggledEvent.Raise(tab);
    // In the order Favorites, Shop, Port, tabs before the chosen one get `inactiveRight` and tabs
    // after it get `inactiveLeft`. With Shop chosen, Favorites is `inactiveRight` and Port is
    // `inactiveLeft`.
    const auto set = [this](Mode favorites, Mode shop, Mode port) {
        tabs.Favorites->SetTabGraphicMode(favorites);
        tabs.Shop->SetTabGraphicMode(shop);
        tabs.Port->SetTabGraphicMode(port);
    };
    if (tab == TabsIndex::Port) set(Mode::inactiveRight, Mode::inactiveRight, Mode::active);
    if (tab == TabsIndex::Shop) set(Mode::inactiveRight, Mode::active, Mode::inactiveLeft);
    if (tab == TabsIndex::Favorites) set(Mode::active, Mode::inactiveLeft, Mode::inactiveLeft);
    UISound::Post("UI_ClickTab");
}

void UIMainMenuTabPanel::ForceSetTab(TabsIndex tab, bool blockEvent) {
    // Looked up first, so a bad tab throws before `inInit` or any toggle changes.
    const Ref<UIMainMenuTab> chosen = TabOf(tab);
    // `blockEvent` silences only the toggle's binding. `ToggleTab` below still raises
    // `TabToggledEvent`, which is what rebuilds the strip.
    inInit = blockEvent;
    chosen->tabToggle->SetIsOn(true);
    ToggleTab(tab);
    inInit = false;
}

Ref<UIMainMenuTab> UIMainMenuTabPanel::TabOf(TabsIndex tab) const {
    switch (tab) {
        case TabsIndex::Favorites: return tabs.Favorites;
        case TabsIndex::Shop: return tabs.Shop;
        case TabsIndex::Port: return tabs.Port;
        default: throw std::out_of_range("tab");
    }
}

// The strip

void UIMainMenuShipsPanel::OnCreate() {
    TransformChildExtension::KillAllChildren(*_shipsContainerGroup);
    TransformChildExtension::KillAllChildren(*_premShipsContainerGroup);
    SetVisible(_premiumShipSlot, false);
    _tabsPanel->TabToggledEvent.Add(this, &UIMainMenuShipsPanel::Refresh);
    // Id 2 keeps this binding apart from that of the strip's link card, which uses the same key
    // under id 10.
    UIServices::UIManager().Bind(
        _openTreeShipyardButton, UIEnums::UIMainMenu_ShipYard,
        [] {
            UIServices::UI().ShowTreeShipyard();
            UISound::Post("UI_ClickShipyard");
        },
        2);
    _shipItemsPool.emplace(_shipItemPrefab.name, 0);
    // A bought ship changes owner lists, so the current tab is rebuilt: in the Shop its card goes,
    // in the Port it appears.
    Messenger::Common().Subscribe<ShipBuyMessage>(*this, [this](const ShipBuyMessage&) { Refresh(CurrentTab()); });
}

void UIMainMenuShipsPanel::Init(TabsIndex tab) {
    // The tab comes first because the forced ship can only be found among cards already spawned.
    ForceTab(tab);
    UIMainMenu& menu = *UIServices::UI().MainMenu;
    // The exchange empties the request as it is read, so it works once and a later `Init` does not
    // pick the same ship again.
    if (const auto forced = std::exchange(menu.ForcedShipId, std::nullopt)) ForceToggleItem(*forced);
}

void UIMainMenuShipsPanel::Refresh(TabsIndex tab) {
    // From here until the end of the method `ShipToggled` ignores toggles, so switching cards
    // while building neither changes the selection nor plays the click sound.
    _inited = false;
    ClearSpawnedShips();
    SetVisible(_noFavoritesPanel, false);
    switch (tab) {
        case TabsIndex::Port: SpawnOwned(); break;
        case TabsIndex::Shop: SpawnUnowned(); break;
        case TabsIndex::Favorites: SpawnFavorites(); break;
        default: throw std::out_of_range("tab");
    }
    _inited = true;
}

void UIMainMenuShipsPanel::ClearSpawnedShips() {
    _premiumShipSlot->SetActionNull();
    _premiumShipSlot->SetShipID(std::nullopt);
    // The list is emptied before the loop starts, so it never holds cards that are already back in
    // the pool.
    for (const auto& card : std::exchange(_spawnedShipSlots, {})) {
        if (!card) continue;
        card->SetActionNull();
        card->PoolController().ReturnToPool();
    }
    if (_shipyardLink) std::exchange(_shipyardLink, {})->Despawn();
}

void UIMainMenuShipsPanel::PlaceCard(int shipId, bool switchedOff) {
    auto& card = _shipItemsPool->GetObject(_shipsContainer.Get());
    card.SetScale(1);
    card.SetToggleGroup(&Group());
    // A pooled card may still be switched on from its last use. It is switched off without
    // notifying, so no selection follows.
    if (switchedOff) card.ItemToggle->SetIsOnWithoutNotify(false);
    card.SetShipID(shipId);
    card.SetShortenName(true);
    card.shipIdToggled.Add(this, &UIMainMenuShipsPanel::ShipToggled);
    // Returned cards are parented to the panel's own node, outside the strip's container.
    card.PoolController().SetReturnedItemsParent(GetNode());
    _spawnedShipSlots.emplace_back(card);
}

ToggleGroup& UIMainMenuShipsPanel::Group() const {
    return _shipsContainer->Require<ToggleGroup>();
}

ScrollView& UIMainMenuShipsPanel::Scroll() const {
    // Follows `_shipsContainer`, so the answer changes with the layout in use.
    return _shipsContainer == _premShipsContainerGroup ? *_premScroll : *_scroll;
}

void UIMainMenuShipsPanel::UseSimpleLayout() {
    SetVisible(_simpleLayout, true);
    SetVisible(_premiumLayout, false);
    _scroll->ScrollToStart();
    // Must precede `Group()`, which looks for the toggle group on this container.
    _shipsContainer = _shipsContainerGroup;
    // Lets the group stand with no card on while the strip is filled; the spawning methods turn it
    // off again at the end.
    Group().allowSwitchOff = true;
}

void UIMainMenuShipsPanel::SpawnOwned() {
    UseSimpleLayout();
    for (const int id : StrongestFirst([](int id) { return BackendServices::Backend().HasShip(id); }))
        PlaceCard(id, false);
    // The link card is spawned after the ships, which puts it last in the strip.
    if (BackendEx::AnyShipLacking()) {
        _shipyardLink = Boot::Spawn<UIMainMenuShipyardLinkSlot>(_shipsContainer.Get());
        _shipyardLink->Show();
    }
    // The player's current ship is switched on before the group stops allowing an empty choice.
    ForceToggleItem(BackendServices::Backend().Player().CurrentShip);
    Group().allowSwitchOff = false;
}

void UIMainMenuShipsPanel::SpawnUnowned() {
    std::vector<int> ships = UnownedWeakestFirst();
    std::vector<int> candidates;
    for (const int id : ForcedShipIds) {
        // Keeps only featured ships the player still lacks: if just 33 and 16 are missing, the
        // candidates are 33 and 16, and one is drawn at random.
        if (std::ranges::count(ships, id) > 0) candidates.push_back(id);
    }
    if (!candidates.empty()) {
        SetVisible(_premiumLayout, true);
        SetVisible(_simpleLayout, false);
        _shipsContainer = _premShipsContainerGroup;
        const int featured = IListEx::RandomElement(candidates, RandomHelper::Random());
        // Removed from the strip so that the featured ship does not appear twice.
        std::erase(ships, featured);
        SetVisible(_premiumShipSlot, true);
        _premiumShipSlot->SetToggleGroup(&Group());
        _premiumShipSlot->SetShipID(featured);
        _premiumShipSlot->SetShortenName(true);
        _premiumShipSlot->shipIdToggled.Add(this, &UIMainMenuShipsPanel::ShipToggled);
        // The pick is put off by a frame because `_inited` is still false here and `ShipToggled`
        // would drop it.
        Boot::WaitFrames(1, *this, [this, featured] {
            // Another refresh may have emptied the slot or given it a different ship during that
            // frame.
            if (_premiumShipSlot->ShipID() != featured) return;
            _premiumShipSlot->ItemToggle->SetIsOn(true);
            ShipToggled(featured);
        });
    } else {
        SetVisible(_simpleLayout, true);
        SetVisible(_premiumLayout, false);
        _shipsContainer = _shipsContainerGroup;
    }
    Group().allowSwitchOff = true;
    Scroll().ScrollToStart();
    // The cards are placed switched off, leaving the choice to the featured ship when there is
    // one.
    for (const int id : ships) PlaceCard(id, true);
    Group().allowSwitchOff = false;
}

void UIMainMenuShipsPanel::SpawnFavorites() {
    Log::Info("SpawnFavorites()");
    UseSimpleLayout();
    const std::vector<int> favorites = BackendServices::Backend().FavoritedShipsList();
    Log::Info("Favlist = {}", JoinIds(favorites));
    // Filtering the static map gives the favorites by rank and power, not in the order of the
    // saved list.
    const std::vector<int> ships = StrongestFirst([&](int id) { return std::ranges::count(favorites, id) > 0; });
    Log::Info("shipList = {}", JoinIds(ships));
    SetVisible(_noFavoritesPanel, ships.empty());
    for (const int id : ships) PlaceCard(id, false);
    // If the current ship is not a favorite, this finds no card and raises nothing.
    ForceToggleItem(BackendServices::Backend().Player().CurrentShip);
    Group().allowSwitchOff = false;
}

void UIMainMenuShipsPanel::ForceToggleItem(int shipId) {
    // No container is set before the first refresh, so there is nothing to search.
    if (!_shipsContainer) return;
    const auto card =
        std::ranges::find_if(_spawnedShipSlots, [&](const auto& slot) { return slot->ShipID() == shipId; });
    if (card == _spawnedShipSlots.end()) return;
    const Ref<UITreeShipyardShipSlot> found = *card;
    found->ItemToggle->SetIsOn(true);
    found->ForceUpdateAnimator();
    // Raised directly because `ShipToggled` is muted when this runs inside a refresh.
    // `CurrentSelectedShip` is not written here.
    ShipSelected.Raise(shipId);
    // Scrolling waits a frame, then checks that the card still exists and is shown, since the
    // strip may have been rebuilt meanwhile.
    Boot::WaitFrames(1, *this, [this, found] {
        if (found && found->GetNode().IsActiveInTree())
            UIExtensions::HorizontalSnapToElement(*_scroll, found->GetRect());
    });
}

void UIMainMenuShipsPanel::ShipToggled(std::optional<int> shipId) {
    // An empty id carries no choice, so the last selected ship stays.
    if (!shipId || !_inited) return;
    CurrentSelectedShip = *shipId;
    ShipSelected.Raise(*shipId);
    UISound::Post("UI_ClickShip");
}

void UIMainMenuShipsPanel::TryToggleStar(int shipId) {
    if (!_tabsPanel->IsDecided()) return;
    for (Node* child : _shipsContainerGroup->Children()) {
        // The container may also hold the link card, which has no ship item and is passed over.
        auto* item = child->Get<UIMainMenuShipItem>();
        if (item && item->ShipId() == shipId) item->RefreshStar();
    }
}

}  // namespace Quorvane
