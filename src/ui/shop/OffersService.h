#pragma once

#include <deque>
#include <map>
#include <memory>

#include "base/Lifetime.h"
#include "core/ModelNames.h"
#include "model/rest/RestContracts.h"
#include "platform/scene/Routine.h"
#include "presentation/views/ViewRecords.h"

namespace Platform {
class KeyValueStore;
}

namespace Quorvane {

using Platform::KeyValueStore;
struct GameStarted;
struct BayLoaded;

/// Decides, on the game's side, whether an offer may be shown once more.
class IOfferClientFilter {
public:
    virtual ~IOfferClientFilter() = default;
    virtual void OnOfferShowed(const Rest::OfferDataResponse& offer) = 0;
    virtual bool CanShowOffer(const Rest::OfferDataResponse& offer) const = 0;
};

/// Counts the showings of each offer in the preferences, so that a limit holds across runs. The keys are the offer
/// ids exactly as the backend gives them.
class ShowedOffersFilter final : public IOfferClientFilter {
public:
    static constexpr const char* SHOWED_OFFERS_PREF_NAME = "SHOWED_OFFERS_DATA";

    explicit ShowedOffersFilter(KeyValueStore& preferences);

    void OnOfferShowed(const Rest::OfferDataResponse& offer) override;
    bool CanShowOffer(const Rest::OfferDataResponse& offer) const override;

private:
    KeyValueStore& _preferences;
    std::map<std::string, int> _showedOffers;
};

/// Asks the backend which offers to make on each arrival in the port, and queues one window for each of them.
class OffersService : public Lifetime {
public:
    void Init();
    void Deinit();
    void CloseAllOffers() { _offersToShow.clear(); }

    void CheckOffers(bool gameStart);
    void CheckOffers(const Rest::OffersResponse& response);

    static OfferWindowType GetWindowType(const Rest::OfferDataResponse& offer);
    static bool IsShipAndMoney(const Models::AndReward& reward);
    static bool IsGoldAndSilver(const Models::AndReward& reward);

    IOfferClientFilter& Filter() const { return *_offersFilter; }

private:
    void OnGameStarted(const GameStarted&) { CheckOffers(true); }
    void OnBayLoaded(const BayLoaded&) { CheckOffers(false); }
    void ShowOffers();
    Routine ShowOffer(Rest::OfferDataResponse offer);

    std::deque<Rest::OfferDataResponse> _offersToShow;
    std::unique_ptr<IOfferClientFilter> _offersFilter;
};

}  // namespace Quorvane
