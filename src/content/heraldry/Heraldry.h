#pragma once

#include <map>

#include "platform/render/Texture.h"
#include "presentation/views/Skins.h"

namespace Quorvane {

/// The pictures of flags and sails, each painted when it is first drawn.
class Heraldry : public System {
public:
    using System::System;

    TexturePtr Flag(FlagType flag);
    /// Two sails side by side: one with the emblem, one without.
    TexturePtr Canvas(SailsSkinType skin);

    /// Makes every flag, sail skin and skin icon known by name.
    void RegisterSprites();

private:
    std::map<FlagType, TexturePtr> _flags;
    std::map<SailsSkinType, TexturePtr> _canvases;
};

}  // namespace Quorvane
