#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "platform/scene/System.h"
#include "platform/widgets/Sprite.h"

namespace Platform {

class Bitmap;
class Texture;

/// What a sprite is drawn from: an SVG document, rasterised at the size it is shown at, or a texture.
struct SpriteSource {
    Vec2 size{};
    /// The width of the edges that keep their size when the sprite is stretched; `data-slice` in the document.
    float border = 0;
    std::string svg;
    std::shared_ptr<Texture> texture;
};

/// Every picture of the interface by name: the SVG files under `assets/icons`, whatever their folder, their
/// further names in `aliases.tsv` there, and those registered at run time.
class Sprites : public System {
public:
    using TextureMaker = std::function<std::shared_ptr<Texture>()>;

    explicit Sprites(Engine& engine);

    bool Has(std::string_view name) const { return _entries.contains(name); }
    /// The sprite of that name, or an empty one.
    Sprite Find(std::string_view name) const;
    /// The folder that the sprite's file lies in; empty for any other sprite.
    std::string FolderOf(const Sprite& sprite) const;
    /// The names of the files in one folder of `assets/icons`.
    std::vector<std::string> NamesIn(std::string_view folder) const;

    /// Each of these replaces a sprite of the same name. `make` runs when the sprite is first needed.
    void Register(std::string name, std::shared_ptr<Texture> texture);
    void Register(std::string name, TextureMaker make);
    void RegisterSvg(std::string name, std::string document);
    void RegisterAlias(std::string name, std::string_view original);

    /// Null for an unknown name, which is logged once.
    std::shared_ptr<const SpriteSource> SourceOf(const Sprite& sprite);
    /// The sprite's pixels: a document's at the given width (0 for its own), a texture's as they are.
    Bitmap Rasterize(const Sprite& sprite, int width = 0);

private:
    struct Entry {
        std::filesystem::path file;
        TextureMaker make;
        std::shared_ptr<const SpriteSource> source;
    };

    std::map<std::string, std::shared_ptr<Entry>, std::less<>> _entries;
    std::vector<std::string> _reportedMissing;
};

}  // namespace Platform
