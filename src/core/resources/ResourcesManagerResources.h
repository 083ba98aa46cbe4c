#pragma once

#include <map>

#include "core/resources/IResourcesManager.h"

namespace Quorvane {

/// The assets that ship with the game: the registered templates, the sprites and the files of `assets/`.
/// A text's path may leave out ".json".
class ResourcesManagerResources final : public IResourcesManager {
public:
    /// Caps the frame rate on a machine with little memory, until `Boot` lifts the cap.
    void Initialize(const std::function<void()>& callback) override;
    void Release() override { _atlasesCache.clear(); }

    /// Each tag is loaded once, also when there is no such atlas and `callback` gets null.
    void RequestAtlas(const std::string& tag, const std::function<void(const SpriteAtlas*)>& callback);

private:
    bool Read(std::string_view path, Asset& asset) override;
    std::vector<std::string> List(std::string_view folder, const Asset& kind) override;

    std::map<std::string, std::optional<SpriteAtlas>> _atlasesCache;
};

}  // namespace Quorvane
