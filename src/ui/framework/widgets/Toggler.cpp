#include "ui/framework/widgets/Toggler.h"

namespace Quorvane {

void Toggler::OnCreate() {
    for (auto* toggle : GetNode().FindAllInChildren<Toggle>(Search::IncludeInactive)) {
        // Those made before the group was added are its too: one of them is on at a time.
        if (!toggle->Group()) toggle->SetGroup(this);
        toggle->ValueChanged.Add(*this, [this, toggle](bool on) {
            if (on) OnChanged.Raise(*toggle);
        });
    }
}

}  // namespace Quorvane
