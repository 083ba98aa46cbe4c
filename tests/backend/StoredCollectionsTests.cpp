/*
 * Checks how the stored collection documents map to JSON, in two ways. One test compares the
 * number of members in each listed document with the number of keys it writes; the other reads
 * sample texts into records and expects the same text back. Both work on types through templates,
 * so no database or server takes part.
 */
#include <gtest/gtest.h>

#include "backend/contracts/collections/Achievements.h"
#include "backend/contracts/collections/Advertising.h"
#include "backend/contracts/collections/Awards.h"
#include "backend/contracts/collections/BattleModes.h"
#include "backend/contracts/collections/Bots.h"
#include "backend/contracts/collections/CannonballTypes.h"
#include "backend/contracts/collections/Chests.h"
#include "backend/contracts/collections/Daily.h"
#include "backend/contracts/collections/Effects.h"
#include "backend/contracts/collections/Exchanges.h"
#include "backend/contracts/collections/Levels.h"
#include "backend/contracts/collections/Maps.h"
#include "backend/contracts/collections/Nations.h"
#include "backend/contracts/collections/Orders.h"
#include "backend/contracts/collections/Popups.h"
#include "backend/contracts/collections/Procedures.h"
#include "backend/contracts/collections/Purchases.h"
#include "backend/contracts/collections/Quests.h"
#include "backend/contracts/collections/Resources.h"
#include "backend/contracts/collections/Sales.h"
#include "backend/contracts/collections/Servers.h"
#include "backend/contracts/collections/Settings.h"
#include "backend/contracts/collections/Ships.h"
#include "backend/contracts/collections/Shipyard.h"
#include "backend/contracts/collections/Shipyards.h"
#include "backend/contracts/collections/Shop.h"
#include "backend/contracts/collections/Skins.h"
#include "backend/contracts/collections/SparePartsPrices.h"
#include "backend/contracts/collections/Templates.h"
#include "backend/contracts/collections/Tops.h"
#include "backend/contracts/collections/Tutorial.h"
#include "backend/contracts/collections/Version.h"
#include "backend/contracts/collections/Versions.h"
#include "model/json/Json.h"

namespace Moravel::DataAccess::Contracts {
namespace {

namespace Json = Models::Json;

template <class Record>
std::string Rewritten(std::string_view text) {
    // Each instance has the same signature whatever the record, which lets the round-trip table
    // hold them as plain function pointers.
    return Json::Serialize(Json::Deserialize<Record>(text));
}

template <class Document>
void ExpectOneKeyForEachMember() {
    size_t members = 0;
    // The visitor receives the members as one pack, so its size is their count. Two members that
    // share a key would leave the object with fewer keys than that. The document is
    // default-constructed, so the profile used below has to write members that hold default values
    // as well.
    Document().VisitJsonMembers([&](const auto&... all) { members = sizeof...(all); });
    EXPECT_EQ(Json::FromObject(Document(), Models::JsonProfile::Defaults).Size(), members) << typeid(Document).name();
}

TEST(StoredCollections, EveryDocumentWritesEachMemberUnderAKeyOfItsOwn) {
    // The null tuple pointer only carries the list of types and is never dereferenced. A new
    // document is covered by adding it to the tuple.
    []<class... Documents>(std::tuple<Documents...>*) {
        (ExpectOneKeyForEachMember<Documents>(), ...);
    }(static_cast<
        std::tuple<Achievements::Achievements, Advertising::Advertising, Awards::Awards, BattleModes::BattleModes,
                   Bots::Bots, CannonballTypes::CannonballTypes, Chests::Chests, Daily::Daily, Effects::Effects,
                   Exchanges::Exchanges, Levels::Levels, Maps::Maps, Nations::Nations, Orders::Orders, Popups::Popups,
                   Procedures::Procedures, Purchases::Purchases, Quests::Quests, Resources::Resources, Sales::Sales,
                   Servers::Servers, Settings::Settings, Ships::Ships, Shipyard::Shipyard, Shipyards::Shipyard,
                   Shop::Shop, Skins::AllSkins, SparePartsPrices::SparePartPrice, Templates::Templates, Tops::Tops,
                   Tutorial::Tutorial, Version::Version, Versions::Versions>*>(nullptr));
}

TEST(StoredCollections, OddKeysAndAbsentMembersSurviveARoundTrip) {
    const std::pair<std::string (*)(std::string_view), std::string> cases[] = {
        {Rewritten<Levels::Levels>, R"({"_id":"a","id":1,"10":{"exp":900},"2":{"exp":50},"max":24})"},
        {Rewritten<Bots::ShipBot>, R"({"flag":[],"hull":{"max":3,"min":1},"id":4,"ship":7})"},
        {Rewritten<Chests::Reward>, R"({"value":{"any":["thing",1.5]}})"},
        {Rewritten<Sales::Condition>, R"({"model":3,"zeroDay":false})"},
        {Rewritten<Shipyards::RentSlotConfig>, R"({"type":1,"quantity":1,"rentTime":"00:30:00","limit":2})"},
        {Rewritten<KeyValue<int>>, R"({"Key":10,"Value":1.5})"},
    };
    // The comparison is of whole texts, so key order and number form count as well: "10" stays
    // ahead of "2" in the levels, false is still written, and 1.5 is not cut to 1 in a
    // KeyValue<int>. A member absent from the text must not appear in the output.
    for (const auto& [rewrite, text] : cases) EXPECT_EQ(rewrite(text), text);
}

}  // namespace
}  // namespace Moravel::DataAccess::Contracts
