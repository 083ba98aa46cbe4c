#include "ui/framework/widgets/Toggler.h"

namespace Quorvane {

void Toggler::OnCreate() {
    for (auto* toggle : GetNode().FindAllInChildren<Toggle>(Search::IncludeInactive)) {
        toggle->ValueChanged.Add(*this, [this, toggle](bool on) {
            if (on) OnChanged.Raise(*toggle);
        });
    }
}

}  // namespace Quorvane
