#pragma once

#include <map>
#include <optional>

#include "backend/data/IShipShowcase.h"
#include "battle_rules/contracts/Enums.h"
#include "core/components/BaseObj.h"
#include "presentation/views/ViewRecords.h"

namespace Platform {
class Image;
struct Material;
}  // namespace Platform

namespace Quorvane {

class AudioEffectsViewData;
class AudioViewData;
class BallView;
class EffectsViewData;
struct CameraShakeEffects;

/// The registry of the pictures, colours and templates that belong to no one screen. A lookup that finds nothing gives
/// an empty `Sprite`. The fields are set by its template, in content/.
class ViewData final : public BaseObj, public IShipShowcase {
public:
    std::vector<GunViewData> guns;
    /// The root of each carries a `BallView`.
    ObjectTemplate ballNormal, ballChain, ballBomb, ballSupport;
    std::shared_ptr<EffectsViewData> effects;
    std::shared_ptr<AudioEffectsViewData> soundEffects;
    std::shared_ptr<Quorvane::CameraShakeEffects> cameraShakeEffects;
    std::shared_ptr<AudioViewData> audio;

    Color teamColor{0, 1, 0};
    Color enemyColor{1, 0, 0};
    /// Of sunk ships.
    Color teamDeadColor{0, 0.5f, 0}, enemyDeadColor{0.5f, 0, 0};
    Color teamShipIndicatorCategoryColor{0, 1, 1};
    Color teamShipIndicatorHullColor{0, 0, 1};
    Color teamShipIndicatorHullDarkColor{0, 0, 0.5f};
    Color teamShipIndicatorSailColor{0, 1, 1};
    Color teamShipIndicatorSailDarkColor{0, 0.5f, 0.5f};
    Color enemyShipIndicatorCategoryColor{1, 0, 0};
    Color enemyShipIndicatorHullColor{1, 0, 0};
    Color enemyShipIndicatorHullDarkColor{0.5f, 0, 0};
    Color enemyShipIndicatorSailColor{1, 1, 0};
    Color enemyShipIndicatorSailDarkColor{0.5f, 0, 0};

    std::vector<ShipTypeIcon> shipTypes;    // By `ShipCategory`.
    std::vector<Sprite> ranks;              // By rank.
    std::vector<Sprite> ratingPlaceIcons;   // From the first place.
    std::vector<Sprite> NationFlagsPortUI;  // By `OriginCountry`.
    /// For names that are not a sprite's own.
    std::vector<NamedIcon> namedIcons;
    std::vector<ChestUIStates> chestUIStates;
    std::vector<FlagsViewData> flagsViewDatas;
    std::vector<ShipSailsColor> SailColors;
    Sprite commonSprite, premiumSprite, exoticSprite;
    Quorvane::ShipRarityColors ShipRarityColors;
    ShipCharsIconsForCustomize ShipCharIconsCustomize;
    PlayerCharsIconsForCustomize PlayerCharIconsCustomize;
    std::vector<OfferViewData> offers;
    std::vector<DailyViewData> daily;

    // These throw when the template has not set them.
    EffectsViewData& Effects() const { return Required(effects); }
    AudioEffectsViewData& SoundEffects() const { return Required(soundEffects); }
    Quorvane::CameraShakeEffects& CameraShakeEffects() const { return Required(cameraShakeEffects); }
    AudioViewData& Audio() const { return Required(audio); }

    // Ships, by template name or by id

    Sprite ShipIcon(const std::string& shipTemplate) const;
    Sprite ShipIcon(int shipId) const;
    /// The picture for an offer or a prize, or else the plain icon.
    Sprite ShipSpecialIcon(const std::string& shipTemplate) const;
    Sprite ShipSpecialIcon(int shipId) const;
    /// Logs an error when there is none.
    bool CheckShipIconAvailable(const std::string& shipTemplate) const;
    /// Whether this build has the ship's icon and both its models.
    bool CanShowShip(const std::string& shipTemplate) const override;
    /// The ground of the ship's card.
    Sprite GetBackground(int shipId) const;
    std::string GetShipNameFromID(int shipID) const;
    Sprite GetNationFlag(OriginCountry country) const;
    Sprite GetNationFlagFromID(int shipID) const;
    const ShipTypeIcon& ShipType(Contracts::ShipCategory category) const {
        return shipTypes.at(static_cast<size_t>(category));
    }
    Sprite RankIcon(int rank) const;
    std::string RankToString(int rank) const;

    // Icons

    Sprite GetRatingPlace(int index) const;
    Sprite GetRoomIcon(const std::string& iconName) const { return FindIconByName(iconName); }
    Sprite FindIconByName(const std::string& iconName) const;
    /// One of `namedIcons`, or else the sprite of that name. Logs an error when there is neither.
    Sprite GetNamedIcon(const std::string& name) const;
    /// Empty, with an error in the log, for an unknown chest.
    std::vector<Sprite> GetChestUIStates(const std::string& name) const;
    const SkinUIData& GetSkin(SailsSkinType type) const;
    const FlagsViewData* GetViewDataOfFlagType(FlagType flag) const;
    void FillMaterialFlag(Material& material, FlagType flag) const;
    bool TryFillImageFlag(Image& image, FlagType flag) const;

    /// The name of the window's template; empty when there is none.
    std::string GetPathToOffer(OfferWindowType type) const;
    std::string GetPathToDaily(Models::DailyViewType type) const;

    // Colours

    Color TeamEnemyColor(bool enemy) const { return enemy ? enemyColor : teamColor; }
    Color TeamEnemyDeadColor(bool enemy) const { return enemy ? enemyDeadColor : teamDeadColor; }
    Color TeamOrEnemyIndicatorCategoryColor(bool enemy) const;
    Color TeamOrEnemyIndicatorHullColor(bool enemy, bool dark) const;
    Color TeamOrEnemyIndicatorSailColor(bool enemy, bool dark) const;

    // From the pools

    /// The root of the gun's view, which carries the battle's `GunView`. Throws for an unknown gun.
    Node& SpawnGun(const std::string& name, Node& parent) const;
    /// Throws for `None`.
    BallView& SpawnBall(Contracts::CannonballType type, Node& parent) const;
    BallView& SpawnBallNormal(Node& parent) const { return SpawnBall(Contracts::CannonballType::Normal, parent); }
    BallView& SpawnBallChain(Node& parent) const { return SpawnBall(Contracts::CannonballType::Chain, parent); }
    BallView& SpawnBallBomb(Node& parent) const { return SpawnBall(Contracts::CannonballType::Bomb, parent); }
    BallView& SpawnBallSupport(Node& parent) const { return SpawnBall(Contracts::CannonballType::Support, parent); }

    /// Lets go of the sail textures that the ships of the last scene had loaded.
    void UnloadAllSkins();

private:
    template <class T>
    static T& Required(const std::shared_ptr<T>& registry) {
        if (!registry) throw std::logic_error("ViewData has no " + std::string(TypeName<T>()));
        return *registry;
    }

    void OnSpawn() override;
    void CheckNames() const;
    void WarmUpEffects();
    const ObjectTemplate& GunTemplate(const std::string& name) const;
    const ObjectTemplate& BallTemplate(Contracts::CannonballType type) const;

    mutable std::map<SailsSkinType, SkinUIData> _skins;
};

}  // namespace Quorvane
