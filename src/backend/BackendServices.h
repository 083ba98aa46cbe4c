#pragma once

#include "core/CoreServices.h"
#include "core/ModelNames.h"

namespace Quorvane {

class Backend;
class HttpAdv;
class INotificationService;

/// The backend's services: the connection, the player document, the static data and the notifications.
struct BackendServices {
    static HttpAdv& Http() { return CoreServices::Require<HttpAdv>(); }
    static Quorvane::Backend& Backend() { return CoreServices::Require<Quorvane::Backend>(); }
    static INotificationService& NotificationService() { return CoreServices::Require<INotificationService>(); }
    /// The backend's; empty until it is initialized.
    static Models::CommonData& CommonData();
    static Models::PlayerData& PlayerData();
};

}  // namespace Quorvane
