/*
 * Drives a battle ship's sails in two ways behind one interface: groups of blend shapes moved
 * frame by frame, or sails whose own controllers react to gear and wind. Init collects the
 * renderers, remembers the first texture it finds as the default and sets gear 0. Later calls for
 * cutoff, texture and colour are passed on to each collected renderer.
 */
#include "presentation/views/ShipSails.h"

#include "presentation/views/SailAnimationController.h"
#include "presentation/views/ShipView.h"

namespace Quorvane {
namespace {

template <class Visit>
void ForEachSail(std::vector<std::vector<SailsRenderer>>& groups, Visit visit) {
    for (auto& group : groups) {
        for (SailsRenderer& sail : group) visit(sail);
    }
}

}  // namespace

SailsPureRenderer::SailsPureRenderer(SkinnedMeshRenderer& renderer) : _renderer(renderer) {
    // The texture is read once, before any skin is applied, so that the default look can be
    // restored. It stays null when the renderer has no material.
    if (const auto material = renderer.SharedMaterial()) DefaultTexture = material->MainTexture();
}

SailsRenderer::SailsRenderer(SkinnedMeshRenderer& renderer, int blendShapeIndex, float min, float max, float speed)
    : SailsPureRenderer(renderer), _blendShapeIndex(blendShapeIndex), _min(min), _max(max), _speed(speed), _value(max) {
    renderer.SetBlendShapeWeight(blendShapeIndex, max);
}

void SailsRenderer::Step(float deltaTime) {
    const float target = _enabled ? _min : _max;
    // MoveTowards stops exactly at the target, so this comparison holds once the sail has arrived
    // and the blend shape is no longer written each frame.
    if (_value == target) return;
    _value = Math::MoveTowards(_value, target, _speed * deltaTime);
    Renderer().SetBlendShapeWeight(_blendShapeIndex, _value);
}

IShipSails& ShipSailsSeparated::Init(ShipView& view) {
    const SailsViewSettings& settings = view.sailsSettings;
    for (Node* model : view.lods->Children()) {
        size_t group = 0;
        for (auto* renderer : model->FindAllInChildren<SkinnedMeshRenderer>()) {
            // The index restarts for each model, so two levels of detail with three sails each
            // give three groups of two. A new group is added only when a model has more sails than
            // those before it.
            if (group == _sails.size()) _sails.emplace_back();
            const auto& sail =
                _sails[group++].emplace_back(*renderer, 0, settings.shapeMin, settings.shapeMax, settings.shapeSpeed);
            if (!_defaultTexture) _defaultTexture = sail.DefaultTexture;
        }
    }
    SetSpeedIndex(0);
    return *this;
}

void ShipSailsSeparated::SetSpeedIndex(int set) {
    // The index starts at -1, so the first call, made by Init with 0, gets past this test and
    // reaches the sails. Repeating a gear does nothing.
    if (std::exchange(_speedIndex, set) == set) return;
    for (int group = 0; group < std::ssize(_sails); ++group) {
        // With three groups and gear 2, groups 0 and 1 are set and group 2 is furled. Gear 0 furls
        // them all.
        for (SailsRenderer& sail : _sails[group]) sail.SetEnabled(group < set);
    }
}

void ShipSailsSeparated::SetCutoff(float value) {
    ForEachSail(_sails, [&](SailsRenderer& sail) { sail.SetCutoff(value); });
}

void ShipSailsSeparated::SetTexture(TexturePtr texture) {
    ForEachSail(_sails, [&](SailsRenderer& sail) { sail.SetTexture(texture); });
}

void ShipSailsSeparated::SetColor(Color sailsColor) {
    ForEachSail(_sails, [&](SailsRenderer& sail) { sail.SetColor(sailsColor); });
}

void ShipSailsSeparated::OnFrame() {
    ForEachSail(_sails, [step = DeltaTime()](SailsRenderer& sail) { sail.Step(step); });
}

IShipSails& ShipSailsCombined::Init(ShipView& view) {
    for (auto* sail : view.GetNode().FindAllInChildren<SailAnimationController>()) {
        _animatedSails.emplace_back(sail);
        sail->Init();
        auto* renderer = sail->GetNode().FindInChildren<SkinnedMeshRenderer>();
        // A sail without a renderer still follows gear and wind, but takes no part in cutoff,
        // texture or colour.
        if (!renderer) continue;
        _sailRenderers.emplace_back(*renderer);
        if (!_defaultTexture) _defaultTexture = _sailRenderers.back().DefaultTexture;
    }
    SetSpeedIndex(0);
    return *this;
}

void ShipSailsCombined::SetSpeedIndex(int set) {
    if (std::exchange(_speedIndex, set) == set) return;
    for (const auto& sail : _animatedSails) sail->SetShipGear(set);
}

void ShipSailsCombined::SetWindVector(Vec3 set) {
    for (const auto& sail : _animatedSails) sail->SetWindVector(set);
}

void ShipSailsCombined::SetCutoff(float value) {
    for (const auto& sail : _sailRenderers) sail.SetCutoff(value);
}

void ShipSailsCombined::SetTexture(TexturePtr texture) {
    for (const auto& sail : _sailRenderers) sail.SetTexture(texture);
}

void ShipSailsCombined::SetColor(Color sailsColor) {
    for (const auto& sail : _sailRenderers) sail.SetColor(sailsColor);
}

}  // namespace Quorvane
