#pragma once

namespace Quorvane {

/// The health of a hull or of sails as this client shows it: the referee's last word, plus the repair under way.
/// Times are the room server's milliseconds.
class PartHealth {
public:
    PartHealth() = default;
    explicit PartHealth(int maximum) : _current(maximum), _maximum(maximum) {}

    int Current() const { return _current; }
    int Maximum() const { return _maximum; }
    float Ratio() const { return _maximum > 0 ? static_cast<float>(_current) / static_cast<float>(_maximum) : 0; }
    bool IsRepairing() const { return _current < _restoreTarget; }

    /// A running repair still brings the rest of its points.
    void Set(int health);
    /// Replaces a running repair.
    void StartRepair(int startTime, int duration, int amount);
    void StopRepair() { _restoreTarget = NoRepair; }
    /// True when the health has changed.
    bool AdvanceRepair(int now);

private:
    static constexpr int NoRepair = -1;

    int _current = 0;
    int _maximum = 0;
    int _restoreTarget = NoRepair;
    int _restoreStart = 0;
    int _restoreDuration = 0;
    int _restoreAmount = 0;
    int _restored = 0;
};

}  // namespace Quorvane
