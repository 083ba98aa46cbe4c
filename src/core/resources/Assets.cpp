/*
 * Builds a node from a template value, using its own build function or else the registered one of
 * its name.
 */
#include "core/resources/Assets.h"

namespace Quorvane {
namespace {

Node& Build(const ObjectTemplate& source, Node* parent, bool inactive) {
    const Template& build = source.build ? source.build : Host().GetTemplates().Get(source.name);
    const auto lay = [&](Node& root) {
        build(root);
        // Done within the callback, so the node is already off when AddChild or AddRoot returns.
        if (inactive) root.SetActive(false);
    };
    return parent ? parent->AddChild(source.name, lay) : Host().AddRoot(source.name, lay);
}

}  // namespace

Node& ObjectTemplate::Instantiate(Node* parent) const {
    return Build(*this, parent, false);
}

Node& ObjectTemplate::InstantiateInactive(Node* parent) const {
    return Build(*this, parent, true);
}

}  // namespace Quorvane
