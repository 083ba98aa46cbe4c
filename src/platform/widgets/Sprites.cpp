/*
 * Maps names to shared entries and turns an entry into something drawable when SourceOf asks for
 * it. Icon files and texture makers wait until then, while textures and documents that are passed
 * in are converted at once. An alias shares the entry of its original, so loading by one name
 * serves the others. Registering a name again replaces only that name's pointer: its earlier
 * aliases keep the old entry.
 */
#include "platform/widgets/Sprites.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "platform/render/Texture.h"

namespace Platform {
namespace {

/// A number among the attributes of the `<svg>` element; 0 when it is not there.
float RootAttribute(const std::string& document, const std::string& name) {
    const auto start = document.find("<svg");
    // The leading space keeps `width` from matching inside `stroke-width`. A match beyond the
    // first `>` belongs to an inner element and does not count.
    const auto found = document.find(' ' + name + "=\"", start);
    if (found == std::string::npos || found > document.find('>', start)) return 0;
    // The 3 skips the space, the equals sign and the quote. Parsing stops at the first character
    // that is not part of a number, so `24px` gives 24.
    return std::strtof(document.c_str() + found + name.size() + 3, nullptr);
}

std::shared_ptr<const SpriteSource> FromDocument(std::string document) {
    SpriteSource source;
    source.size = {RootAttribute(document, "width"), RootAttribute(document, "height")};
    // Without both lengths the document is drawn once just to learn its size.
    if (source.size.x <= 0 || source.size.y <= 0) {
        const Bitmap drawn = Bitmap::FromSvg(document);
        source.size = Vec2(drawn.Width(), drawn.Height());
    }
    source.border = RootAttribute(document, "data-slice");
    // Moved last, because the attributes above are read from it.
    source.svg = std::move(document);
    return std::make_shared<SpriteSource>(std::move(source));
}

std::shared_ptr<const SpriteSource> FromTexture(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    const Vec2 size(texture->Width(), texture->Height());
    return std::make_shared<SpriteSource>(SpriteSource{.size = size, .texture = std::move(texture)});
}

}  // namespace

Sprites::Sprites(Engine& engine) : System(engine) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(AssetPath("icons"))) {
        if (file.path().extension() != ".svg") continue;
        // The key is the bare file name without its folder, so a second file of that name replaces
        // the first after the warning.
        auto& entry = _entries[file.path().stem().string()];
        if (entry) Log::Warning("Two icons have one name: {} and {}", entry->file.string(), file.path().string());
        entry = std::make_shared<Entry>(Entry{.file = file.path()});
    }
    // Must follow the scan of the files: RegisterAlias throws when the original is not there yet.
    // In each line the first column is the original and the rest are its aliases.
    for (const auto& line : Strings::Split(ReadFile(AssetPath("icons/aliases.tsv")), '\n')) {
        if (line.starts_with('#')) continue;
        const auto names = Strings::Split(line, '\t');
        for (std::size_t i = 1; i < names.size(); ++i) RegisterAlias(names[i], names.front());
    }
}

Sprite Sprites::Find(std::string_view name) const {
    return Has(name) ? Sprite(std::string(name)) : Sprite();
}

std::string Sprites::FolderOf(const Sprite& sprite) const {
    const auto found = _entries.find(sprite.name);
    return found == _entries.end() ? std::string() : found->second->file.parent_path().filename().string();
}

std::vector<std::string> Sprites::NamesIn(std::string_view folder) const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _entries) {
        // An alias shares its original's file, so comparing the stem with the key leaves aliases
        // out.
        if (FolderOf(name) == folder && entry->file.stem() == name) names.push_back(name);
    }
    return names;
}

void Sprites::Register(std::string name, std::shared_ptr<Texture> texture) {
    _entries[std::move(name)] = std::make_shared<Entry>(Entry{.source = FromTexture(std::move(texture))});
}

void Sprites::Register(std::string name, TextureMaker make) {
    _entries[std::move(name)] = std::make_shared<Entry>(Entry{.make = std::move(make)});
}

void Sprites::RegisterSvg(std::string name, std::string document) {
    _entries[std::move(name)] = std::make_shared<Entry>(Entry{.source = FromDocument(std::move(document))});
}

void Sprites::RegisterAlias(std::string name, std::string_view original) {
    const auto found = _entries.find(original);
    if (found == _entries.end()) throw std::out_of_range("No sprite is named " + std::string(original));
    _entries[std::move(name)] = found->second;
}

std::shared_ptr<const SpriteSource> Sprites::SourceOf(const Sprite& sprite) {
    const auto found = _entries.find(sprite.name);
    if (found == _entries.end()) {
        // An empty sprite is a valid "no picture" and is not logged.
        if (sprite && std::ranges::find(_reportedMissing, sprite.name) == _reportedMissing.end()) {
            Log::Error("No sprite is named \"{}\"", sprite.name);
            _reportedMissing.push_back(sprite.name);
        }
        return nullptr;
    }
    // A copy of the pointer keeps the entry alive even if the maker registers another sprite under
    // this name.
    const auto entry = found->second;
    // The maker is cleared before it runs, so it runs once even if it returns null.
    if (entry->make) entry->source = FromTexture(std::exchange(entry->make, nullptr)());
    if (!entry->source && !entry->file.empty()) entry->source = FromDocument(ReadFile(entry->file));
    return entry->source;
}

Bitmap Sprites::Rasterize(const Sprite& sprite, int width) {
    const auto source = SourceOf(sprite);
    if (!source) return {};
    // The width applies only to documents; a texture ignores it.
    return source->texture ? source->texture->Pixels() : Bitmap::FromSvg(source->svg, width, 0);
}

}  // namespace Platform
