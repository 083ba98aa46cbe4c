/*
 * Reads the game's assets from registered templates, files and sprites, and lists what a folder
 * holds. Load in the base class passes an Asset that holds an empty value of the wanted kind; Read
 * visits it, and that kind picks the ReadAsset overload that fills it. A false result means there
 * is no such asset. RequestAtlas goes through Load as well, but keeps the outcome by tag.
 */
#include "core/resources/ResourcesManagerResources.h"

#include <algorithm>

#include "base/Files.h"
#include "platform/device/Device.h"
#include "platform/render/Display.h"
#include "platform/widgets/Sprites.h"

namespace Quorvane {
namespace {

bool ReadAsset(std::string_view path, ObjectTemplate& asset) {
    const Templates& templates = Host().GetTemplates();
    if (!templates.Has(path)) return false;
    asset = {std::string(path), templates.Get(path)};
    return true;
}

bool ReadAsset(std::string_view path, TextAsset& asset) {
    // The exact path wins: "levels/1" is tried before "levels/1.json".
    for (const char* extension : {"", ".json"}) {
        const auto file = AssetPath(std::string(path) + extension);
        if (!std::filesystem::is_regular_file(file)) continue;
        asset.text = ReadFile(file);
        return true;
    }
    return false;
}

bool ReadAsset(std::string_view path, Sprite& asset) {
    asset = Host().Get<Sprites>().Find(path);
    return static_cast<bool>(asset);
}

bool ReadAsset(std::string_view path, SpriteAtlas& asset) {
    asset.names = Host().Get<Sprites>().NamesIn(path);
    return !asset.names.empty();
}

std::vector<std::string> TemplatesIn(std::string_view folder) {
    auto names = Host().GetTemplates().Names();
    // The slash keeps "ui" from matching "ui_old/Panel", while names in deeper folders still
    // match.
    const std::string prefix = std::string(folder) + "/";
    std::erase_if(names, [&](const std::string& name) { return !folder.empty() && !name.starts_with(prefix); });
    return names;
}

std::vector<std::string> FilesIn(std::string_view folder) {
    std::vector<std::string> paths;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath(folder), noSuchFolder)) {
        paths.push_back((std::filesystem::path(folder) / entry.path().filename()).string());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

void ResourcesManagerResources::Initialize(const std::function<void()>& callback) {
    constexpr int LittleMemoryMb = 1500;
    if (Host().Get<Device>().SystemMemoryMb() < LittleMemoryMb) Host().Get<Display>().SetTargetFrameRate(30);
    callback();
}

void ResourcesManagerResources::RequestAtlas(const std::string& tag,
                                             const std::function<void(const SpriteAtlas*)>& callback) {
    // A miss is cached too, so a tag without sprites goes on giving null.
    if (!_atlasesCache.contains(tag)) _atlasesCache.emplace(tag, Load<SpriteAtlas>(tag));
    const auto& atlas = _atlasesCache.at(tag);
    callback(atlas ? &*atlas : nullptr);
}

bool ResourcesManagerResources::Read(std::string_view path, Asset& asset) {
    Log::Info("<color=blue>Resource Load path = {}</color>", path);
    return std::visit([path](auto& wanted) { return ReadAsset(path, wanted); }, asset);
}

std::vector<std::string> ResourcesManagerResources::List(std::string_view folder, const Asset& kind) {
    if (std::holds_alternative<ObjectTemplate>(kind)) return TemplatesIn(folder);
    if (std::holds_alternative<TextAsset>(kind)) return FilesIn(folder);
    if (std::holds_alternative<Sprite>(kind)) return Host().Get<Sprites>().NamesIn(folder);
    // An atlas is the folder itself, so the list has one entry, which LoadAll drops when it cannot
    // be read.
    return {std::string(folder)};
}

}  // namespace Quorvane
