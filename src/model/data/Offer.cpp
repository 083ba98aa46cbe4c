/*
 * Decides whether an offer is shown to a player: the filter must accept the player's battles and
 * spending, and a global offer must also be in a running round.
 */
#include "model/data/Offer.h"

#include "model/PlayerData.h"
#include "model/rules/TimeUtils.h"

namespace Moravel::Models {
namespace {

bool IsWithin(int value, int minimum, int maximum) {
    // Both bounds are inclusive. With a minimum of 5 and a maximum of 0, 5 and everything above it
    // pass.
    return value >= minimum && (maximum <= 0 || value <= maximum);
}

}  // namespace

bool OfferFilter::CanShowOffer(const State::Player& player) const {
    return IsWithin(player.Statistics.Battles, MinBattleAmount, MaxBattleAmount) &&
           IsWithin(player.Statistics.SpentCents, MinMoneySpent, MaxMoneySpent);
}

bool Offer::CanShowOffer(const PlayerData& player) const {
    return Filter.CanShowOffer(player.Player());
}

bool GlobalOffer::CanShowOffer(const PlayerData& player) const {
    return Offer::CanShowOffer(player) && IsOfferActive(player.Now());
}

bool GlobalOffer::IsOfferActive(DateTime now) const {
    return CurrentStart(now) <= now;
}

void GlobalOffer::OnRead() const {
    // The sum is the interval at which rounds repeat. It is added in 64 bits, so two large values
    // cannot overflow.
    if (std::int64_t{Duration} + Cooldown <= 0)
        throw JsonError("an offer's duration and cooldown must add up to more than 0");
}

DateTime GlobalOffer::CurrentStart(DateTime now) const {
    const TimeSpan duration = TimeSpan::FromSeconds(Duration);
    // Works from the ends of rounds. With a start at 0, a duration of 100 and a cooldown of 50,
    // rounds end at 100, 250 and so on: at 120 the next end is 250, so the start is 150, still
    // ahead, and the offer is closed.
    return TimeUtils::NextRepeat(StartTime + duration, duration + TimeSpan::FromSeconds(Cooldown), now) - duration;
}

}  // namespace Moravel::Models
