#pragma once

#include "core/Game.h"

namespace Quorvane {

class PoolBase;

/// The part of `PoolObjectController` that does not depend on what is pooled.
class PoolControllerBase : public Component {
public:
    /// A new object waits in its pool like one that has come back.
    bool InPool() const { return _inPool; }
    void SetPool(PoolBase& pool);
    void TakeFromPool();
    /// Does nothing when it is in its pool already, or has none.
    void ReturnToPool();
    /// Of a full pool's objects, the one with the highest priority is taken back first.
    virtual float GetStealPriority() const { return 0; }

protected:
    virtual void OnTakenFromPool() { GetNode().SetActive(true); }
    virtual void BeforeReturnToPool() { GetNode().SetActive(false); }

private:
    bool _inPool = true;
    PoolBase* _pool = nullptr;
    std::weak_ptr<void> _poolIsAlive;
};

/// Sits on the root of an object of a `Pool<T>`, and gives it back when it is finished.
template <class T>
class PoolObjectController : public PoolControllerBase {
public:
    /// The component that the pool hands out; added when the node has none.
    T& GetComponent() const {
        if constexpr (std::is_default_constructible_v<T>) {
            return GetNode().template GetOrAdd<T>();
        } else {
            return GetNode().template Require<T>();
        }
    }
};

/// A widget that plays one animation, such as a floating damage number.
class AnimatedUIElement : public Component {
public:
    /// Raise it when the animation ends.
    Event<> onAnimationFinished;
};

/// Gives an `AnimatedUIElement` back when its animation has ended.
class AnimatedUIElementFromPool final : public PoolObjectController<AnimatedUIElement> {
private:
    void OnCreate() override {
        GetComponent().onAnimationFinished.Add(*this, [this] { ReturnToPool(); });
    }
};

}  // namespace Quorvane
