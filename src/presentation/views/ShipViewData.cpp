/*
 * Keeps, for each ship template, a battle model and a port model that are loaded on demand, along
 * with the sail skins loaded so far. Spawning loads the template if needed and records the
 * instance; despawning removes the instance and drops the template once no instance is left.
 * ShipViewDataMap creates one such record per template name on first use and hands out references
 * to it.
 */
#include "presentation/views/ShipViewData.h"

#include "backend/BackendServices.h"
#include "core/boot/Boot.h"
#include "core/boot/Bootstrapper.h"
#include "model/CommonData.h"
#include "platform/widgets/Sprites.h"
#include "presentation/views/ShipMenuView.h"
#include "presentation/views/ShipView.h"

namespace Quorvane {
namespace {

using Contracts::ShipCategory;

/// The letters that mark a class's sails and their folder of skins.
constexpr std::pair<ShipCategory, std::string_view> SailMarks[] = {{ShipCategory::Light, "CV"},
                                                                   {ShipCategory::Medium, "FR"},
                                                                   {ShipCategory::Heavy, "SL"},
                                                                   {ShipCategory::Tutorial, "FR"}};

// The request is taken by value so that it lives in the coroutine while it is suspended.
Routine LoadingRequestRoutine(ResourceRequest<ObjectTemplate> request,
                              std::function<void(std::optional<ObjectTemplate>)> onRequestComplete) {
    co_await request.Done();
    onRequestComplete(std::move(request.asset));
}

}  // namespace

ShipViewData::ShipViewData(const std::string& shipTemplate)
    : _shipTemplate(shipTemplate), _battle{shipTemplate}, _menu{MenuTemplatePath(shipTemplate)} {}

std::string ShipViewData::MenuTemplatePath(std::string_view shipTemplate) {
    return fmt::format("Menu/{}_Menu", shipTemplate);
}

// Medium and Tutorial share a mark, so both lead to "FR_Sails/Skins/" plus the skin's name. A
// category without a mark throws.
std::string ShipViewData::GetSkinPath(SailsSkinType type, ShipCategory category) {
    for (const auto& [marked, mark] : SailMarks) {
        if (marked == category) return fmt::format("{}_Sails/Skins/{}", mark, EnumName(type));
    }
    throw std::out_of_range("No sails for ships of category " + EnumName(category));
}

bool ShipViewData::Load(Model& model) {
    return model.source || Keep(model, Bootstrapper::ResourcesManager().Load<ObjectTemplate>(model.path));
}

void ShipViewData::LoadAsync(Model& model, LoadCallback onLoadComplete) {
    if (model.source) return onLoadComplete(true);
    // The callback holds this object and one of its own models by reference, so it must not
    // outlive the object; it is passed on through Guard.
    auto complete = [this, &model, onLoadComplete](std::optional<ObjectTemplate> source) {
        onLoadComplete(Keep(model, std::move(source)));
    };
    Boot::StartCoRoutine(
        LoadingRequestRoutine(Bootstrapper::ResourcesManager().LoadAsync<ObjectTemplate>(model.path), Guard(complete)));
}

// A failed load leaves the source empty, so the next request tries again.
bool ShipViewData::Keep(Model& model, std::optional<ObjectTemplate> source) const {
    if (!source) Log::Error("Can't find {} by path {}!", _shipTemplate, model.path);
    model.source = std::move(source);
    return model.source.has_value();
}

void ShipViewData::Model::TryUnload() {
    // A view may also have ended with its scene.
    std::erase_if(instances, [](const Ref<Node>& instance) { return !instance; });
    if (instances.empty()) source.reset();
}

void ShipViewData::Model::Despawn(Node& instance) {
    // Taken off the list by hand, so that TryUnload need not rely on when the destroyed node's Ref
    // turns null.
    std::erase(instances, &instance);
    instance.Destroy();
    TryUnload();
}

template <class View>
View* ShipViewData::Spawn(Model& model, Node& parent) {
    if (!Load(model)) return nullptr;
    Node& instance = model.source->Instantiate(&parent);
    model.instances.emplace_back(instance);
    // The name is the part after the slash: "Menu/Corvette_01_Menu" gives "Corvette_01_Menu". A
    // battle path without a slash is kept whole, because npos + 1 wraps to 0.
    return &instance.Require<View>().InitInternal(model.path.substr(model.path.find('/') + 1), *this);
}

ShipView* ShipViewData::SpawnBattle(Node& parent) {
    return Spawn<ShipView>(_battle, parent);
}

ShipMenuView* ShipViewData::SpawnMenu(Node& parent) {
    return Spawn<ShipMenuView>(_menu, parent);
}

std::nullptr_t ShipViewData::Despawn(ShipView& view) {
    _battle.Despawn(view.GetNode());
    return nullptr;
}

std::nullptr_t ShipViewData::Despawn(ShipMenuView& view) {
    _menu.Despawn(view.GetNode());
    return nullptr;
}

TexturePtr ShipViewData::LoadSkin(SailsSkinType type, ShipCategory category) {
    if (type == SailsSkinType::Default) return nullptr;
    const auto cached = _loadedCategorizedSkins.find({type, category});
    if (cached != _loadedCategorizedSkins.end()) return cached->second;

    const std::string path = GetSkinPath(type, category);
    auto& sprites = Host().Get<Sprites>();
    const TexturePtr skin = sprites.Has(path) ? sprites.SourceOf(sprites.Find(path))->texture : nullptr;
    if (!skin) throw std::runtime_error(fmt::format("Skin Texture \"{}\" Not Found", path));
    // Only skins that were found are cached; a missing one throws again on each request.
    return _loadedCategorizedSkins[{type, category}] = skin;
}

TexturePtr ShipViewData::SkinOf(const SailsPureRenderer& sail, SailsSkinType type) {
    if (type == SailsSkinType::Default) return sail.DefaultTexture;
    for (const auto& [category, mark] : SailMarks) {
        // A sail whose name starts with "SL" gets the Heavy skin. "FR" stops at Medium, which has
        // the same path as Tutorial. A name with no known mark gives null.
        if (sail.Renderer().GetNode().Name().starts_with(mark)) return LoadSkin(type, category);
    }
    return nullptr;
}

bool ShipViewData::Verify() {
    Log::Info("Verifying {}", _shipTemplate);
    const bool battle = Verify(_battle, "battle");
    // The battle result is stored first and the menu check stands left of the &&, so both
    // templates are checked and logged even when one fails.
    return Verify(_menu, "menu") && battle;
}

bool ShipViewData::Verify(Model& model, std::string_view kind) {
    const bool loaded = Load(model);
    if (!loaded) Log::Error("{} has no {} view template", _shipTemplate, kind);
    // Checking leaves no template behind unless a view is using it. The result is taken
    // beforehand, since this may clear the source.
    model.TryUnload();
    return loaded;
}

ShipViewData& ShipViewDataMap::Of(int shipId) {
    const auto* ship = BackendServices::CommonData().GetShipDataSafe(shipId);
    if (!ship) throw std::out_of_range(fmt::format("There is no ship {}", shipId));
    return Of(ship->Template);
}

ShipViewData& ShipViewDataMap::Of(const std::string& shipTemplate) {
    // The entry is built only when the name is new. References to map elements stay valid as the
    // map grows, which views and pending loads depend on.
    return Host().Get<ShipViewDataMap>()._byTemplate.try_emplace(shipTemplate, shipTemplate).first->second;
}

void ShipViewDataMap::UnloadAllSkins() {
    for (auto& [name, data] : Host().Get<ShipViewDataMap>()._byTemplate) data.UnloadSkins();
}

}  // namespace Quorvane
