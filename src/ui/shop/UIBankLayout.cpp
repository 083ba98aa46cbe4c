/*
 * Builds the bank's screen in code: a header, a row of six tabs and, under it, six pages laid one
 * over another. Lay fills the references that UIBank declares, while the helpers make the cards
 * and attach the item components that run them. The helpers set code names, text keys and widget
 * references; the prices and held counts of the shop items are filled in later by their Init.
 * LayGoldCard and LaySilverCard lay out templates rather than parts of the screen, and the
 * currency tabs refer to those by name.
 */
#include "ui/shop/FreeGoldInBank.h"
#include "ui/shop/UIAdditionalSalesItem.h"
#include "ui/shop/UIBank.h"
#include "ui/shop/UIChestItem.h"
#include "ui/shop/UICurrencyBank.h"
#include "ui/shop/UIPriceButton.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

constexpr Vec2 CardSize{340, 500};

/// A tall card with a picture, a name and a line under it; answers the column under the line.
struct ShopCard {
    Made<Node> card;
    Made<Image> picture;
    Made<Text> name;
};

// Together with CardSize.x this bounds a card in a spread row: four chests need at least 4 x 340 =
// 1360 plus gaps and padding, and three cards grow to at most 3 x 480 = 1440.
constexpr float WidestCard = 480;
// The name works as a mark: AddSpreadRow puts it on the row and AddShopCard reads it off the
// parent, so a row under another name gets cards of fixed width.
constexpr std::string_view SpreadRow = "SpreadCards";

ShopCard AddShopCard(Parent parent, std::string_view nameKey = {}, Sprite picture = {}) {
    const auto card = Card(parent).Height(CardSize.y).Pad(Space::Normal).Gap(Space::Tight);
    if (parent.GetNode().Name() == SpreadRow) {
        card.MinWidth(CardSize.x).MaxWidth(WidestCard).Flex();
    } else {
        card.Width(CardSize.x);
    }
    // Widgets stand in the column in the order they are made, so callers add what belongs under
    // the picture after this returns, with the buttons last.
    const auto name = Heading(card, nameKey).FontSize(FontSizes::Heading - 4);
    const auto image = Picture(card, std::move(picture)).Flex();
    return {card, image, name};
}

/// The price button at the foot of a card, given to the item that it buys.
void AddBuyButton(auto& item, Parent card) {
    // Works for item types that have `_buyBtn`, `_priceTxt` and `_priceIcon`. The gold icon is a
    // starting value: UIInternalBuyObject::Init swaps it for the icon of the price's kind.
    const auto buy = PriceButton(card, "bank_buy", {.icon = "gold", .look = Look::Primary}).Fill();
    item._buyBtn = buy;
    item._priceTxt = buy.price;
    item._priceIcon = buy.icon;
}

/// Five cards fit a 16:9 or a 4:3 screen side by side; a row that leaves room over lies in the middle of its panel.
Made<Node> AddCardRow(Parent panel) {
    const auto scroll = ScrollRow(panel).Flex().Fill();
    scroll->centreShort = true;
    return Row(scroll).Gap(Space::Normal).Pad({Space::Normal, 0});
}

/// For a few cards, which always fit: they grow to share the panel's width rather than huddle at its left.
Made<Node> AddSpreadRow(Parent panel) {
    return Row(panel).Named(std::string(SpreadRow)).Flex().Fill().Gap(Space::Wide).Pad({Space::Normal, 0});
}

void LaySalesItem(Parent row, std::string codeName, Sprite picture) {
    // Copied here and moved only below, because the picture serves twice: on the card at once, and
    // as the item's fallback when its reward has no icon.
    const auto parts = AddShopCard(row, {}, picture);
    auto& item = parts.card.With<UIAdditionalSalesItem>();
    // Init looks up the shop order by this code and also builds text keys from it: "premium_1"
    // gives "bank_item_premium_1".
    item._codeName = std::move(codeName);
    item._picture = std::move(picture);
    item._nameTxt = parts.name;
    item._icon = parts.picture;
    item._offerTxt = Title(parts.card).Tint(Colors::Gold);
    AddBuyButton(item, parts.card);
}

/// A card for an item of which the player holds a count: name, picture, a description, the count and the price.
template <class Item>
Item& LayCounted(Parent row, std::string codeName, std::string_view nameKey, std::string_view descriptionKey = {}) {
    const auto parts = AddShopCard(row);
    auto& item = parts.card.With<Item>();
    item._codeName = std::move(codeName);
    item._nameLocCode = nameKey;
    item._remainLocCode = "bank_item_remain";
    item._offerNameTxt = parts.name;
    item._icon = parts.picture;
    const auto description = Caption(parts.card, descriptionKey).FontSize(FontSizes::Caption - 3).Wrapped().Height(64);
    // UIConsumableShopItem writes its formatted text through this reference. An item type without
    // the field compiles too and keeps the text of descriptionKey.
    if constexpr (requires { item._descriptionTxt; }) item._descriptionTxt = description;
    item._remainsTxt = Label(parts.card).Centered().Tint(Colors::Muted);
    AddBuyButton(item, parts.card);
    return item;
}

