#include "ui/framework/UISound.h"

#include "core/App.h"
#include "core/boot/Boot.h"
#include "platform/audio/AudioEngine.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {

void UISound::Post(std::string_view event) {
    const auto* root = App::Find<UIRoot>();
    Host().Get<AudioEngine>().PostEvent(event, root ? root->GetNode() : Boot::Transform());
}

}  // namespace Quorvane
