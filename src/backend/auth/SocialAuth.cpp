#include "backend/auth/SocialAuth.h"

namespace Quorvane {

void GoogleSignIn::Authenticate(Callback callback) {
    if (!provider) {
        Log::Warning("Google sign-in is not available on this device");
        return callback(std::nullopt);
    }
    provider(Guard([callback](std::optional<std::string> identityToken) { callback(std::move(identityToken)); }));
}

void AuthGoogle::SignIn() {
    Log::Info("Requesting Google Auth...");
    Host().Get<GoogleSignIn>().Authenticate(Guard([this](const std::optional<std::string>& identityToken) {
        if (identityToken) return Success.Raise();
        Log::Error("Google Auth Failed");
        Failure.Raise();
    }));
}

void AuthGoogle::SignOut() {
    Host().Get<GoogleSignIn>().SignOut();
}

}  // namespace Quorvane
