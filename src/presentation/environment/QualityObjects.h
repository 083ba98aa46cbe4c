#pragma once

#include <vector>

#include "core/Game.h"
#include "core/GameEnums.h"

namespace Quorvane {

/// Shows the parts of a scene that suit the graphics level, and follows its changes.
class SceneObjectController : public Component {
public:
    struct QualityObjectsData {
        int quality = 0;
        std::vector<Ref<Node>> activeObjects;
    };

    /// Switched off at every change, before the level's own are switched on.
    std::vector<Ref<Node>> disabledObjects;
    std::vector<QualityObjectsData> qualityObjects;

    void SetupObjects(int quality);

private:
    void OnCreate() override;
};

/// Keeps its node only when the graphics level is high enough as the scene is created.
class ActiveDependsOnQuality : public Component {
public:
    int minGraphicsLevel = 0;

private:
    void OnCreate() override;
};

/// Shows the one of a scene's seas that the water setting asks for.
class WaterController : public Component {
public:
    struct WaterHolder {
        WaterType type{};
        Ref<Node> water;
    };

    /// The first stands in for a type that has none.
    std::vector<WaterHolder> waters;

private:
    void OnCreate() override;
    void WaterChanged(WaterType type);
};

}  // namespace Quorvane
