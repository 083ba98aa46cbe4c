#pragma once

#include <optional>

#include "core/components/BaseUI.h"
#include "model/rules/Price.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/shop/UIChestView.h"

namespace Quorvane {

/// The bank's card of one kind of chest: how many are held, a look at what it holds, and opening one at once.
class UIChestItem : public BaseUIBehaviour {
public:
    // Set by the layout.
    ChestsType _type = ChestsType::bronze;
    Ref<Button> _openBtn, _previewBtn;
    Ref<Node> _remains;
    Ref<Text> _remainsTxt;
    std::string _remainLocCode = "bank_chest_remain";

    int Remain() const { return _remain; }
    int ButtonId() const { return _id; }

protected:
    /// Not at creation: the bank is made before the static data has come.
    void OnStart() override;
    void OnDestroy() override;
    virtual void OnUpdateRemain() {}
    virtual void Init();

    std::string _kind;
    int _remain = 0;

private:
    void UpdateLocalization();
    void UpdateRemainingAmount();

    std::string _remainPath;
    std::string _remianTxtLoc;
    int _id = 0;
    static inline int _count = 0;
};

/// A gold or silver chest, which is bought with game currency when none is held.
class UIChestBuyItem : public UIChestItem {
public:
    // Set by the layout.
    Ref<Button> _buyBtn;
    Ref<Text> _buyBtnTxt;
    Ref<Image> _buyBtnImg;

protected:
    void Init() override;
    void OnUpdateRemain() override;
    virtual void NotEnoughMoney();

private:
    void BuyItem();

    std::optional<Models::MoneyPrice> _price;
    static inline int _counter = 0;
};

/// The bronze chest, free again when its timer has run out.
class UIChestFreeItem : public UIChestItem {
public:
    // Set by the layout.
    Ref<Node> _chestTimer;
    Ref<Text> _chestTimerTxt;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateRemain() override;

private:
    void CheckTimer();
    void UpdateTimer();

    Subscription _timer;
};

/// The points saved towards the VIP chest.
class UIChestProgressItem : public BaseUIBehaviour {
public:
    // Set by the layout.
    ChestsType _type = ChestsType::vip;
    Ref<Button> _openBtn, _previewBtn, _unactiveBtn;
    Ref<Image> _progress;
    Ref<Text> _progressTxt;

    int progressPrice = 0;

protected:
    void OnStart() override { Init(); }

private:
    void Init();
    void UpdateProgress();

    std::string _kind;
};

}  // namespace Quorvane
