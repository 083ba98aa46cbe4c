/*
 * Gives the hull as formulas, so that whatever is attached to it can ask for the same surface. The
 * constructor lays out the storeys from the class and rank of the design; At combines the outline
 * from above, the cross-section and the sheer into a point. The other queries rest on At or on the
 * storeys.
 */
#include "content/ships/HullForm.h"

namespace Quorvane {

HullForm::HullForm(const ShipDesign& design) : design(design) {
    const bool frigate = !design.IsLight() && !design.IsHeavy();
    const float waist = GunLevel(design.GunDecks() - 1) + (frigate ? 2.3f : 1.6f);
    const float quarterdeck = waist + (design.IsLight() ? 1.7f : 1.9f);
    // The waist must come first, as WaistRail reads the front. With one gun deck, a frigate has
    // its waist rail at 4.35 and its quarterdeck rail at 6.25.
    _storeys.push_back({0, 1, Keel, waist});
    _storeys.push_back({0, design.IsLight() ? 0.24f : 0.37f, waist, quarterdeck});
    if (!design.IsLight() || design.rank >= 4) _storeys.push_back({0.81f, 1, waist, waist + 1.1f});
    if (design.IsHeavy() || (frigate && design.rank >= 3))
        _storeys.push_back({0, 0.16f, quarterdeck, quarterdeck + 1.7f});
}

Vec3 HullForm::At(float station, float level) const {
    const float half = design.Length() / 2;
    const float stern = -half + 1.4f - 0.24f * level;
    const float bow = half - 3.2f + 4.2f * (1 - std::exp(-level / 5));

    // The divisors make the stern rise more than the bow: on 40 metres, 1.68 against about 1.23
    // for a ship that is not Eastern.
    const float fromWaist = station < 0.52f ? (0.52f - station) / 0.52f : (station - 0.52f) / 0.56f;
    const float sheer =
        design.Length() * (design.style == ShipStyle::Eastern ? 0.075f : 0.042f) * fromWaist * fromWaist;
    // No lift below -0.2 and all of it from 3 up, so the keel stays straight.
    const float lift = sheer * Math::Clamp01((level + 0.2f) / 3.2f);
    return {design.Beam() / 2 * Plan(station) * Section(level), level + lift, Math::LerpUnclamped(stern, bow, station)};
}

Vec3 HullForm::Outward(float station, float level) const {
    // At the ends the clamp leaves a one-sided difference. Swapping the factors of the cross
    // product would turn the normal inwards.
    const Vec3 along = At(std::min(station + 0.01f, 1.f), level) - At(std::max(station - 0.01f, 0.f), level);
    const Vec3 up = At(station, level + 0.3f) - At(station, level - 0.3f);
    return Math::Normalized(glm::cross(up, along));
}

Vec3 HullForm::Amidships(float station, float level) const {
    return At(station, level) * Vec3(0, 1, 1);
}

float HullForm::RailAt(float station) const {
    float rail = 0;
    for (const Storey& storey : _storeys) {
        // Both ends count, and the waist covers 0 to 1, so a station in that range always finds a
        // rail.
        if (station >= storey.aft && station <= storey.fore) rail = std::max(rail, storey.rail);
    }
    return rail;
}

std::vector<Vec2> HullForm::GunPorts() const {
    // A ship of the line is pierced for more guns than it fights.
    const int perDeck = design.IsHeavy() ? 8 + design.rank / 2 : design.Broadside();
    const float step = 0.68f / static_cast<float>(perDeck);
    std::vector<Vec2> ports;
    for (int deck = 0; deck < design.GunDecks(); ++deck) {
        // Alternate decks are shifted by half a step, so ports do not stand directly above each
        // other.
        const float first = 0.84f - step * (deck % 2 == 0 ? 0.4f : 0.9f);
        for (int port = 0; port < perDeck; ++port)
            ports.emplace_back(first - step * static_cast<float>(port), GunLevel(deck));
    }
    return ports;
}

float HullForm::Plan(float station) const {
    if (station < 0.45f) return 1 - 0.3f * std::pow(1 - station / 0.45f, 2.f);
    // The clamp holds the full width from 0.45 to 0.55 and keeps the base of the power from going
    // negative; at 1 the sides meet.
    const float entry = Math::Clamp01((station - 0.55f) / 0.45f);
    const float bluffness = design.IsHeavy() ? 3.1f : 2.4f;
    return std::pow(1 - std::pow(entry, bluffness), 0.68f);
}

float HullForm::Section(float level) const {
    constexpr float widest = 1.6f;
    // Half the width is left at the keel; above the widest level the sides draw in towards 0.7.
    if (level < widest) return 1 - 0.5f * std::pow((widest - level) / (widest - Keel), 2.f);
    return 1 - 0.3f * (1 - std::exp(-std::pow((level - widest) / 6.5f, 1.4f)));
}

}  // namespace Quorvane
