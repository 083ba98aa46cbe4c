/*
 * Turns a design into SVG text. Divisions are outlines on a fixed field of 120 by 80, which
 * DrawField paints in layers and then scales into the wanted area; DrawEmblem takes the shapes of
 * an emblem file, recolours them and scales them from a square of 100. Both return bare elements,
 * so that a caller can stack several before SvgDocument wraps them in a complete picture. Later
 * elements cover earlier ones.
 */
#include "content/heraldry/Arms.h"

#include <fmt/format.h>

#include "base/Files.h"

namespace Quorvane {
namespace {

std::string Shape(std::string_view path, uint32_t color) {
    // The even-odd rule is what lets one path have holes: a point covered by two of its boxes is
    // left unpainted. Border and Chequered depend on it. Padding to six digits keeps colours with
    // leading zeros valid.
    return fmt::format(R"(<path fill="#{:06x}" fill-rule="evenodd" d="{}"/>)", color, path);
}

std::string Box(float x, float y, float width, float height) {
    return fmt::format("M{} {}h{}v{}h{}Z", x, y, width, height, -width);
}

/// The outline that `piece` gives for each of `count` steps.
template <class Piece>
std::string Repeated(int count, Piece piece) {
    std::string path;
    for (int i = 0; i < count; ++i) path += piece(static_cast<float>(i));
    return path;
}

/// What the second colour covers, on a field 120 by 80.
std::string OutlineOf(Division division) {
    using enum Division;
    switch (division) {
        case Plain: return "";
        // The inner box becomes a hole and leaves a frame 7 wide on every side, since 120 - 14 is
        // 106 and 80 - 14 is 66.
        case Border: return Box(0, 0, 120, 80) + Box(7, 7, 106, 66);
        case Fess: return Box(0, 20, 120, 40);
        case Pale: return Box(36, 0, 48, 80);
        case Tricolour: return Box(0, 26.7f, 120, 26.7f);
        case UprightTricolour: return Box(40, 0, 40, 80);
        // Seven stripes, of which the second, fourth and sixth are covered, so the field's colour
        // shows at both edges. Pallets does the same with nine upright ones.
        case Bars: return Repeated(3, [](float i) { return Box(0, 80 / 7.f * (2 * i + 1), 120, 80 / 7.f); });
        case Pallets: return Repeated(4, [](float i) { return Box(120 / 9.f * (2 * i + 1), 0, 120 / 9.f, 80); });
        case Cross: return "M51 0h18v31h51v18H69v31H51V49H0V31h51Z";
        case NordicCross: return "M34 0h16v32h70v16H50v32H34V48H0V32h34Z";
        case Saltire: return "M0 0h13L60 31L107 0h13v9L73 40l47 31v9h-13L60 49L13 80H0v-9L47 40L0 9Z";
        case Bend: return "M0 80V58L87 0h33v22L33 80Z";
        case Chevron: return "M0 0h34l46 40l-46 40H0l46-40Z";
        case Quartered: return Box(60, 0, 60, 40) + Box(0, 40, 60, 40);
        case Chequered:
            // Columns and rows cross, and the crossings cancel out. The point 10, 10 lies in a
            // column and a row and keeps the field's colour, while 30, 10 lies in a row alone and
            // takes the second.
            return Repeated(3, [](float i) { return Box(40 * i, 0, 20, 80); }) + Box(0, 0, 120, 20) +
                   Box(0, 40, 120, 20);
        case Lozenges: return Repeated(3, [](float i) { return fmt::format("M{} 40l20-40l20 40l-20 40Z", 40 * i); });
        case Hems: return Box(0, 0, 120, 10) + Box(0, 70, 120, 10);
        case Rays:
            return "M60 40L0 0v24ZM60 40L0 80V56ZM60 40L120 0v24ZM60 40l60 40V56ZM60 40L46 0h28ZM60 40L46 80h28Z";
        case Disc: return "M25 40a35 35 0 1 0 70 0a35 35 0 1 0-70 0Z";
    }
    return "";
}

/// The colour that lies under the emblem.
uint32_t GroundOf(const Arms& arms) {
    using enum Division;
    const bool onSecond =
        arms.division == Fess || arms.division == Pale || arms.division == Disc || arms.division == Bend;
    return onSecond ? arms.second : arms.field;
}

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    // Moves on past the inserted text, so a replacement that contains the searched text is not
    // replaced again. The searched text must not be empty, or the loop would never end.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

}  // namespace

std::string DrawField(const Arms& arms, Rect area) {
    std::string shapes = Shape(Box(0, 0, 120, 80), arms.field) + Shape(OutlineOf(arms.division), arms.second);
    if (arms.division == Division::Tricolour) shapes += Shape(Box(0, 53.3f, 120, 26.7f), arms.ink);
    if (arms.division == Division::UprightTricolour) shapes += Shape(Box(80, 0, 40, 80), arms.ink);
    return fmt::format(R"svg(<g transform="matrix({} 0 0 {} {} {})">{}</g>)svg", area.width / 120, area.height / 80,
                       area.x, area.y, shapes);
}

std::string DrawEmblem(const Arms& arms, Vec2 center, float size) {
    if (arms.emblem.empty()) return "";
    const std::string document = ReadFile(AssetPath(fmt::format("emblems/{}.svg", arms.emblem)));
    // Keeps what lies between the end of the first tag and the closing svg tag. The file must
    // therefore open with its svg element, with no XML declaration or comment before it.
    const size_t start = document.find('>') + 1;
    std::string shapes = document.substr(start, document.rfind("</svg>") - start);
    // Only these exact quoted short forms are recoloured; other colours stay as they are in the
    // file. The inserted codes have six digits, so the second pass cannot match what the first has
    // written.
    ReplaceAll(shapes, R"("#000")", fmt::format(R"("#{:06x}")", arms.ink));
    ReplaceAll(shapes, R"("#fff")", fmt::format(R"("#{:06x}")", GroundOf(arms)));
    const Vec2 corner = center - size / 2;
    return fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", corner.x, corner.y, size / 100,
                       shapes);
}

std::string SvgDocument(Vec2 size, std::string_view elements) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", size.x,
        size.y, elements);
}

}  // namespace Quorvane
