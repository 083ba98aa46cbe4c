#pragma once

#include "platform/render/Lighting.h"
#include "platform/scene/Component.h"

namespace Platform {

/// The sun of a scene, shining along its node's forward axis, with the air it shines through.
class Light : public Component {
public:
    Color color = Lighting().sunColor;
    Atmosphere air;
    bool castsShadows = true;
};

}  // namespace Platform
