#pragma once

#include "apps/drive/DrivenGame.h"

namespace Quorvane {

/// Plays at random: taps, drags, keys and the back key, drawn from the game's seed.
class Monkey {
public:
    explicit Monkey(DrivenGame& game) : _game(game), _random(game.GetEngine().GetRandom().Bits()) {}

    /// Throws when an exception is logged, or a screen shows no way out.
    void Play(double seconds);

private:
    void Move();
    void TapAControl();
    Vec2 AnyPoint();

    DrivenGame& _game;
    Random _random;
};

}  // namespace Quorvane
