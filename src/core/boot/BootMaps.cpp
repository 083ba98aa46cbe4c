/*
 * Takes a map request through to a loaded map: LoadMap decides whether a scene load is needed,
 * RequestScene starts it at once or through a routine, and OnSceneLoaded hands over to
 * FinishLoading, which finds the map, loads it and calls back. The pending name, the callback and
 * the flags are shared by these steps, and a newer request overwrites them.
 */
#include "base/Format.h"
#include "core/boot/Boot.h"
#include "core/components/Map.h"

namespace Quorvane {

void Boot::LoadMap(const std::string& mapName, std::function<void()> callback, bool async) {
    Boot& boot = Instance();
    if (mapName == boot._loadMapName) return;

    // The current scene is as good as gone while another is on its way, so asking for it then loads it anew.
    if (mapName != SceneName() || !boot._loadMapName.empty()) {
        boot.RequestScene(mapName, async);
        boot._loadMapCallback = std::move(callback);
    } else if (!boot._map) {
        boot._loadMapCallback = std::move(callback);
        boot.FinishLoading();
    } else if (callback) {
        callback();
    }
}

void Boot::RequestScene(const std::string& name, bool async) {
    // Checked before anything changes, so an unknown name leaves the current map and a pending
    // request as they were.
    if (!GetEngine().GetTemplates().Has(name)) throw std::out_of_range(Format("Scene \"{0}\" Not Found", name));
    if (const auto map = std::exchange(_map, nullptr)) map->Unload();

    _loadMapName = name;
    _loadRoutine.Stop();
    // An async request counts only once its routine has resumed, so a load that ends before then
    // cannot complete it.
    _sceneRequested = !async;
    if (async) {
        _loadRoutine = StartRoutine(LoadSceneNextFrame());
    } else {
        GetEngine().LoadScene(name);
    }
}

// The frame in between lets the splash be drawn before the load stalls the game.
Routine Boot::LoadSceneNextFrame() {
    co_await Wait::NextFrame();
    _sceneRequested = true;
    _sceneInLoading = true;
    GetEngine().LoadScene(_loadMapName);
}

void Boot::OnSceneLoaded() {
    if (GetEngine().IsLoadingScene()) return;
    _sceneInLoading = false;
    if (std::exchange(_quitAfterLoading, false)) GetEngine().RequestQuit();
    if (_sceneRequested && SceneName() == _loadMapName) FinishLoading();
}

void Boot::OnQuitRequested(bool& allowed) {
    if (!_sceneInLoading || !GetEngine().IsLoadingScene()) return;
    allowed = false;
    // Remembered here and repeated by OnSceneLoaded.
    _quitAfterLoading = true;
}

Map& Boot::FindMap() {
    Quorvane::Map* found = nullptr;
    for (Node* root : GetEngine().SceneRoots()) {
        if (!root->IsActive()) continue;
        if (root->Get<Boot>()) {
            root->Destroy();
        } else if (auto* map = root->Get<Quorvane::Map>()) {
            if (found) {
                throw std::logic_error(Format("Duplicate Map Objects in Scene \"{0}\" :: \"{1}\" and \"{2}\"",
                                              SceneName(), found->GetNode().Name(), root->Name()));
            }
            found = map;
        }
    }
    if (!found) throw std::logic_error(Format("Map Object Not Found In Scene \"{0}\"", SceneName()));
    return *found;
}

void Boot::FinishLoading() {
    // The request is cleared before the callback runs, because the callback may call LoadMap
    // again, and a name still set would get that request dropped or its state wiped.
    const auto callback = std::exchange(_loadMapCallback, nullptr);
    _loadMapName.clear();
    _sceneRequested = false;

    _map = FindMap();
    _map->Load();
    if (callback) callback();
}

}  // namespace Quorvane
