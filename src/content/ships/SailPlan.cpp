/*
 * Works out where masts, yards and sails go; the model builders only read the result. Masts are
 * stepped first, since nearly all else is measured from them, and the bowsprit follows because the
 * jibs are set on it. An Eastern ship then gets one battened sail on each mast and is finished.
 * Other ships get square sails on each mast, two jibs, and a spanker on the aftermost mast. Every
 * sail carries the number of the group it is set with.
 */
#include "content/ships/SailPlan.h"

namespace Quorvane {
namespace {

/// Degrees that the yards are braced round at the deck and at the truck. The sails then show from abeam as well as from
/// astern, and are never all edge on at once.
constexpr float LowBrace = 50;
constexpr float HighBrace = 8;
// Lean aft for each unit of height: a mast of 30 has its truck 1.05 behind its foot.
constexpr float Rake = 0.035f;

SailPlan::Spar Shortened(SailPlan::Spar spar, float share) {
    // Takes the share off both ends, so 0.1 leaves the middle 80%.
    return {Math::Lerp(spar.from, spar.to, share), Math::Lerp(spar.to, spar.from, share)};
}

}  // namespace

SailPlan::SailPlan(const HullForm& form) {
    StepMasts(form);
    const Vec3 heel = form.Amidships(0.93f, form.WaistRail() - 0.4f);
    const bool eastern = form.design.style == ShipStyle::Eastern;
    bowsprit = {heel, heel + Vec3(0, 0.42f, 0.9f) * form.design.Length() * (eastern ? 0.17f : 0.33f)};

    if (eastern) {
        // The main mast's sail is in group 0, so it is set first, and the foremast's follows. With
        // two masts group 2 stays empty.
        AddBattenedSail(form, masts[1], 0);
        AddBattenedSail(form, masts[0], 1);
        if (masts.size() > 2) AddBattenedSail(form, masts[2], 2);
        return;
    }
    for (const Mast& mast : masts)
        AddSquareSails(mast, form.design.Beam(), masts.size() == 2 || &mast != &masts.back());
    AddJibs();
    AddSpanker(form);
}

void SailPlan::StepMasts(const HullForm& form) {
    // A station, and the share of the ship's height.
    const std::vector<Vec2> brig{{0.76f, 0.92f}, {0.35f, 1}};
    const std::vector<Vec2> ship{{0.83f, 0.9f}, {0.52f, 1}, {0.23f, 0.82f}};
    for (const Vec2& step : form.design.Masts() == 2 ? brig : ship) {
        const Vec3 foot(0, form.WaistRail(), form.At(step.x, form.WaistRail()).z);
        // Heights in the design count from the water but the mast starts at the rail, so the
        // foot's height is taken off. A mast with share 1 thus has its truck exactly at the
        // design's Height().
        const float length = form.design.Height() * step.y - foot.y;
        masts.push_back({step.x, foot, foot + Vec3(0, 1, -Rake) * length});
    }
}

void SailPlan::AddSquareSails(const Mast& mast, float beam, bool withCourse) {
    // Higher yards are braced less: about 36 degrees at the lower yard and 21 at the topsail yard.
    const auto brace = [](float height) { return Math::Euler(0, Math::Lerp(LowBrace, HighBrace, height), 0); };
    // Half the width of a full sail. A mast of 24 on a beam of 10 gives 6.96 + 1.1 = 8.06.
    const float reach = mast.Length() * 0.29f + beam * 0.11f;
    const auto across = [&](float height, float share) {
        const Vec3 middle = mast.At(height) + brace(height) * Math::Forward * 0.65f;
        const Vec3 arm = brace(height) * Math::Right * reach * share;
        return Spar{middle - arm, middle + arm};
    };
    const auto hang = [&](float top, float topShare, float bottom, float bottomShare, int group) -> Sail& {
        yards.push_back(across(top, topShare * 1.1f));
        // The depth of the belly follows the drop: a topsail on a mast of 24 drops 8.4 and bulges
        // 2.86.
        const Vec3 belly = brace((top + bottom) / 2) * Math::Forward * (top - bottom) * mast.Length() * 0.34f;
        // The returned reference is good only until the next sail is added, as the vector may then
        // move its elements.
        return sails.emplace_back(Sail{across(top, topShare), across(bottom + 0.012f, bottomShare), belly, group});
    };

    hang(TopsailYard, 0.74f, LowerYard, 1, 0).bearsEmblem = true;
    hang(TopgallantYard, 0.5f, TopsailYard, 0.74f, 2);
    if (withCourse) {
        hang(LowerYard, 1, 0.085f, 1.02f, 1);
    } else {
        // Even with no course beneath it, the lower yard is still needed to spread the foot of the
        // topsail.
        yards.push_back(across(LowerYard, 1.1f));
    }
}

void SailPlan::AddJibs() {
    const Mast& fore = masts.front();
    const auto set = [&](float out, float height, int group) {
        const Vec3 tack = Math::Lerp(bowsprit.from, bowsprit.to, out);
        // Both ends of the foot are this one point, which makes the sail a triangle. Its head is
        // the edge along the stay, so that is where it furls.
        const Vec3 clew = Math::Lerp(fore.At(0.17f), tack, out * 0.5f) + Vec3(1.4f, 1.2f * out, 0);
        sails.push_back(
            {Shortened({tack, fore.At(height)}, 0.1f), {clew, clew}, Math::Right * 1.5f, group, Cut::ForeAndAft});
    };
    set(0.62f, TopsailYard, 0);
    set(0.98f, TopgallantYard, 2);
}

void SailPlan::AddSpanker(const HullForm& form) {
    const Mast& mast = masts.back();
    const Vec3 aft = Math::Euler(0, -14, 0) * -Math::Forward;
    const float length = mast.foot.z - form.At(0, form.WaistRail()).z;
    Vec3 gooseneck = mast.At(0.2f) + aft * 0.5f;
    gooseneck.y = form.Amidships(0, form.RailAt(0)).y + 1.5f;
    // Keeps the gaff's inner end at least 4 above the boom, even where a high stern lifts the boom
    // close to the lower yard.
    const Vec3 throat = Vec3(0, std::max(mast.At(LowerYard).y, gooseneck.y + 4), gooseneck.z - 0.2f);

    const Spar boom{gooseneck, gooseneck + (aft + Math::Up * 0.1f) * length * 1.02f};
    const Spar gaff{throat, throat + (aft + Math::Up * 0.7f) * length * 0.72f};
    // Being listed with the yards, the boom and gaff are drawn along with them.
    yards.insert(yards.end(), {boom, gaff});
    sails.push_back({Shortened(gaff, 0.02f), Shortened(boom, 0.02f), Math::Right * 1.3f, 1, Cut::ForeAndAft});
}

void SailPlan::AddBattenedSail(const HullForm& form, const Mast& mast, int group) {
    const Vec3 aft = Math::Euler(0, -42, 0) * -Math::Forward;
    const Vec3 lee = glm::cross(aft, Math::Up);
    // Boom and yard are both shifted 0.6 sideways, so the sail hangs beside the mast and does not
    // cut through it.
    const Vec3 low =
        Vec3(0, form.Amidships(mast.station, form.RailAt(mast.station)).y + 2.4f, mast.foot.z) + lee * 0.6f;
    const Vec3 high = mast.At(0.8f) + lee * 0.6f;
    const float width = mast.Length() * 0.66f;

    const Spar boom{low - aft * width * 0.3f, low + (aft + Math::Up * 0.1f) * width * 0.7f};
    const Spar yard{high - (aft + Math::Up * 0.55f) * width * 0.24f, high + (aft + Math::Up * 0.62f) * width * 0.45f};
    yards.push_back(boom);
    // The boom is given as the head because a sail is gathered to its head, and this one comes
    // down onto its boom.
    sails.push_back({boom, yard, lee * 2.f, group, Cut::Battened, true});
}

}  // namespace Quorvane
