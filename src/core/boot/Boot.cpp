/*
 * Keeps the single Boot that lives across scenes, and through it creates objects, runs delayed
 * callbacks and raises a tick as seconds pass. Instance finds the Boot on first use and sets it
 * up, so the static helpers work whichever code runs first. Created objects are kept by kind and
 * name: CreateObject fills a slot, GetObject throws if it is empty, and DestroyObject empties it
 * so that the name can be used again.
 */
#include "core/boot/Boot.h"

#include "base/Format.h"
#include "base/Version.h"
#include "core/boot/Bootstrapper.h"
#include "core/localization/Localization.h"
#include "core/util/CLIArgs.h"
#include "platform/render/Display.h"

namespace Quorvane {
namespace {

Ref<Boot> instance;

int WholeSecondsSinceStart() {
    // Rounds up, so 2.1 seconds counts as 3.
    return Math::CeilToInt(Host().Time().realNow);
}

// The callback is taken by value because the routine outlives the call that made it. With 0 frames
// it awaits nothing before calling back.
Routine CallAfterFrames(int frames, std::function<void()> callback) {
    for (int frame = 0; frame < frames; ++frame) co_await Wait::EndOfFrame();
    if (callback) callback();
}

}  // namespace

Boot& Boot::Instance() {
    if (!instance) {
        // Stored before InitImpl runs, so set-up code that calls Instance gets this Boot and does
        // not start set-up again.
        instance = FindBoot();
        instance->InitImpl();
    }
    return *instance;
}

bool Boot::Exists() {
    return static_cast<bool>(instance);
}

Boot& Boot::FindBoot() {
    // Looks at the scene's root nodes, skips inactive ones and takes the first that has a Boot.
    for (const Node* root : Host().SceneRoots()) {
        if (Boot* boot = root->IsActive() ? root->Get<Boot>() : nullptr) return *boot;
    }
    throw std::logic_error(Format("Boot Object Not Found in Scene \"{0}\"", SceneName()));
}

void Boot::OnCreate() {
    Instance();
}

void Boot::InitImpl() {
    GetNode().KeepAcrossScenes();
    GetEngine().Get<Display>().SetTargetFrameRate(-1);
    GetEngine().Get<Display>().SetVerticalSync(true);
    // Starting from the current second keeps OnFrame from raising a tick for time that passed
    // before set-up.
    _secondTick = WholeSecondsSinceStart();
    GetEngine().SceneLoaded.Add(this, &Boot::OnSceneLoaded);
    GetEngine().QuitRequested.Add(this, &Boot::OnQuitRequested);

    _localization = Create<Quorvane::Localization>();
    if (canvas) canvas->SetActive(true);
    Log::Info("Quorvane {}", GameVersion);
    _wndNum = CLIArgs::GetLast(WndNumArg).Int;
}

void Boot::OnFrame() {
    const int second = WholeSecondsSinceStart();
    // A long frame raises a single tick with the latest second: going from 3 to 6, listeners get 6
    // but not 4 or 5.
    if (second <= _secondTick) return;
    _secondTick = second;
    _onSecondTick.Raise(second);
}

BaseObj& Boot::CreateObject(const ObjectKind& kind, std::string_view objectName, Node* parent) {
    const std::string name = kind.Resolve(objectName);
    Ref<BaseObj>& slot = _objects[{kind.name, name}];
    if (slot) throw std::logic_error(Format("Object \"{0}\":\"{1}\" Already Loaded", kind.name, name));

    const auto bare = [&kind](Node& root) {
        if (kind.add) kind.add(root);
    };
    const auto source =
        Bootstrapper::ResourcesManager().Load<ObjectTemplate>(name).value_or(ObjectTemplate{name, bare});
    // The node stays inactive until its component has been found and its slot filled, so a wrong
    // asset is destroyed without having been activated here.
    Node& node = source.InstantiateInactive(parent ? parent : &GetNode());
    BaseObj* object = kind.find(node);
    if (!object) {
        node.Destroy();
        throw std::logic_error(
            Format("Object Asset \"{0}\":\"{1}\" Does Not Contain Desired Component", kind.name, name));
    }

    // The slot is filled before activation and Spawn, so code that they run can already reach the
    // object through GetObject.
    slot = object;
    node.SetActive(true);
    object->Spawn(nullptr);
    return *object;
}

BaseObj& Boot::GetObject(const ObjectKind& kind, std::string_view objectName) {
    const std::string name = kind.Resolve(objectName);
    const Ref<BaseObj>& slot = _objects[{kind.name, name}];
    if (!slot) throw std::logic_error(Format("Object \"{0}\":\"{1}\" Not Loaded", kind.name, name));
    return *slot;
}

void Boot::DestroyObject(const ObjectKind& kind, std::string_view name) {
    BaseObj& object = GetObject(kind, name);
    // Despawn runs while the node and the slot are still there; the slot is emptied last.
    object.Despawn();
    object.GetNode().Destroy();
    _objects[{kind.name, kind.Resolve(name)}] = nullptr;
}

void Boot::WaitFrames(int frames, const Lifetime& owner, std::function<void()> callback) {
    if (callback) WaitFrames(frames, owner.Guard(std::move(callback)));
}

void Boot::WaitTime(float time, const Lifetime& owner, std::function<void()> callback) {
    if (callback) WaitTime(time, owner.Guard(std::move(callback)));
}

void Boot::WaitFrames(int frames, std::function<void()> callback) {
    StartCoRoutine(CallAfterFrames(frames, std::move(callback)));
}

void Boot::WaitTime(float time, std::function<void()> callback) {
    if (!callback) return;
    // A time of 0 calls back at once, before this function returns, so callers must be ready for
    // that.
    if (time == 0) return callback();
    Instance().After(time, std::move(callback));
}

RoutineHandle Boot::StartCoRoutine(Routine routine) {
    return Instance().StartRoutine(std::move(routine));
}

}  // namespace Quorvane
