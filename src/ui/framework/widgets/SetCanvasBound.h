#pragma once

#include <array>

#include "core/Game.h"
#include "platform/widgets/Widget.h"

namespace Quorvane {

/// Anchors its node to the part of the screen that no notch covers.
class SetCanvasBound : public Widget {
public:
    // Set by the layout. An axis that is switched off takes the whole screen.
    bool marginX = true;
    bool marginY = true;

    Rect GetSafeArea() const;
    void RefreshSafeArea();
    /// In pixels.
    void ApplySafeArea(Rect area);

protected:
    void OnCreate() override { RefreshSafeArea(); }

private:
    Rect _lastSafeArea;
};

/// Safe areas of notched phones, as shares of the screen, to try layouts with.
class SafeAreaTest {
public:
    static constexpr std::array<Rect, 2> Portrait{{{0, 0.04187192f, 1, 0.9039409f}, {0, 0.03794643f, 1, 0.9129464f}}};
    static constexpr std::array<Rect, 2> Landscape{
        {{0.054187194f, 0.056f, 0.89162564f, 0.944f}, {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}}};

    Event<> onAreaChanged;

    /// One past the samples stands for the real screen.
    std::size_t Index() const { return _index; }
    void ChangeSafeArea();
    Rect GetSafeArea() const;

private:
    std::size_t _index = Landscape.size();
};

}  // namespace Quorvane
