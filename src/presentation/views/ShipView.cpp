/*
 * Runs a ship's model during battle: it turns health ratios into sail cutoff and burning fires,
 * and passes skins, wind and flags to the renderers. OnCreate finds the parts and adds the sails
 * component, InitInternal ties the view to its ShipViewData, and Init fills the list of free fire
 * places. A fire place is either in _freeFires or held by an effect in _fireEffects, and the
 * methods that light and put out fires move it between the two. Deinit undoes this and gives the
 * model back.
 */
#include "presentation/views/ShipView.h"

#include <numeric>

#include "platform/audio/AudioEngine.h"
#include "platform/physics/Collider.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/EffectsViewData.h"
#include "presentation/views/PartCollider.h"
#include "presentation/views/ShipSails.h"
#include "presentation/views/ShipViewData.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {
namespace {

// Searches depth first and tests a node before its children, so a match on the node itself wins.
// The match is case-sensitive and may be anywhere in the name.
Node* FindHull(Node& node) {
    if (node.Name().find("hull") != std::string::npos) return &node;
    for (Node* child : node.Children()) {
        if (Node* hull = FindHull(*child)) return hull;
    }
    return nullptr;
}

// The list must not be empty; the callers compare its size with their count first. The item is
// copied before the erase, which invalidates the iterator.
template <class T>
T TakeAny(std::vector<T>& items, Random& random) {
    const auto picked = items.begin() + random.Next(static_cast<int>(items.size()));
    T item = *picked;
    items.erase(picked);
    return item;
}

}  // namespace

MeshRenderer* ShipView::GetHullRenderer(Node& lods) {
    Node* hull = FindHull(lods);
    return hull ? hull->Get<MeshRenderer>() : nullptr;
}

void ShipView::OnCreate() {
    Node& node = GetNode();
    Capsule = node.FindInChildren<CapsuleCollider>();
    HullMeshRenderer = GetHullRenderer(*lods);
    CollectColliders(sails, Contracts::PartType::Sail);
    CollectColliders(hulls, Contracts::PartType::Hull);
    for (auto* renderer : flags->FindAllInChildren<SkinnedMeshRenderer>()) _flagsRenderers.emplace_back(renderer);

    _shipSails = sailsSettings.combined ? &node.Add<ShipSailsCombined>().Init(*this)
                                        : &node.Add<ShipSailsSeparated>().Init(*this);
    // Init of the sails has to come first, as it is what finds the default texture.
    _defaultSailsSkin = _shipSails->DefaultTexture();
    if (!SoundObject) SoundObject = node.FindInChildren<AudioEmitter>(Search::IncludeInactive);
}

void ShipView::CollectColliders(const Ref<Node>& root, Contracts::PartType part) {
    for (auto* collider : root->FindAllInChildren<PartCollider>()) {
        collider->SetPartType(part);
        collider->SetTriggers(true);
        _colliders.emplace_back(collider);
    }
}

ShipView& ShipView::InitInternal(std::string name, ShipViewData& viewData) {
    GetNode().SetName(std::move(name));
    GetNode().SetLocalPosition({});
    GetNode().SetLocalRotation({});
    _viewData = &viewData;
    Enable();
    return *this;
}

ShipView& ShipView::Init(std::string_view shipName) {
    ShowAfloat(true);
    // Every place starts free. SetHullsRatio counts the places missing from this list as burning,
    // so it must not be called before this: with 4 places and an empty list it would take all 4 to
    // be alight.
    _freeFires.resize(firePlaces->ChildCount());
    std::iota(_freeFires.begin(), _freeFires.end(), 0);
    SetSailsRatio(1);

    if (!SoundObject) {
        Log::Warning("Ship {}: the view template {} lacks its sound object", shipName, GetNode().Name());
        SoundObject = GetNode().AddChild("SoundObject").Add<AudioEmitter>();
    }
    GetEngine().Get<AudioEngine>().Register(SoundNode());
    return *this;
}

