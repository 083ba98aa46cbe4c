#pragma once

#include "room/RoomClient.h"

/// A network object that remembers what happened to it.
struct TestObject : Rooms::INetworkObject {
    struct Call {
        std::string method;
        PropertyList arguments;
        int sender;
        bool operator==(const Call&) const = default;
    };

    std::string name;
    Vec3 position;
    std::shared_ptr<Rooms::NetworkView> view;
    // Stays set after it is written, so `WriteState` gives the same state again until a test
    // changes it.
    std::optional<Rooms::ObjectState> stateToSend;
    PropertyList receivedValues;
    std::vector<Call> calls;

    void OnInstantiated(std::shared_ptr<Rooms::NetworkView> given) override { view = std::move(given); }
    std::optional<Rooms::ObjectState> WriteState() override { return stateToSend; }
    void ReadState(const PropertyList& values) override { receivedValues = values; }
    void OnRpc(std::string_view method, const PropertyList& arguments, int sender) override {
        calls.push_back({std::string(method), arguments, sender});
    }
};

struct TestObjectPool : Rooms::INetworkObjectPool {
    std::vector<std::shared_ptr<TestObject>> objects;

    std::shared_ptr<Rooms::INetworkObject> Instantiate(const std::string& name, Vec3 position, Quat) override {
        const auto& object = objects.emplace_back(std::make_shared<TestObject>());
        object->name = name;
        object->position = position;
        return object;
    }

    void Destroy(Rooms::INetworkObject& object) override {
        // Matches by address, so an object that this pool does not hold removes nothing.
        std::erase_if(objects, [&](const auto& held) { return held.get() == &object; });
    }
};
