#pragma once

#include <vector>

#include "battle_rules/contracts/Enums.h"
#include "core/components/BaseBehaviour.h"
#include "presentation/views/IShipSails.h"
#include "presentation/views/Skins.h"

namespace Platform {
class AudioEmitter;
class CapsuleCollider;
}  // namespace Platform

namespace Quorvane {

class PartCollider;
class ShipFireEffect;
class ShipViewData;

/// A ship's model in battle: what shot can hit, the sails, the flags, the foam and the fires that show its damage.
class ShipView : public BaseBehaviour {
public:
    // Set by the template.
    /// One child for each level of detail, each with a child named "hull".
    Ref<Node> lods;
    /// The gun anchors.
    Ref<Node> guns;
    /// The hit colliders.
    Ref<Node> sails, hulls;
    Ref<Node> flags;
    Ref<Node> indicatorSails, indicatorHulls;
    /// Each child is a place where a fire can burn.
    Ref<Node> firePlaces;
    Ref<Node> foam;
    /// Skins are then chosen sail by sail. Needs combined sails.
    bool sailsAreFromDifferentClasses = false;
    SailsViewSettings sailsSettings;
    float camFrontDist = 40;
    float shipHeightMax = 35;
    float pivotOffset = 3.5f;
    /// Degrees of heel at full rudder, and how quickly it is reached.
    float tiltMax = 10;
    float tiltSpeed = 1;
    Contracts::ShipCategory deathCategory{};
    Ref<AudioEmitter> SoundObject;

    // Found when the view is created.
    Ref<CapsuleCollider> Capsule;
    /// Masts included. May be missing.
    Ref<MeshRenderer> HullMeshRenderer;
    IShipSails& ShipSails() const { return *_shipSails; }

    /// The renderer of the first node, `lods` or below it, with "hull" in its name.
    static MeshRenderer* GetHullRenderer(Node& lods);

    /// Called by `ShipViewData::SpawnBattle`.
    ShipView& InitInternal(std::string name, ShipViewData& viewData);
    /// Readies the model for the ship of that name; the battle then binds the colliders to her.
    ShipView& Init(std::string_view shipName);
    const std::vector<Ref<PartCollider>>& Colliders() const { return _colliders; }
    /// Destroys the view, except in the port. Answers null, for the field that held it.
    std::nullptr_t Deinit();

    /// The node that the ship's sounds are posted on.
    Node& SoundNode() const;

    void SetSailsRatio(float ratio);
    /// Lights or puts out fires to match. A ratio of 0 leaves them as they are.
    void SetHullsRatio(float ratio);
    /// Hides the foam, the flags and the fires.
    void SetSinking() { ShowAfloat(false); }
    /// Throws when the skin's picture is missing.
    void SetSailsSkin(SailsSkinType skin, Contracts::ShipCategory shipCategory);
    void SetSailsWind(Vec3 shipGlobalWind);
    void SetFlag(FlagType flag);

private:
    void OnCreate() override;
    void CollectColliders(const Ref<Node>& root, Contracts::PartType part);
    void ShowAfloat(bool afloat);
    void LightFires(int count, float ratio);
    void PutOutFires(int count, float ratio);

    IShipSails* _shipSails = nullptr;  // A component of the same node.
    ShipViewData* _viewData = nullptr;
    TexturePtr _defaultSailsSkin;
    std::vector<Ref<PartCollider>> _colliders;
    std::vector<Ref<SkinnedMeshRenderer>> _flagsRenderers;
    std::vector<int> _freeFires;
    std::vector<Ref<ShipFireEffect>> _fireEffects;
};

}  // namespace Quorvane