void LayConsumable(Parent row, std::string codeName, UIConsumableShopItem::_consumableType type,
                   std::string_view nameKey, std::string_view descriptionKey) {
    // The item fills the description in itself, with the consumable's figures.
    auto& item = LayCounted<UIConsumableShopItem>(row, std::move(codeName), nameKey);
    // Held picks the player's counter by this type, so it has to agree with the code name:
    // "repair_hull" goes with RepeatHull, which counts planks.
    item._type = type;
    item._descriptionLocCode = descriptionKey;
}

/// The common parts of a chest card: name, picture with the count badge, and the look inside.
template <class Item>
Item& LayChestCard(Parent row, ChestsType type) {
    const std::string kind = ChestKind(type);
    // A kind of "silver" gives the text key "bank_chest_silver" and the picture "silver_chest", so
    // a new chest type needs both under its own kind.
    const auto parts = AddShopCard(row, "bank_chest_" + kind, kind + "_chest");
    auto& item = parts.card.With<Item>();
    item._type = type;
    item._previewBtn = LinkButton(parts.card, "bank_chest_contents").AlignSelf(Align::Center);
    const auto badge = Badge(parts.picture, {}, Colors::Ally);
    item._remains = badge.GetNode();
    item._remainsTxt = badge.text;
    return item;
}

void LayChests(Parent panel) {
    const auto row = AddSpreadRow(panel);

    auto& bronze = LayChestCard<UIChestFreeItem>(row, ChestsType::bronze);
    // Starts hidden, and the item gets the whole row as `_chestTimer`, so icon and figure can show
    // or hide together.
    const auto timer = Row(bronze).Gap(Space::Tight).Height(80).Hidden();
    Icon(timer, "timer", 40).Tint(Colors::Muted);
    bronze._chestTimerTxt = Number(timer).Tint(Colors::Parchment);
    bronze._chestTimer = timer.GetNode();
    bronze._openBtn = PrimaryButton(bronze, "bank_chest_open", "play").Fill();

    for (const ChestsType type : {ChestsType::silver, ChestsType::gold}) {
        auto& chest = LayChestCard<UIChestBuyItem>(row, type);
        chest._openBtn = PrimaryButton(chest, "bank_chest_open", "play").Fill();
        const auto buy = PriceButton(chest, "bank_buy", {.icon = "gold", .look = Look::Primary}).Fill();
        chest._buyBtn = buy;
        chest._buyBtnTxt = buy.price;
        chest._buyBtnImg = buy.icon;
    }

    // Laid without LayChestCard: a progress bar stands where the others have a count badge, and no
    // chest type is set.
    const auto vipParts = AddShopCard(row, "bank_chest_vip", "vip_chest");
    auto& vip = vipParts.card.With<UIChestProgressItem>();
    vip._previewBtn = LinkButton(vipParts.card, "bank_chest_contents").AlignSelf(Align::Center);
    const auto bar = ProgressBar(vipParts.card, Colors::Gold, 34);
    vip._progress = bar.fill;
    vip._progressTxt = bar.text;
    vip._openBtn = PrimaryButton(vipParts.card, "bank_chest_open", "play").Fill();
    const auto locked = Button(vipParts.card, "bank_chest_vip_locked", {.icon = "lock"}).Fill();
    locked->SetInteractable(false);
    vip._unactiveBtn = locked;
}

void LayItems(Parent panel) {
    using Type = UIConsumableShopItem::_consumableType;
    const auto row = AddSpreadRow(panel);
    LayConsumable(row, "repair_hull", Type::RepeatHull, "bank_repair_hull", "bank_repair_stats");
    LayConsumable(row, "repair_sail", Type::RepeatSail, "bank_repair_sail", "bank_repair_stats");
    LayConsumable(row, "buff_speed", Type::SpeedBuff, "bank_speed_buff", "bank_speed_buff_stats");
    LayCounted<UIAmmoShopItem>(row, "ammo_bomb", "bank_ammo_bombs_new", "bank_bombs_description");
}

void LayFreeGold(UIBank& bank, Node& row) {
    const auto card = Card(row).Size(CardSize.x, CardSize.y).Pad(Space::Normal).Gap(Space::Tight).Hidden();
    auto& free = card.With<FreeGoldInBank>();
    free.entry = card.GetNode();
    Heading(card, "bank_free_gold").FontSize(FontSizes::Heading - 4);
    Picture(card, "gold").Flex();
    free.button = Button(card, "bank_free_gold_watch", {.icon = "video", .look = Look::Positive}).Fill();
    bank.freeGold = free;
}

