#pragma once

#include <memory>
#include <string_view>

#include "room/Motion.h"
#include "room/RoomTypes.h"

namespace Rooms {

class NetworkView;
class RoomClient;

/// What an owner tells the other clients about an object, many times a second. Any one may be lost.
struct ObjectState {
    PropertyList values;  // Keep them few: they are most of a room's traffic.
    Motion motion;
};

/// The game's side of an object that exists on every client in the room.
/// Everything that it is handed comes from another player's machine: check types and ranges.
class INetworkObject {
public:
    virtual ~INetworkObject() = default;

    /// The first call. The view knows the owner and the instantiation data.
    virtual void OnInstantiated(std::shared_ptr<NetworkView> view) = 0;
    /// Asked of the owner, online only. Empty sends nothing.
    virtual std::optional<ObjectState> WriteState() { return std::nullopt; }
    /// The values of the owner's latest state. Its motion is applied through NetworkView::SmoothMotion.
    virtual void ReadState(const PropertyList& values) {}
    virtual void OnRpc(std::string_view method, const PropertyList& arguments, int senderActor) {}
};

/// Where the room client gets network objects from, and gives them back to.
class INetworkObjectPool {
public:
    virtual ~INetworkObjectPool() = default;

    /// Throws for an unknown template.
    virtual std::shared_ptr<INetworkObject> Instantiate(const std::string& templateName, Vec3 position,
                                                        Quat rotation) = 0;
    virtual void Destroy(INetworkObject& object) = 0;
};

/// One network object's identity, and its way to its copies on the other clients. It stays safe to use after the room
/// was left; nothing is sent then.
class NetworkView {
public:
    int ViewId() const { return _viewId; }
    int OwnerActor() const { return _owner; }
    /// Null once the owner has left the room. Do not keep the pointer.
    const RoomPlayer* Owner() const;
    bool IsMine() const { return _owner == _localActor; }
    const PropertyList& InstantiationData() const { return _data; }

    /// Calls INetworkObject::OnRpc here at once, and on the other clients if this one owns the object.
    void Rpc(std::string_view method, const PropertyList& arguments);
    /// Takes the object over. Only the master client may, and the server undoes it for anything but a bot's ship.
    void RequestOwnership();

    /// For another client's object, each physics step: where to put its body. Empty means leave it alone.
    std::optional<Motion> SmoothMotion(const Motion& local, float deltaTime) const;
    /// For another client's object: the server time at which its owner sent the last report of its motion.
    std::optional<int> LastReportTime() const { return _smoother.ReportTime(); }

private:
    friend class RoomClient;

    RoomClient* _client = nullptr;  // Null once the room was left.
    std::shared_ptr<INetworkObject> _object;
    int _viewId = 0;
    int _owner = 0;
    int _localActor = 0;
    PropertyList _data;
    MotionSmoother _smoother;
};

}  // namespace Rooms