std::nullptr_t ShipView::Deinit() {
    // In the port the view is left running, yet the caller still gets null for its field.
    if (PresentationServices::IsMapMenu()) return nullptr;
    Disable();
    for (const auto& collider : _colliders) collider->Release();
    // The list is emptied as it is walked, and effects that have already ended are skipped.
    for (const auto& fire : std::exchange(_fireEffects, {})) {
        if (fire) fire->Deinit();
    }
    if (SoundObject) GetEngine().Get<AudioEngine>().Unregister(SoundNode());
    // This destroys the node, so it comes after the steps that still need the colliders, the fires
    // and the sound node.
    return _viewData->Despawn(*this);
}

Node& ShipView::SoundNode() const {
    return SoundObject->GetNode();
}

void ShipView::ShowAfloat(bool afloat) {
    for (const auto& part : {foam, flags, firePlaces}) part->SetActive(afloat);
}

void ShipView::SetSailsRatio(float ratio) {
    // Full sails give cutoffRange.x and a ratio of 0 gives cutoffRange.y.
    _shipSails->SetCutoff(Math::Lerp(sailsSettings.cutoffRange.x, sailsSettings.cutoffRange.y, 1 - ratio));
}

void ShipView::SetHullsRatio(float ratio) {
    if (!firePlaces) return;
    const int places = firePlaces->ChildCount();
    const int burning = places - static_cast<int>(_freeFires.size());
    // With 4 places a step is 0.2, so a ratio of 0.5 gives 0.5 / 0.2 = 2.5, hence 2 fires, and the
    // first one appears once the ratio has dropped to about 0.8.
    const float step = 1 / static_cast<float>(places + 1);
    // The last sliver of health rounds to one fire more than there are places.
    const int target =
        Math::Approximately(ratio, 0) ? burning : std::min(Math::FloorToInt((1 - Math::Clamp01(ratio)) / step), places);

    GetEngine().Get<AudioEngine>().PostEvent(target <= 0 ? "Ship_Burn_Stop" : "Ship_Burn_Start", SoundNode());
    if (target > burning) LightFires(target - burning, ratio);
    if (target < burning) PutOutFires(burning - target, ratio);
}

void ShipView::LightFires(int count, float ratio) {
    // Checked before the loop, so a throw leaves both lists as they were.
    if (std::ssize(_freeFires) < count) {
        throw std::runtime_error(fmt::format("Not Enough Free Places to Fire: Needed {} Free {} Ratio {} View {}",
                                             count, _freeFires.size(), ratio, GetNode().Name()));
    }
    while (count-- > 0) {
        const int place = TakeAny(_freeFires, GetEngine().GetRandom());
        ShipFireEffect& fire = PresentationServices::ViewData().Effects().SpawnHullsFire(firePlaces->Child(place));
        // The effect remembers its place, so that PutOutFires can return it to the free list.
        fire.SetFirePlace(place);
        _fireEffects.emplace_back(fire);
    }
}

void ShipView::PutOutFires(int count, float ratio) {
    if (std::ssize(_fireEffects) < count) {
        throw std::runtime_error(fmt::format("Not Enough Used Places to Extinguish: Needed {} Used {} Ratio {}", count,
                                             _fireEffects.size(), ratio));
    }
    while (count-- > 0) {
        const auto fire = TakeAny(_fireEffects, GetEngine().GetRandom());
        _freeFires.push_back(fire->FirePlace());
        fire->Deinit();
    }
}

void ShipView::SetSailsSkin(SailsSkinType skin, Contracts::ShipCategory shipCategory) {
    if (sailsAreFromDifferentClasses) {
        // Each sail gets the picture for its own class. Separated sails answer an empty list here,
        // so nothing would change for them.
        for (const auto& sail : _shipSails->SailsPureRenderers()) sail.SetTexture(_viewData->SkinOf(sail, skin));
        return;
    }
    _shipSails->SetTexture(skin == SailsSkinType::Default ? _defaultSailsSkin
                                                          : _viewData->LoadSkin(skin, shipCategory));
}

void ShipView::SetSailsWind(Vec3 shipGlobalWind) {
    // The sails want the wind in the ship's own axes, so it must be set again after she turns,
    // even when the wind itself is steady.
    _shipSails->SetWindVector(GetNode().InverseTransformDirection(shipGlobalWind));
}

void ShipView::SetFlag(FlagType flag) {
    for (const auto& renderer : _flagsRenderers)
        PresentationServices::ViewData().FillMaterialFlag(renderer->OwnMaterial(), flag);
}

}  // namespace Quorvane
