#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "battle_rules/contracts/Enums.h"
#include "core/resources/Assets.h"
#include "platform/render/Texture.h"
#include "presentation/views/Skins.h"

namespace Quorvane {

class SailsPureRenderer;
class ShipMenuView;
class ShipView;

/// Loads and spawns the two models of one ship, for the battle and for the port, and caches its sail skins.
class ShipViewData : public Lifetime {
public:
    using LoadCallback = std::function<void(bool loaded)>;

    explicit ShipViewData(const std::string& shipTemplate = {});

    static std::string MenuTemplatePath(std::string_view shipTemplate);
    static std::string GetSkinPath(SailsSkinType type, Contracts::ShipCategory category);

    /// A template that is missing is logged.
    bool LoadBattleTemplate() { return Load(_battle); }
    bool LoadMenuTemplate() { return Load(_menu); }
    /// Calls back at once when the template is already loaded.
    void LoadBattleTemplateAsync(LoadCallback onLoadComplete) { LoadAsync(_battle, std::move(onLoadComplete)); }
    void LoadMenuTemplateAsync(LoadCallback onLoadComplete) { LoadAsync(_menu, std::move(onLoadComplete)); }
    /// Forgets a template that no view uses. Its meshes go with their last view.
    void TryUnloadBattleTemplate() { _battle.TryUnload(); }
    void TryUnloadMenuTemplate() { _menu.TryUnload(); }
    bool IsBattleTemplateLoaded() const { return _battle.source.has_value(); }

    /// Null when the template is missing.
    ShipView* SpawnBattle(Node& parent);
    ShipMenuView* SpawnMenu(Node& parent);
    std::nullptr_t Despawn(ShipView& view);
    std::nullptr_t Despawn(ShipMenuView& view);

    /// Null for the default skin. Throws when there is no such picture.
    TexturePtr LoadSkin(SailsSkinType type, Contracts::ShipCategory category);
    /// For a ship whose sails come from several classes: the picture that suits this one, by its name's first letters.
    TexturePtr SkinOf(const SailsPureRenderer& sail, SailsSkinType type);
    void UnloadSkins() { _loadedCategorizedSkins.clear(); }

    /// Whether both templates load.
    bool Verify();

private:
    /// One of the two models.
    struct Model {
        std::string path;
        std::optional<ObjectTemplate> source;
        std::vector<Ref<Node>> instances;

        void TryUnload();
        void Despawn(Node& instance);
    };

    bool Load(Model& model);
    void LoadAsync(Model& model, LoadCallback onLoadComplete);
    bool Keep(Model& model, std::optional<ObjectTemplate> source) const;
    bool Verify(Model& model, std::string_view kind);
    template <class View>
    View* Spawn(Model& model, Node& parent);

    std::string _shipTemplate;
    Model _battle;
    Model _menu;
    std::map<std::pair<SailsSkinType, Contracts::ShipCategory>, TexturePtr> _loadedCategorizedSkins;
};

/// The view data of every ship: `ShipViewDataMap::Of(shipId).SpawnMenu(slot)`. It outlives the static data.
class ShipViewDataMap : public System {
public:
    using System::System;

    /// Throws for a ship that the static data does not have.
    static ShipViewData& Of(int shipId);
    static ShipViewData& Of(const std::string& shipTemplate);
    static void UnloadAllSkins();

private:
    std::map<std::string, ShipViewData> _byTemplate;
};

}  // namespace Quorvane
