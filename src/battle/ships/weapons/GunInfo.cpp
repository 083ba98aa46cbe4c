/*
 * Turns the names of anchor nodes into gun descriptions, and those into the names of the templates
 * to spawn. SpawnShipGuns walks the anchors, parses each name and spawns the guns of the wanted
 * type. The parsers throw std::invalid_argument on words they do not know, so a bad name stops the
 * spawning.
 */
#include "battle/ships/weapons/GunInfo.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "battle/ships/weapons/GunView.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {
namespace {

[[noreturn]] void ThrowUnknown(std::string_view what, std::string_view text) {
    throw std::invalid_argument(fmt::format("Unknown {}: {}", what, text));
}

int ParseNumber(std::string_view what, std::string_view text) {
    const auto number = Strings::Parse<int>(text);
    if (!number) ThrowUnknown(what, text);
    return *number;
}

}  // namespace

Broadside BroadsideTools::ParseSector(std::string_view sector) {
    const auto side = ParseEnum<Broadside>(sector);
    // MaxSide can be parsed like a real side but is none, so it is refused here.
    if (!side || side == Broadside::MaxSide) ThrowUnknown("Sector Type", Strings::ToLower(sector));
    return *side;
}

GunType GunTypeTools::ParseGunType(std::string_view text) {
    const auto type = ParseEnum<GunType>(text);
    if (!type) ThrowUnknown("Gun Type", Strings::ToLower(text));
    return *type;
}

std::string_view GunTypeTools::GetStr(GunType type) {
    if (type != GunType::Small && type != GunType::Heavy) ThrowUnknown("Gun Type", EnumName(type));
    return type == GunType::Small ? "small" : "heavy";
}

GunSubType GunSubTypeTools::ParseGunSubType(std::string_view text) {
    // An anchor name without a seventh word arrives here as empty text, which is valid.
    if (text.empty()) return GunSubType::Empty;
    if (!Strings::EqualsIgnoreCase(text, "barrel")) ThrowUnknown("Gun Sub Type", Strings::ToLower(text));
    return GunSubType::Barrel;
}

std::string_view GunSubTypeTools::GetStr(GunSubType subtype) {
    if (subtype != GunSubType::Empty && subtype != GunSubType::Barrel) ThrowUnknown("Gun Sub Type", EnumName(subtype));
    return subtype == GunSubType::Barrel ? "_barrel" : "";
}

GunInfo GunInfoTools::ParseGunInfo(std::string_view name) {
    const auto words = Strings::Split(name, '_');
    // "gun_3_caliber_24_left_heavy" splits into exactly six words: index 2, caliber 24, left,
    // heavy. The first and third words are not checked, and words after the seventh are ignored.
    if (words.size() < 6) throw std::invalid_argument(Format("Unsupported Gun Info Name \"{0}\"", name));
    return {
        .index = ParseNumber("Gun Index", words[1]) - 1,
        .caliber = ParseNumber("Gun Caliber", words[3]),
        .sector = BroadsideTools::ParseSector(words[4]),
        .type = GunTypeTools::ParseGunType(words[5]),
        .subtype = GunSubTypeTools::ParseGunSubType(words.size() > 6 ? words[6] : ""),
    };
}

// The subtype brings its own underscore, so a small barrel gun of caliber 8 gives
// "Gun_caliber_8_small_barrel" and a plain one has no trailing underscore. Index and side are left
// out: guns that differ only in these share a template.
std::string GunInfoTools::TemplateName(const GunInfo& info) {
    return fmt::format("Gun_caliber_{}_{}{}", info.caliber, GunTypeTools::GetStr(info.type),
                       GunSubTypeTools::GetStr(info.subtype));
}

GunView& GunInfoTools::SpawnShipGun(const GunInfo& info, Node& parent, Player* player) {
    return PresentationServices::ViewData().SpawnGun(TemplateName(info), parent).Require<GunView>().Init(info, player);
}

std::vector<Ref<GunView>> GunInfoTools::SpawnShipGuns(GunType type, Node& gunsAnchors, Player* player) {
    std::vector<Ref<GunView>> guns;
    for (Node* anchor : gunsAnchors.Children()) {
        // Parsed before the type is compared, so a misnamed child throws whichever type was asked
        // for.
        const GunInfo info = ParseGunInfo(anchor->Name());
        if (info.type == type) guns.emplace_back(SpawnShipGun(info, *anchor, player));
    }
    return guns;
}

}  // namespace Quorvane
