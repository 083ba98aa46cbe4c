/*
 * Loads scenes from templates and frees nodes and components in batches. LoadScene only queues a
 * name; LoadNextScene takes the oldest one, clears out the old roots through DestroyDoomed and
 * wakes the new ones together. Node::Destroy merely lists a node, so its memory stays valid until
 * DestroyDoomed drains the lists.
 */
#include "platform/scene/Engine.h"

namespace Platform {

Node& Engine::Instantiate(std::string_view name, Node* parent) {
    return (parent ? *parent : *_top).AddChild(std::string(name), _templates.Get(name));
}

void Engine::LoadScene(std::string name) {
    // Looked up only for its exception, so that an unknown name fails at the caller and never
    // enters the queue.
    _templates.Get(name);
    _scenesToLoad.push_back(std::move(name));
}

std::vector<Node*> Engine::SceneRoots() const {
    auto roots = Roots();
    std::erase_if(roots, [](const Node* root) { return root->_keptAcrossScenes; });
    return roots;
}

void Engine::LoadNextScene() {
    const std::string name = _scenesToLoad.front();
    _scenesToLoad.erase(_scenesToLoad.begin());

    for (auto* root : SceneRoots()) root->Destroy();
    DestroyDoomed();
    if (!_sceneName.empty()) SceneUnloaded.Raise(_sceneName);
    _sceneName = name;

    // The roots are built under a switched-off scaffold and wake together, so that each one's hooks find the others.
    Node& scaffold = AddRoot(name);
    scaffold.SetActive(false);
    scaffold.KeepAcrossScenes();
    // Doomed before the build, so the scaffold is cleaned up by the next DestroyDoomed even if the
    // template throws.
    scaffold.Destroy();
    _templates.Get(name)(scaffold);
    std::vector<Component*> woken;
    for (auto* root : scaffold.Children()) {
        _top->_children.push_back(root->Detach());
        root->_parent = _top.get();
        root->SpreadActivity(woken);
    }
    Node::NotifyActivity(woken);
    SceneLoaded.Raise(name);
}

void Engine::DestroyAllNodes() {
    while (_top->ChildCount() > 0) {
        _top->DestroyChildren();
        DestroyDoomed();
    }
}

// Every hook of a batch runs before anything is freed, so objects that go together can still use each other.
void Engine::DestroyDoomed() {
    // Hooks and destructors may doom more objects, which land in the fresh lists and get another
    // round.
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        const auto nodes = std::exchange(_doomedNodes, {});
        const auto components = std::exchange(_doomedComponents, {});

        for (const auto& node : nodes) {
            if (node) node->SetActive(false);
        }
        for (const auto& node : nodes) {
            if (!node) continue;
            for (auto* part : node->FindAllInChildren<Component>(Search::IncludeInactive)) part->NotifyDestroyed();
        }
        for (const auto& component : components) {
            if (component) component->NotifyDestroyed();
        }

        for (const auto& ref : components) {
            auto* component = ref.Get();
            if (!component) continue;
            ++_treeVersion;
            component->Retire();
            Node& node = *component->_node;
            // Cleared on both sides of the erase: the component's destructor may call Get and fill
            // the cache again.
            node._lookups.clear();
            std::erase_if(node._components, [&](const auto& owned) { return owned.get() == component; });
            node._lookups.clear();
        }
        for (const auto& node : nodes) {
            // If a node and its descendant are both listed, freeing the upper one kills the lower
            // one's Ref, which is then skipped.
            if (node) node->Detach()->RetireSubtree();
        }
    }
}

}  // namespace Platform
