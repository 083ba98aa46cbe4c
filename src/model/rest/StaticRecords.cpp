/*
 * Prices an exchange between two currencies and carries shipyard jobs between JSON and their
 * classes. Check compares the price from GetSourceValue with the balance at the path from
 * MoneyPathOf, so both follow the same tiers. ReadKind and WriteKind share the "$type" convention:
 * a new kind of job needs a branch in both.
 */
#include "model/rest/StaticRecords.h"

#include "base/Strings.h"
#include "battle_rules/contracts/Saturate.h"
#include "model/Names.h"
#include "model/PlayerData.h"

namespace Moravel::Rest::Contracts {

using namespace Models;

namespace {

constexpr char TypeKey[] = "$type";

/// "Some.Namespace.WoodResponse, Some.Library" gives "WoodResponse".
std::string_view ClassName(std::string_view typeName) {
    // The comma is cut first, because the library's name may hold dots too. Without a dot, rfind
    // gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    typeName = typeName.substr(0, typeName.find(','));
    return typeName.substr(typeName.rfind('.') + 1);
}

template <class Job>
std::shared_ptr<const WoodResponse> ReadJob(JsonView json, JsonProfile profile) {
    auto job = std::make_shared<Job>();
    JsonCodec::ReadRecord(json, *job, profile);
    return job;
}

}  // namespace

std::string MoneyPathOf(ExchangePriceType currency) {
    return MoneyPath(Strings::ToLower(EnumName(currency)));
}

// With tiers of 10 for 100 and 40 for 500, 300 costs 10 + 30 * 200 / 400 = 25. Outside the tiers
// the line runs through zero and the first tier: 50 costs 5, and 1000 costs 100. The first tier's
// own value also starts from zero, as its span would otherwise be 0 / 0.
int ExchangeResponse::GetSourceValue(int targetValue) const {
    const ExchangePriceResponse& first = Prices.at(0);
    const auto covering = std::ranges::find_if(Prices, [&](const auto& tier) { return tier.Value >= targetValue; });
    const bool inTiers = targetValue >= first.Value && covering != Prices.end();
    const ExchangePriceResponse upper = inTiers ? *covering : ExchangePriceResponse{};
    const ExchangePriceResponse lower = inTiers && covering == Prices.begin() ? ExchangePriceResponse{} : first;

    // In single precision and in this order: the game and the backend must arrive at the same price.
    const auto span = [](int to, int from) { return static_cast<float>(to) - static_cast<float>(from); };
    const float rise = span(upper.Price, lower.Price) * span(targetValue, lower.Value) / span(upper.Value, lower.Value);
    return ::Contracts::Saturate(std::ceil(static_cast<float>(lower.Price) + rise));
}

bool ExchangeResponse::Check(const PlayerData& player, int targetValue) const {
    return player.Read<int>(MoneyPathOf(SourcePrice)) >= GetSourceValue(targetValue);
}

std::shared_ptr<const WoodResponse> WoodResponse::ReadKind(JsonView json, JsonProfile profile) {
    const JsonView type = json.Find(TypeKey);
    const std::string_view name = type ? ClassName(type.AsString()) : "WoodResponse";
    // A job without "$type" counts as a plain one, which is how WriteKind leaves it.
    if (name == "WoodResponse") return ReadJob<WoodResponse>(json, profile);
    if (name == "SparePartResponse") return ReadJob<SparePartResponse>(json, profile);
    throw JsonError(fmt::format("\"{}\" is not a job of the shipyard", name));
}

JsonValue WoodResponse::WriteKind(const WoodResponse& value, JsonProfile profile) {
    const auto* sparePart = dynamic_cast<const SparePartResponse*>(&value);
    if (!sparePart) return JsonCodec::WriteRecord(value, profile);
    JsonValue json = JsonCodec::WriteRecord(*sparePart, profile);
    json.Set(TypeKey, "SparePartResponse");
    return json;
}

}  // namespace Moravel::Rest::Contracts
