#include "core/boot/Bootstrapper.h"

#include "core/localization/Localization.h"
#include "core/resources/ResourcesManagerResources.h"

namespace Quorvane {
namespace {

Ref<Bootstrapper> instance;

}  // namespace

Bootstrapper& Bootstrapper::Instance() {
    if (!instance) throw std::logic_error("The first scene has not been loaded");
    return *instance;
}

void Bootstrapper::OnCreate() {
    if (!logEnabled) Log::SetLevel(Log::Level::Exception);
    instance = this;
    GetNode().KeepAcrossScenes();
    _resourcesManager = std::make_unique<ResourcesManagerResources>();
    if (loc) loc->LoadFolder(localizationText);
}

void Bootstrapper::OnStart() {}  // TODO: the gates.

}  // namespace Quorvane
