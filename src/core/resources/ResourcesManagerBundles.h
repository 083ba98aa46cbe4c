#pragma once

#include <map>

#include "core/resources/IResourcesManager.h"

namespace Quorvane {

/// The assets of one pack, held in memory: for content that does not ship with the game, of which there is none yet.
class ResourcesManagerBundles final : public IResourcesManager {
public:
    using Bundle = std::map<std::string, Asset, std::less<>>;

    explicit ResourcesManagerBundles(Bundle bundle) : _bundle(std::move(bundle)) {}

    void Initialize(const std::function<void()>& callback) override { callback(); }
    void Release() override { _bundle.clear(); }

private:
    bool Read(std::string_view path, Asset& asset) override {
        const auto found = _bundle.find(path);
        if (found == _bundle.end() || found->second.index() != asset.index()) return false;
        asset = found->second;
        return true;
    }

    /// A pack has no folders.
    std::vector<std::string> List(std::string_view, const Asset&) override {
        std::vector<std::string> paths;
        for (const auto& [path, asset] : _bundle) paths.push_back(path);
        return paths;
    }

    Bundle _bundle;
};

}  // namespace Quorvane
