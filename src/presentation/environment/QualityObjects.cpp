/*
 * Matches scene nodes to the stored graphics level and water type as their components are created.
 * SceneObjectController and WaterController then follow change messages, while
 * ActiveDependsOnQuality decides once. Both followers switch nodes off before they switch the
 * chosen ones on.
 */
#include "presentation/environment/QualityObjects.h"

#include <algorithm>

#include "core/events/Messages.h"
#include "core/settings/Settings.h"

namespace Quorvane {

void SceneObjectController::OnCreate() {
    SetupObjects(Settings::Inst().GraphicsLevel.Int());
    Messenger::Common().Subscribe<QualityChanged>(
        *this, [this](const QualityChanged& message) { SetupObjects(message.quality); });
}

// A node may stand in both lists, as switching on comes last. One listed only for another level is
// not switched off here, and a level without an entry just leaves the disabled objects off.
void SceneObjectController::SetupObjects(int quality) {
    for (const auto& object : disabledObjects) object->SetActive(false);
    const auto level = std::ranges::find(qualityObjects, quality, &QualityObjectsData::quality);
    if (level == qualityObjects.end()) return;
    for (const auto& object : level->activeObjects) object->SetActive(true);
}

void ActiveDependsOnQuality::OnCreate() {
    GetNode().SetActive(Settings::Inst().GraphicsLevel.Int() >= minGraphicsLevel);
}

void WaterController::OnCreate() {
    const auto stored = static_cast<WaterType>(Settings::Inst().WaterType.Int());
    // With no stored choice the simple water is shown, and the setting is not written here.
    WaterChanged(stored == WaterType::None ? WaterType::Simple : stored);
    Messenger::Common().Subscribe<WaterTypeChanged>(
        *this, [this](const WaterTypeChanged& message) { WaterChanged(message.waterType); });
}

void WaterController::WaterChanged(WaterType type) {
    // With no holders there is no first one to fall back on.
    if (waters.empty()) return;
    for (const auto& holder : waters) holder.water->SetActive(false);
    auto chosen = std::ranges::find(waters, type, &WaterHolder::type);
    if (chosen == waters.end()) {
        chosen = waters.begin();
        Log::Error("No water holder for type {}!Set {}", EnumName(type), EnumName(chosen->type));
    }
    chosen->water->SetActive(true);
}

}  // namespace Quorvane
