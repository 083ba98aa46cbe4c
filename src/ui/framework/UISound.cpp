/*
 * Sends a named event to the audio engine together with the UI root's node, or with
 * `Boot::Transform()` while no root is found.
 */
#include "ui/framework/UISound.h"

#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "platform/audio/AudioEngine.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {

void UISound::Post(std::string_view event) {
    const auto* root = CoreServices::Find<UIRoot>();
    Host().Get<AudioEngine>().PostEvent(event, root ? root->GetNode() : Boot::Transform());
}

}  // namespace Quorvane
