#pragma once

#include <array>

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// The player's gold, silver and points. A rise counts up over a moment, a fall shows at once; the button opens the
/// bank. Balances are held in doubles, which keep every 32-bit balance exact (a float loses units past 2^24).
class UIMoney : public BaseUI {
public:
    enum Currency { Gold, Silver, Ruby, CurrencyCount };

    // Set by the layout. `_btn` may be left out for the panel's own button.
    Ref<Text> _goldCount, _silverCount, _rubyCount;
    Ref<Button> _btn;
    float _animTimeSec = 1.8f;
    float _animFreqSec = 0.02f;
    float _minIncStep = 0.5f;

    /// Shows the balances at once. A non-zero override is shown in place of the player's balance.
    void InitValues(int overrideGold, int overrideSilver, int overrideRuby);
    void OnPlayerDataUpdate(const std::string& path);

    double DisplayValue(Currency currency) const { return _counters[currency].display; }
    double UpdateStep(Currency currency) const { return _counters[currency].step; }
    bool IsCounting(Currency currency) const { return _counters[currency].routine.IsRunning(); }

protected:
    void OnSpawn() override;
    void OnDespawn() override;
    virtual void ButtonBinding();
    virtual void ButtonUnBinding();

private:
    struct Counter {
        double step = 0;
        double display = 0;
        double max = 0;
        RoutineHandle routine;
    };

    const Ref<Text>& Label(Currency currency) const;
    static double Balance(Currency currency);
    void Redraw(Currency currency);
    static Routine CountUp(Ref<UIMoney> panel, Currency currency);

    std::array<Counter, CurrencyCount> _counters;
};

void Lay(UIMoney& money, Node& root);

}  // namespace Quorvane
