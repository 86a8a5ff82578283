#pragma once
// One change of screen in a flow, in two stages: `OUT_IN` exits the outgoing screen first and then shows the
// incoming one; `IN_OUT` shows the incoming screen over the outgoing one and then exits it. Each stage acts on a
// screen and its layers, except the layers that both screens share, which stay up. The screens of the first stage
// can hold the second one open (`BlockSecondStage`, released at their soft completion), so that it begins when
// their blocking animations have ended.
//
// A request during the OUT stage of an OUT_IN transition redirects it (`Modify`); one during an IN stage cancels
// the showing (`Cancel`) and starts afresh. A cancelled or redirected request's completion never runs.
#include "core/events/job_counter.h"
#include "platform/base/enum.h"
#include "platform/base/ref.h"

#include <functional>
#include <memory>
#include <vector>

template <typename T>
class ScreenBase;
class ScreenFlow;

class ScreenTransition {
public:
    QUIBBO_NESTED_ENUM(EStage, int, NULL_ = 0, OUT = 1, IN = 2)
    QUIBBO_NESTED_ENUM(EOrder, int, NULL_ = 0, OUT_IN = 1, IN_OUT = 2)
    using Callback = std::function<void()>;

    ScreenTransition() = default;

    // The flow that owns the transition: the one it shows screens in when the outgoing screen names none.
    void SetOwner(ScreenFlow* flow) { _ownerFlow = flow; }
    void Reset();
    void Init(ScreenBase<void>* screenOut, ScreenBase<void>* screenIn, EOrder order, Callback onComplete);
    // A transition with no outgoing screen: only the IN stage.
    void Init(ScreenFlow* screenFlow, ScreenBase<void>* screenIn, Callback onComplete);
    void Modify(ScreenBase<void>* screenIn, Callback onComplete);
    void Modify(ScreenBase<void>* screenIn);
    void Modify(Callback onComplete) { ModifyOnComplete(std::move(onComplete)); }
    void ModifyOnComplete(Callback onComplete) { _onComplete = std::move(onComplete); }
    void Cancel();
    void BlockSecondStage();
    void UnblockSecondStage();

    EOrder _pOrder() const { return _order; }
    EStage _pCurrentStage() const { return _currStage; }
    ScreenBase<void>* _pScreenOut() const { return _screenOut.Get(); }
    ScreenBase<void>* _pScreenIn() const { return _screenIn.Get(); }
    EStage _pFirstStage() const;
    EStage _pSecondStage() const;
    bool _pIsInFirstStage() const { return _currStage != EStage::NULL_ && _currStage == _pFirstStage(); }
    bool _pIsInSecondStage() const { return _currStage != EStage::NULL_ && _currStage == _pSecondStage(); }
    ScreenBase<void>* _pCurrentScreen() const;

private:
    void FindPersistantLayers();
    bool IsKept(const ScreenBase<void>& layer) const;
    void BeginOutStage();
    void BeginInStage();
    void EndOutStage(int serial);
    void EndInStage(int serial);

    ScreenFlow* _screenFlow = nullptr;
    ScreenFlow* _ownerFlow = nullptr;
    Ref<ScreenBase<void>> _screenOut;
    Ref<ScreenBase<void>> _screenIn;
    EOrder _order = EOrder::NULL_;
    std::vector<Ref<ScreenBase<void>>> _keepLayers;
    Callback _onComplete;
    EStage _currStage = EStage::NULL_;
    std::shared_ptr<JobCounter> _currJobs;
    // Counts the stages begun, so that the end of a stage that a newer one replaced changes nothing.
    int _stageSerial = 0;
};