/// A card of a currency tab; the amount it sells stands beside the tab's own currency.
void LayBankCard(UIBankItemView& card, Node& root, Sprite currency) {
    const auto face = AsCard(root).Size(CardSize.x, CardSize.y).Pad(Space::Normal).Gap(Space::Tight);
    card.ItemHeader = Heading(face).FontSize(FontSizes::Heading - 4);
    const auto picture = Box(face, "Picture").Flex();
    card.ItemImage = Picture(picture).Stretch();
    const auto bonus = Badge(picture, {}, Colors::Ally).Hidden();
    card.BonusObj = bonus.GetNode();
    card.BonusText = bonus.text;
    const auto amount = Amount(face, std::move(currency), 52);
    card.RewardText = Made<Text>(*amount.text).FontSize(FontSizes::Title);
    card.PriceButton = AddPriceButton(face, "bank_buy", {.icon = "gold", .look = Look::Primary}).Fill();
}

Ref<UICurrencyBank> LayCurrency(Parent panel, Models::ProductsType type, std::string_view headerKey,
                                UIBank* withFreeGold) {
    const auto row = AddCardRow(panel);
    // Made in the same row that becomes the bank's `_content`, before the component is attached. A
    // null pointer leaves the card out, as on the silver tab.
    if (withFreeGold) LayFreeGold(*withFreeGold, *row);
    auto& bank = row.With<UICurrencyBank>();
    bank._productsType = type;
    // These names must match the ones in RegisterShopTemplates, which tie each to its gold or
    // silver layout. Any type but Gold takes the silver look.
    bank._cardPrefab = {type == Models::ProductsType::Gold ? "UIBankItemViewGold" : "UIBankItemViewSilver"};
    bank._content = row.GetNode();
    bank._headerTextLocKey = headerKey;
    bank._headerTextColor = type == Models::ProductsType::Gold ? Colors::Gold : Colors::Parchment;
    return bank;
}

void LaySales(Parent panel, std::initializer_list<std::pair<const char*, const char*>> items, bool spread = false) {
    // The scrolling row suits the five sales cards, which take 5 x 340 = 1700 before gaps; the
    // spread one has no scroll and is for a few.
    const auto row = spread ? AddSpreadRow(panel) : AddCardRow(panel);
    for (const auto& [code, picture] : items) LaySalesItem(row, code, picture);
}

}  // namespace

void LayGoldCard(UIBankItemView& card, Node& root) {
    LayBankCard(card, root, "gold");
}

void LaySilverCard(UIBankItemView& card, Node& root) {
    LayBankCard(card, root, "silver");
}

void Lay(UIBank& bank, Node& root) {
    const auto screen = Screen(root, {.title = "bank_title", .belowHeader = true});
    bank.backButton = screen.backButton;

    const auto tabs = Tabs(screen).Fill();
    const auto tab = [&](std::string_view key, Sprite icon) { return Tab(tabs, key, std::move(icon)).Flex(); };
    bank.salesButton = tab("bank_tab_sales", "premium");
    bank.goldButton = tab("bank_tab_gold", "gold");
    bank.silverButton = tab("bank_tab_silver", "silver");
    bank.chestsButton = tab("bank_tab_chest", "gold_chest");
    bank.rubyButton = tab("bank_tab_point", "point");
    bank.itemsButton = tab("bank_tab_items", "plank");
    // Chests is the tab shown first. No notification is needed, since UIBank::OnCreate later sets
    // each panel's state from its toggle and hears changes only from then on.
    bank.chestsButton->SetIsOnWithoutNotify(true);

    const auto pages = Box(screen, "Pages").Flex().Fill();
    const auto page = [&](std::string_view name) {
        // Each page stretches over the same box, so they overlap; UIBank keeps a page active only
        // while its toggle is on.
        return Ref<Node>(Panel(pages).Named(std::string(name)).Stretch().Pad(Space::Normal).GetNode());
    };
    bank.panelSales = page("Sales");
    LaySales(*bank.panelSales, {{"premium_1", "premium"},
                                {"premium_3", "premium"},
                                {"premium_7", "premium"},
                                {"corsair7", "scroll"},
                                {"corsair21", "scroll"}});
    bank.panelGold = page("Gold");
    // The bank goes along so that LayFreeGold can set `freeGold`, which UIBank's handler for the
    // gold tab uses.
    bank.goldBank = LayCurrency(*bank.panelGold, Models::ProductsType::Gold, "bank_gold", &bank);
    bank.panelSilver = page("Silver");
    bank.silverBank = LayCurrency(*bank.panelSilver, Models::ProductsType::Silver, "bank_silver", nullptr);
    bank.panelChests = page("Chests");
    LayChests(*bank.panelChests);
    bank.panelRuby = page("Ruby");
    LaySales(*bank.panelRuby, {{"point_silver", "silver"}, {"point_gold", "gold"}, {"point_premium", "premium"}}, true);
    bank.panelItems = page("Items");
    LayItems(*bank.panelItems);
}

}  // namespace Quorvane
