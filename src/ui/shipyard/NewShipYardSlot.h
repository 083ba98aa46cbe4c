#pragma once

#include <optional>

#include "core/ModelNames.h"
#include "model/rest/RestContracts.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

class NewUIShipYard;

/// One cell of the shipyard's production row or queue row: a job, an empty (perhaps locked) slot, or a trial frame
/// that offers to place a job. A running job counts down each second and prices its skip. The queue itself lives on
/// the backend, so every button goes through the screen.
class NewShipYardSlot : public BaseUIBehaviour {
public:
    enum class State { InProgress, InSet, InTake, InQueue, isEmpty };

    // Set by the layout.
    Ref<Node> corners, patternImage, selectedFrame, activeShip;
    Ref<Text> sparePartsCount, shipName, setPrice, progressTime, goldForSkipProgressTime, lvlCap;
    Ref<Button> take, progress, inQueue, set, videoAd, info, background;
    Ref<Image> shipImage;
    Sprite woodImage;

    int shipId = -2;
    bool isTryingFrame = false;
    State state = State::isEmpty;
    bool isActive = false;
    /// The gold that skipping the running job costs now; 990 until the countdown has priced it.
    int currentGoldForSkip = 990;

    /// `priceToSkip` is not used: the countdown prices the skip.
    void Init(int shipId, const Rest::OperationState& st, NewUIShipYard& yard, int priceToSet, int priceToSkip,
              bool isEmpty, bool isActive, int neededLvl);
    void SetSet(int price);
    void SetTake();
    void SetProgress(std::optional<TimeSpan> estimatedTime);
    void SetQueue();
    void ChangeState(std::optional<TimeSpan> eTime);

    bool isSelected() const { return _selected; }
    void SetSelected(bool selected);
    const Rest::OperationState& Operation() const { return _operation; }

    void TakeButtonIsPressed();
    void SkipByGoldButtonIsPressed();
    /// A waiting job has nothing to do yet.
    void InQueueButtonIsPressed() {}
    void SetButtonIsPressed();
    void VideoAdButtonIsPressed();
    void InfoButtonIsPressed();
    void OnClick();

    /// The gold of skipping a job with `left` of `overall` to go, at the full price `fullPrice`.
    static int SkipPrice(TimeSpan left, TimeSpan overall, int fullPrice);

protected:
    void OnStart() override;

private:
    Routine TimeLeft(TimeSpan overallTime, std::optional<TimeSpan> eTime);
    bool Blocked() const;

    Ref<NewUIShipYard> _yard;
    Rest::OperationState _operation;
    bool _selected = false;
    RoutineHandle _countdown;
};

void Lay(NewShipYardSlot& slot, Node& root);

}  // namespace Quorvane
