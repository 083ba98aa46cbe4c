#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace Platform {

/// A colour as textures and vertices store it: a byte a channel, alpha not premultiplied.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Color32 From(Color color);
    Color ToColor() const;
    bool operator==(const Color32&) const = default;
};

/// A picture in main memory. Pixel (0, 0) is the bottom left one, as in texture coordinates and on the canvas.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});

    /// Rasterises an SVG document to fit the size, keeping its proportions; 0 by 0 means the document's own size.
    /// Throws when the document cannot be read.
    static Bitmap FromSvg(std::string_view document, int width = 0, int height = 0);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _pixels.empty(); }

    /// Throws outside the picture.
    Color32& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    Color32* Data() { return _pixels.data(); }
    const Color32* Data() const { return _pixels.data(); }

    /// Replaces the pixels under `source`, whose bottom left corner goes to (x, y). Throws when it does not fit.
    void Paste(const Bitmap& source, int x, int y);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

private:
    std::size_t IndexOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

}  // namespace Platform
