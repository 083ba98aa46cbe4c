#pragma once

#include "model/ModelFwd.h"
#include "model/Names.h"
#include "model/TransactionResult.h"

namespace Moravel::Models {

namespace PriceTypes {
inline constexpr char And[] = "and";
inline constexpr char Money[] = "money";
inline constexpr char Counter[] = "counter";
inline constexpr char Real[] = "real";
inline constexpr char Chest[] = "chest";
}  // namespace PriceTypes

enum class ProductType { Consumable, NonConsumable, Subscription };

/// What the player gives up for something.
struct Price {
    std::string Type;
    JSON_MEMBERS(Type)
    JSON_FAMILY(Price);

    virtual ~Price() = default;
    /// Whether the player can pay.
    virtual bool Check(const PlayerData& player) const = 0;
    virtual TransactionResult Pay(PlayerData& player) const = 0;

    /// This price as a `T`, or null.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};

/// Fails for a record that names no price: nothing is free by omission.
TransactionResult PayPrice(const PricePtr& price, PlayerData& player);

/// Stands for an unknown kind, and costs nothing.
struct DefaultPrice : Price {
    bool Check(const PlayerData&) const override { return true; }
    TransactionResult Pay(PlayerData&) const override { return TransactionResult::Ok(); }
};

struct MoneyPrice : Price {
    std::string Kind;
    int Value = 0;
    JSON_DERIVED(Price, Kind, Value)

    explicit MoneyPrice(std::string kind = {}, int value = 0);
    bool Check(const PlayerData& player) const override;
    TransactionResult Pay(PlayerData& player) const override;
};

/// Paying also counts one opened chest in the statistics.
struct ChestPrice : Price {
    std::string Kind;
    int Value = 0;
    JSON_DERIVED(Price, Kind, Value)

    ChestPrice() { Type = PriceTypes::Chest; }
    bool Check(const PlayerData& player) const override;
    TransactionResult Pay(PlayerData& player) const override;
};

/// Pays in order and stops at the first failure. What was paid by then stays paid.
struct AndPrice : Price {
    std::vector<PricePtr> Prices;
    JSON_DERIVED(Price, Prices)

    AndPrice() { Type = PriceTypes::And; }
    bool Check(const PlayerData& player) const override;
    TransactionResult Pay(PlayerData& player) const override;
};

/// Steps of the counter that `Reference` names in the awards data.
struct CounterPrice : Price {
    std::string Reference;
    int Value = 0;
    JSON_DERIVED(Price, Reference, Value)

    CounterPrice() { Type = PriceTypes::Counter; }
    bool Check(const PlayerData& player) const override;
    TransactionResult Pay(PlayerData& player) const override;
};

/// A store product. The model only carries it: it can never be paid for here.
struct RealPrice : Price {
    std::string Product;
    Models::ProductType ProductType{};
    JSON_DERIVED(Price, Product, ProductType)

    RealPrice() { Type = PriceTypes::Real; }
    bool Check(const PlayerData&) const override { return false; }
    TransactionResult Pay(PlayerData& player) const override;
};

/// The part of a money price that is due for the time an upgrade still has to run.
/// `ratio` is the whole time over the time left, as PartLevelState::GetRatio gives it.
class RatioPriceWrapper {
public:
    /// Throws for anything but a money price.
    explicit RatioPriceWrapper(const PricePtr& price);

    int Amount(double ratio) const;
    bool Check(const PlayerData& player, double ratio) const;
    TransactionResult Pay(PlayerData& player, double ratio) const;

private:
    std::shared_ptr<const MoneyPrice> _price;
};

}  // namespace Moravel::Models
