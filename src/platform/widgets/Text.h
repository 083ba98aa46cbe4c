#pragma once

#include <memory>
#include <string>

#include "platform/widgets/Layout.h"
#include "platform/widgets/TextStyle.h"

namespace Platform {

/// A piece of text. It asks layouts for the room it needs, and makes do with what it gets (see `TextStyle`).
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    TextStyle style;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// The text as the player reads it, without markup.
    std::string PlainText() const;

    Extent MeasureWidth();
    Extent MeasureHeight(float width);
    /// Whether some of the text is left out for lack of room.
    bool IsTruncated();
    /// Where the next character would go, in the rectangle's own space.
    Vec2 EndPosition();

    void Draw(Painter& painter, const Rect& rect) override;

private:
    struct Cache;

    Cache& Current();
    Cache& FittedTo(Vec2 box);

    std::string _text;
    std::unique_ptr<Cache> _cache;
};

}  // namespace Platform
