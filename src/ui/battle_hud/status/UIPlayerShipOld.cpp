/*
 * Drives the panel's two health bars and its turning plan. SetHealth takes absolute points, and
 * Change turns them into the losses and gains that the bars expect. A bar sets its layers at once
 * in OnDamage or OnRestore, then OnFrame eases the health fill and fades the layers.
 */
#include "ui/battle_hud/status/UIPlayerShipOld.h"

#include "battle/BattleServices.h"
#include "battle/cameras/ShipCamera.h"

namespace Quorvane {
namespace {

void Change(UIHealthBarOld& bar, int& shown, int points) {
    // From 100 to 70 gives -30, so OnDamage(30); no change counts as damage of 0.
    const int amount = points - std::exchange(shown, points);
    amount <= 0 ? bar.OnDamage(-amount) : bar.OnRestore(amount);
}

}  // namespace

void UIHealthBarOld::Init(int maxHealth, int currentHealth) {
    _maxHealth = maxHealth;
    SetCurrentHealth(currentHealth == FullHealth ? maxHealth : currentHealth);
    health->SetFillAmount(_desiredHealthFill);
    damage->SetFillAmount(_desiredHealthFill);
    repair->SetFillAmount(0);
    // Read once only, since by a second Init the fades may have changed the layer's alpha.
    if (!_damageColorFullAlpha) _damageColorFullAlpha = damage->GetColor().a;
    if (!_repairColorFullAlpha) _repairColorFullAlpha = repair->GetColor().a;
}

void UIHealthBarOld::OnDamage(int amount) {
    // Must precede SetCurrentHealth: from 80 to 50 of 100, the layer marks 0.8 while the health
    // fill heads for 0.5.
    damage->SetFillAmount(_desiredHealthFill);
    damage->SetAlpha(_damageColorFullAlpha.value_or(1));
    SetCurrentHealth(_currentHealth - amount);
    repair->SetFillAmount(0);
    repair->GetNode().SetAsFirstSibling();
}

void UIHealthBarOld::OnRestore(int amount) {
    SetCurrentHealth(_currentHealth + amount);
    // Here the fill is the new one, so the layer shows where health will climb to.
    repair->SetFillAmount(_desiredHealthFill);
    repair->SetAlpha(0);
    damage->GetNode().SetAsFirstSibling();
}

void UIHealthBarOld::SetCurrentHealth(int points) {
    _currentHealth = Math::Clamp(points, 0, _maxHealth);
    _desiredHealthFill = Math::InverseLerp(0, static_cast<float>(_maxHealth), static_cast<float>(_currentHealth));
}

void UIHealthBarOld::OnFrame() {
    const float step = DeltaTime();
    // Nothing moves before the first Init, and a zero step would divide by zero below.
    if (!_repairColorFullAlpha || step <= 0) return;
    // At a step of 0.02, a rise is smoothed over 0.175 and a fall over 0.1.
    const float smoothTime = (_desiredHealthFill > health->FillAmount() ? 0.0035f : 0.002f) / step;
    health->SetFillAmount(Math::SmoothDamp(health->FillAmount(), _desiredHealthFill, _fillSDSpeed, smoothTime, step));
    damage->SetAlpha(Math::Lerp(damage->GetColor().a, 0, step));
    repair->SetAlpha(Math::Lerp(repair->GetColor().a, *_repairColorFullAlpha, 5 * step));
}

void UIPlayerShipOld::Init(const std::string& name, int maxHullHealth, int maxSailsHealth) {
    playerName->SetText(name);
    sailsHealth->Init(maxSailsHealth);
    hullHealth->Init(maxHullHealth);
    // The baseline for Change: the first SetHealth is measured from full bars.
    _sailsHealthValue = maxSailsHealth;
    _hullHealthValue = maxHullHealth;
    Enable();
    _inited = true;
}

void UIPlayerShipOld::Deinit() {
    _inited = false;
    Disable();
}

void UIPlayerShipOld::SetHealth(int hullPoints, int sailPoints) {
    Change(*hullHealth, _hullHealthValue, hullPoints);
    Change(*sailsHealth, _sailsHealthValue, sailPoints);
}

void UIPlayerShipOld::UpdateProperites(float rotation, int shipSpeed) {
    _desiredShipRot = rotation;
    speed->SetText(std::to_string(shipSpeed));
}

void UIPlayerShipOld::OnFrame() {
    if (!_inited) return;
    _currentShipRot = Math::Lerp(_currentShipRot, _desiredShipRot, 2 * DeltaTime());
    if (ShipCamera* camera = BattleServices::ShipCamera()) {
        shipAnchor->SetAngle(camera->CamSlot().EulerAngles().y - _currentShipRot);
    }
}

}  // namespace Quorvane
