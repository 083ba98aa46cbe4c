#pragma once

#include <optional>

#include "core/resources/Assets.h"

namespace Quorvane {

/// A load on its way: `co_await request.Done()`, then read `asset`.
template <class T>
struct ResourceRequest {
    /// Empty when there is no such asset.
    std::optional<T> asset;

    /// Assets are made by code or read whole, so a load takes exactly one frame.
    Wait Done() const { return Wait::NextFrame(); }
};

/// Hands out the game's assets by path. `T` is one of the kinds of `Asset`. A missing asset is not an error here.
class IResourcesManager {
public:
    virtual ~IResourcesManager() = default;

    /// The share of the assets that is ready, for a manager that has to fetch them.
    Event<float> Progress;

    virtual void Initialize(const std::function<void()>& callback) = 0;
    virtual void Release() = 0;

    template <class T>
    std::optional<T> Load(std::string_view path) {
        Asset asset{T{}};
        if (!Read(path, asset)) return std::nullopt;
        return std::get<T>(std::move(asset));
    }

    /// Every `T` in the folder `path`, ordered by name.
    template <class T>
    std::vector<T> LoadAll(std::string_view path) {
        std::vector<T> all;
        for (const std::string& entry : List(path, Asset{T{}})) {
            if (auto asset = Load<T>(entry)) all.push_back(std::move(*asset));
        }
        return all;
    }

    template <class T>
    ResourceRequest<T> LoadAsync(std::string_view path) {
        return {Load<T>(path)};
    }

protected:
    /// Fills `asset`, whose kind says what is wanted.
    virtual bool Read(std::string_view path, Asset& asset) = 0;
    /// The paths of the assets of one kind in a folder.
    virtual std::vector<std::string> List(std::string_view folder, const Asset& kind) = 0;
};

}  // namespace Quorvane
