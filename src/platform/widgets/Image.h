#pragma once

#include <optional>

#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"

namespace Platform {

struct AtlasRegion;

/// Which part of an image is shown at a fill amount below 1.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite, tinted by the colour. A sprite with a border keeps its edges and stretches in the middle.
class Image : public Graphic {
public:
    /// Shows a plain rectangle while there is no sprite. Otherwise an image without one shows nothing.
    bool solid = false;
    /// Fits the sprite into the rectangle without distorting it.
    bool preserveAspect = false;
    /// Fills the rectangle without distorting the sprite, whose edges are cut off.
    bool cover = false;
    /// Linear fills grow from the left or the bottom, a radial one clockwise; `fillReversed` turns that round.
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillReversed = false;
    /// Where a radial fill starts, in degrees clockwise from the top.
    float fillStartAngle = 0;
    /// The part of the sprite that is shown, in shares of its size. Beyond 0..1 the sprite repeats.
    std::optional<Rect> uvRect;
    /// The pointer passes through where the sprite's alpha is below this.
    float alphaHitTestMinimumThreshold = 0;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0 : Math::Clamp01(amount); }

    void Draw(Painter& painter, const Rect& rect) override;
    bool IsSolidAt(Vec2 point) override;

private:
    Rect FilledPartOf(const Rect& rect) const;
    void DrawSliced(Painter& painter, const Rect& rect, const AtlasRegion& region, Vec2 borderShare,
                    float border) const;
    void DrawRadial(Painter& painter, const Rect& rect, const AtlasRegion& region) const;

    Sprite _sprite;
    float _fillAmount = 1;
};

}  // namespace Platform
