/*
 * Gives static, typed access to the UI root and the UI services. Each call asks CoreServices again
 * and keeps nothing, and the types are only declared here, so a caller that uses one must include
 * its header.
 */
#pragma once

#include "core/CoreServices.h"

namespace Quorvane {

class DailyAwardService;
class OffersService;
class PopupWindowService;
class UIBuyController;
class UIManager;
class UIRoot;

/// The screens and the services behind them.
struct UIServices {
    static constexpr int SHIPYARD_TUTOR_SHIP_ID = 24;

    static UIRoot& UI() { return CoreServices::Require<UIRoot>(); }
    // The return type is qualified because inside the struct the method's name hides the class's.
    static Quorvane::UIManager& UIManager() { return CoreServices::Require<Quorvane::UIManager>(); }
    static Quorvane::PopupWindowService& PopupWindowService() {
        return CoreServices::Require<Quorvane::PopupWindowService>();
    }
    static Quorvane::DailyAwardService& DailyAwardService() {
        return CoreServices::Require<Quorvane::DailyAwardService>();
    }
    static Quorvane::OffersService& OffersService() { return CoreServices::Require<Quorvane::OffersService>(); }
    static UIBuyController& BuyController() { return CoreServices::Require<UIBuyController>(); }
};

}  // namespace Quorvane
