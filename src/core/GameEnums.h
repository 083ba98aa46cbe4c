#pragma once

namespace Quorvane {

/// The deployment that the game talks to.
enum class ServerType { Stage, Production, Local, BetaTest, StageGlobal };

/// A position in the static list of battle modes.
enum class BattleModes { TDM, Mode_1x1, Tutorial, Count };

/// The battle scenes: a value's name is its scene's name. `Count` also stands for "no map".
enum class MapsBattle {
    Map_Battle_Barbados,
    Map_Battle_Norway,
    Map_Battle_Scotland,
    Map_Battle_Thailand,
    Map_Battle_Tutorial,
    Map_Battle_Tutorial1x1,
    Count
};

/// How the sea is drawn. `None` until the first start has chosen.
enum class WaterType { None, Simple, Good, Lux };

/// The battle cameras. `None` means not chosen yet, or in a request "the next one".
enum class ShipCameraType { None, Diduvoz, Tavlens, CustomCamera, Vosk };

}  // namespace Quorvane
