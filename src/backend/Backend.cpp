#include "backend/Backend.h"
#include "backend/BackendServices.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Strings.h"
#include "core/util/ListExtensions.h"
#include "model/Names.h"
#include "model/builders/ShipDummy.h"
#include "platform/storage/Preferences.h"

namespace Quorvane {
namespace {

// The pointer leads into the static data itself, so it is only good while that list stays
// unchanged. Null means that no entry has this type, which the callers turn into 0.
const Contracts::Cannonball* FindBall(const Models::CommonData& data, Contracts::CannonballType type) {
    const auto found = std::ranges::find(data.Cannonballs, type, &Contracts::Cannonball::Type);
    return found == data.Cannonballs.end() ? nullptr : &*found;
}

// Picks gold, silver and points out of a level's rewards. Values are set, not summed, so a later
// reward of the same kind replaces an earlier one. Entries that are null or not money only log a
// warning, and the rest still count.
Models::State::Money MoneyOfLevel(int level, const Models::AndReward& rewards) {
    Models::State::Money total;
    IListEx::For(rewards.Rewards, [&](const Models::RewardPtr& reward, int position) {
        const auto* money = reward ? reward->As<Models::MoneyReward>() : nullptr;
        if (reward && reward->Type != Models::RewardTypes::Money) {
            Log::Warning("Unsupported Level Reward \"{}\"", reward->Type);
        } else if (!money) {
            Log::Warning("Levels[{}].Rewards[{}] Expected Money Reward IS NULL", level, position);
        } else if (money->Kind == Models::MoneyKinds::Gold) {
            total.Gold = money->Value;
        } else if (money->Kind == Models::MoneyKinds::Silver) {
            total.Silver = money->Value;
        } else if (money->Kind == Models::MoneyKinds::Point) {
            total.Point = money->Value;
        } else {
            Log::Warning("Unsupported Money Kind \"{}\"", money->Kind);
        }
    });
    return total;
}

}  // namespace

Models::CommonData& BackendServices::CommonData() {
    return Backend().CommonData();
}

Models::PlayerData& BackendServices::PlayerData() {
    return Backend().PlayerData();
}

void Backend::OnPlayerDataUpdate(const std::string& path) {
    _currentShipInPlace.reset();
    for (const std::string top : {"damage", "kills", "wins"}) {
        // The whole path must match: "statistics/kills" enters the top "kills", while a longer
        // path beneath it enters none.
        if (path == "statistics/" + top) EnterTops(top);
    }
    // The word may stand anywhere in the path. The level itself is then read from the document,
    // not taken from the path.
    if (Strings::Contains(path, "level")) AnnounceLevel();
}

void Backend::AnnounceLevel() {
    const int level = PlayerLevel();
    Log::Info("Backend: PlayerData Level Changed \"{}\"", level);
    const Models::LevelData* data = _commonData.Levels.Find(level);
    const auto* rewards = data && data->Reward ? data->Reward->As<Models::AndReward>() : nullptr;
    // Static data without this level ends here too, and `NewLevel` is not raised in either case.
    if (!rewards) return Log::Warning("Levels[{}].Reward IS NOT \"AndReward\"", level);

    const Models::State::Money money = MoneyOfLevel(level, *rewards);
    NewLevel.Raise(level, money.Gold, money.Silver, money.Point);
}

void Backend::CheckMoraleUpdate() {
    if (std::exchange(_prevMorale, PlayerMorale()) != PlayerMorale()) OnMoraleChanged.Raise(_prevMorale);
}

bool Backend::WasDailyTaken() const {
    // A requirement counter of 0 on the player's document is what marks the daily award as taken.
    return _commonData.Awards.Daily.RequirementCounter.GetValue(_playerData) == 0;
}

const Models::StateShip& Backend::GetCurrentPlayerShip() {
    if (LackShip(CurrentShip())) {
        if (Player().Ships.empty()) throw std::logic_error("Error invalid currship ");
        // From here `CurrentShip` answers with this ship, so the other queries agree with the one
        // returned. The document itself is not altered.
        _currentShipInPlace = Player().Ships.begin()->first;
    }
    return GetPlayerShip(CurrentShip());
}

std::optional<int> Backend::TotalUpgradeLevels(int shipId) const {
    const Models::StateShip* ship = Player().FindShip(shipId);
    // No value tells a ship that the player lacks from an owned one whose levels add up to 0.
    // Levels 2, 1 and 3 give 6.
    if (!ship) return std::nullopt;
    return ship->Hull.GetLevel(_playerData) + ship->Sail.GetLevel(_playerData) + ship->Handweel.GetLevel(_playerData);
}

bool Backend::IsUsedInBattle(int shipId) const {
    return std::ranges::count(usedShipIndex, shipId) > 0;
}

Models::ShipDummy Backend::BuildCurrentShip() const {
    return Models::ShipDummyBuilder::MakeShipDummy(_playerData, CurrentShipIndex()).value();
}

Models::ShipDummy Backend::BuildShipDummy(const Contracts::ShipEntity& shipEntity) const {
    return Models::ShipDummyBuilder::MakeShipDummy(_playerData, shipEntity);
}

std::vector<int> Backend::FavoritedShipsList() const {
    try {
        return Json::Deserialize<std::vector<int>>(Host().Get<Preferences>().GetString(FAVORED_SHIPS_LIST));
    } catch (const Models::JsonError& error) {
        // Unreadable text counts as an empty list, so the next `FavoriteShip` that adds a ship
        // stores a list of that ship alone.
        Log::Warning("The favourite ships cannot be read: {}", error.what());
        return {};
    }
}

bool Backend::IsShipFavorited(int shipId) const {
    return std::ranges::count(FavoritedShipsList(), shipId) > 0;
}

void Backend::FavoriteShip(int shipId, bool value) {
    auto favourites = FavoritedShipsList();
    // Adding a ship already listed, or removing one that is not, leaves `changed` false and the
    // preferences unwritten.
    const bool changed = value ? ListExtension::AddIfNew(favourites, shipId) : std::erase(favourites, shipId) > 0;
    if (changed) Host().Get<Preferences>().SetString(FAVORED_SHIPS_LIST, Json::Serialize(favourites));
}

std::string Backend::GetShipName(int shipId) const {
    const Models::MoravelData* ship = _commonData.GetShipDataSafe(shipId);
    return ship ? ship->Name : std::string();
}

const Models::ShopItem* Backend::GetShipyardItemByShipId(int shipId) const {
    return _commonData.ShipyardShop.Find(Models::ShipItemName(shipId));
}

const Contracts::ConsumableResource& Backend::GetConsumable(Contracts::ConsumeType type) const {
    // The enumerator's number is the index, so the order of `Consumables` must follow that of
    // `ConsumeType`.
    return _commonData.Resources.Consumables.at(static_cast<size_t>(type));
}

double Backend::GetDispersion(Contracts::CannonballType type) const {
    const Contracts::Cannonball* ball = FindBall(_commonData, type);
    return ball ? ball->Dispersion : 0;
}

int Backend::GetBallSpeed(Contracts::CannonballType type) const {
    const Contracts::Cannonball* ball = FindBall(_commonData, type);
    return ball ? ball->Speed : 0;
}

const Models::TopData& Backend::GetTopData(const std::string& kind) const {
    const Models::TopData* top = _commonData.TopsData.Find(kind);
    if (!top) throw std::invalid_argument(Format("Not Supported Tops Kind {0}", kind));
    return *top;
}

}  // namespace Quorvane
