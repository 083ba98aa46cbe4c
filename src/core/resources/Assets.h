#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/Game.h"
#include "platform/widgets/Sprite.h"

namespace Quorvane {

/// A template held as a value, as a field that "is" a template holds it. `ObjectTemplate{"Splash"}` stands for the
/// registered template of that name.
struct ObjectTemplate {
    std::string name;
    Template build;

    explicit operator bool() const { return !name.empty(); }

    /// A copy under `parent`, or a root when that is null.
    Node& Instantiate(Node* parent = nullptr) const;
    /// The same, switched off, so that none of its hooks has run yet.
    Node& InstantiateInactive(Node* parent = nullptr) const;
};

/// A file of `assets/`.
struct TextAsset {
    std::string text;
};

/// The sprites of one folder of `assets/icons`.
struct SpriteAtlas {
    std::vector<std::string> names;
};

using Asset = std::variant<ObjectTemplate, TextAsset, Sprite, SpriteAtlas>;

}  // namespace Quorvane
