/*
 * Stores pixels row by row from the bottom, and exchanges them with SDL to draw SVG documents and
 * write PNG files. SDL's rows run the other way and may be padded, so both directions copy one row
 * at a time through RowOf. Access by coordinates is checked in IndexOf.
 */
#include "platform/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface. It has to directly follow the SDL call, or the error text may
// belong to another one.
Surface Require(SDL_Surface* surface, std::string_view what) {
    if (!surface) throw std::runtime_error(fmt::format("Cannot {}: {}", what, SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

/// SDL keeps the top row first.
void* RowOf(const SDL_Surface& surface, int y) {
    // In a picture 4 rows high, y = 0 is SDL's row 3. The pitch is in bytes, hence the char
    // pointer.
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

std::uint8_t ToByte(float channel) {
    // Adding a half rounds to the nearest: 0.5 gives 127.5 + 0.5, so 128.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Color32 Color32::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Bitmap::Bitmap(int width, int height, Color32 fill) : _width(width), _height(height) {
    // Checked before the cast below, which would turn a negative size into a huge one.
    if (width < 0 || height < 0) throw std::invalid_argument("A bitmap cannot have a negative size");
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::FromSvg(std::string_view document, int width, int height) {
    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())), SDL_RWclose);
    auto drawn = Require(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr, "read an SVG picture");
    // This format has the bytes in the order r, g, b, a on any machine, just like Color32, so rows
    // can be copied whole.
    auto rgba = Require(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert a picture");

    // The size comes from the drawn surface, as kept proportions can make it differ from the one
    // asked for.
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) std::memcpy(&bitmap.At(0, y), RowOf(*rgba, y), rgba->w * sizeof(Color32));
    return bitmap;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    if (source.Empty()) return;
    // Checks the far corner before any pixel changes: 4 columns at x = 7 reach column 10, which a
    // width of 10 lacks. The near corner is checked by At before the first row is copied.
    IndexOf(x + source._width - 1, y + source._height - 1);
    for (int row = 0; row < source._height; ++row) {
        std::copy_n(&source._pixels[source.IndexOf(0, row)], source._width, &At(x, y + row));
    }
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    auto surface =
        Require(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32), "make a picture");
    for (int y = 0; y < _height; ++y)
        std::memcpy(RowOf(*surface, y), &_pixels[IndexOf(0, y)], _width * sizeof(Color32));
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
    }
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    // Without the check on x, a column past the right edge would silently land in the next row.
    if (x < 0 || y < 0 || x >= _width || y >= _height) throw std::out_of_range("Pixel outside the bitmap");
    return static_cast<std::size_t>(y) * _width + x;
}

}  // namespace Platform
