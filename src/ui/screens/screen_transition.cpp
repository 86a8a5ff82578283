/*
 * Drives a change of screen as a small state machine: Init stores the request and begins a stage,
 * the end of the first stage begins the second, and the end of the second runs the completion. A
 * job counter decides when a stage ends, and its callback carries the serial of the stage it
 * belongs to. Since a stage can end inside the very call that begins it, and a completion can
 * restart this object, state is set before calls go out and checked again after them.
 */
#include "ui/screens/screen_transition.h"

#include "platform/base/log.h"
#include "ui/screens/screen_base.h"

#include <algorithm>

namespace {

constexpr const char* LOG_TAG = "[ScreenTransition] ";

}  // namespace

// _ownerFlow survives, as it belongs to the object and not to one request. The serial is raised,
// not zeroed, so that a late callback from an earlier stage can't match a new one.
void ScreenTransition::Reset() {
    _screenFlow = nullptr;
    _screenOut.Reset();
    _screenIn.Reset();
    _onComplete = nullptr;
    _order = EOrder::NULL_;
    _keepLayers.clear();
    _currJobs.reset();
    _currStage = EStage::NULL_;
    ++_stageSerial;
}

void ScreenTransition::Init(ScreenBase<>* screenOut, ScreenBase<>* screenIn, EOrder order, Callback onComplete) {
    Reset();
    if (!screenOut) {
        Log::Error("{}Init: Null screenOut", LOG_TAG);
        return;
    }
    if (order == EOrder::NULL_) {
        Log::Error("{}Init: Unexpected order: {}", LOG_TAG, order);
        return;
    }
    // A current screen that was exited behind its flow's back has no flow of its own any more.
    _screenFlow = screenOut->_pScreenFlow() ? screenOut->_pScreenFlow() : _ownerFlow;
    _screenOut = screenOut;
    _screenIn = screenIn;
    _order = order;
    FindPersistantLayers();
    // The completion must be in place before a stage begins, because with nothing to wait for both
    // stages can run to their end inside this call.
    _onComplete = std::move(onComplete);
    if (order == EOrder::IN_OUT)
        BeginInStage();
    else
        BeginOutStage();
}

void ScreenTransition::Init(ScreenFlow* screenFlow, ScreenBase<>* screenIn, Callback onComplete) {
    Reset();
    _screenFlow = screenFlow;
    _screenIn = screenIn;
    // With OUT_IN, IN is the second stage, so its end runs the completion and not an OUT stage. It
    // also means BlockSecondStage is refused throughout.
    _order = EOrder::OUT_IN;
    _onComplete = std::move(onComplete);
    BeginInStage();
}

ScreenTransition::EStage ScreenTransition::_pFirstStage() const {
    switch (_order) {
        case EOrder::OUT_IN: return EStage::OUT;
        case EOrder::IN_OUT: return EStage::IN;
        default: return EStage::NULL_;
    }
}

ScreenTransition::EStage ScreenTransition::_pSecondStage() const {
    switch (_order) {
        case EOrder::OUT_IN: return EStage::IN;
        case EOrder::IN_OUT: return EStage::OUT;
        default: return EStage::NULL_;
    }
}

ScreenBase<>* ScreenTransition::_pCurrentScreen() const {
    switch (_order) {
        case EOrder::OUT_IN:
            if (_currStage == EStage::OUT) return _screenOut.Get();
            if (_currStage == EStage::IN) return _screenIn.Get();
            return nullptr;
        // The incoming screen counts as current through both stages, since it is shown over the
        // outgoing one from the start.
        case EOrder::IN_OUT: return _screenIn.Get();
        default: return nullptr;
    }
}

// Compares layers by identity: outgoing layers A and B with incoming B and C keep only B. Both
// screens must be set first, and if either is gone or has no layers nothing is kept.
void ScreenTransition::FindPersistantLayers() {
    _keepLayers.clear();
    ScreenBase<>* in = _screenIn.Get();
    ScreenBase<>* out = _screenOut.Get();
    if (!in || !out || in->_pLayers().empty() || out->_pLayers().empty()) return;
    const auto& inLayers = in->_pLayers();
    for (const auto& layer : out->_pLayers())
        if (layer && std::find(inLayers.begin(), inLayers.end(), layer) != inLayers.end()) _keepLayers.push_back(layer);
}

bool ScreenTransition::IsKept(const ScreenBase<>& layer) const {
    return std::any_of(_keepLayers.begin(), _keepLayers.end(),
                       [&layer](const Ref<ScreenBase<>>& kept) { return kept.Get() == &layer; });
}

void ScreenTransition::BeginOutStage() {
    _currStage = EStage::OUT;
    const int serial = ++_stageSerial;
    ScreenBase<>* out = _screenOut.Get();
    if (!out) {
        EndOutStage(serial);
        return;
    }
    auto notKept = [this](const ScreenBase<>& screen) { return !IsKept(screen); };
    if (_order == EOrder::OUT_IN) {
        // As the first stage, this doesn't wait for the exits, which get no callback; it waits
        // only for holds taken through BlockSecondStage. The counter is stored before the loop
        // because screens may take a hold while exiting. The job around the loop keeps the count
        // above zero until each layer has been told; if none holds, EndJob ends the stage here.
        auto jobs = std::make_shared<JobCounter>([this, serial] { EndOutStage(serial); });
        _currJobs = jobs;
        jobs->BeginJob();
        out->ForEachLayer(true, [](ScreenBase<>& screen) { screen.ExitScreen(true, false, {}); }, notKept);
        jobs->EndJob();
    } else {
        // As the second stage, it waits for the done callback of each exiting layer, so the
        // completion runs after their full exits.
        auto jobs = out->ForEachLayerAsync(
            true, [](ScreenBase<>& screen, Callback done) { screen.ExitScreen(true, false, std::move(done)); },
            [this, serial] { EndOutStage(serial); }, notKept);
        // The stage may already have ended inside the call, and its completion may have begun
        // another. Storing the counter then would hand an old counter to the new stage.
        if (serial == _stageSerial && _currStage == EStage::OUT) _currJobs = jobs;
    }
}

void ScreenTransition::BeginInStage() {
    _currStage = EStage::IN;
    const int serial = ++_stageSerial;
    ScreenBase<>* in = _screenIn.Get();
    if (!in) {
        EndInStage(serial);
        return;
    }
    // A kept layer that is no longer up (a redirect exited it) is shown again with the others, so that the
    // incoming screen ends with all its layers.
    auto toShow = [this](const ScreenBase<>& screen) {
        return !IsKept(screen) || !screen._pIsShowing() ||
               screen._pCurrentTweenType() == ScreenBase<>::ScreenTweenType::TweenOut;
    };
    ScreenFlow* flow = _screenFlow;
    if (_order == EOrder::IN_OUT) {
        // Mirrors the OUT stage: as the first stage it waits only for holds, as the second for
        // each layer's show to finish.
        auto jobs = std::make_shared<JobCounter>([this, serial] { EndInStage(serial); });
        _currJobs = jobs;
        jobs->BeginJob();
        in->ForEachLayer(true, [flow](ScreenBase<>& screen) { screen.ShowScreen(flow, true, {}); }, toShow);
        jobs->EndJob();
    } else {
        auto jobs = in->ForEachLayerAsync(
            true, [flow](ScreenBase<>& screen, Callback done) { screen.ShowScreen(flow, true, std::move(done)); },
            [this, serial] { EndInStage(serial); }, toShow);
        if (serial == _stageSerial && _currStage == EStage::IN) _currJobs = jobs;
    }
}

void ScreenTransition::EndOutStage(int serial) {
    // The serial rejects a callback from a replaced stage, even one of the same kind; the stage
    // check rejects a second call for a stage that has ended.
    if (serial != _stageSerial || _currStage != EStage::OUT) return;
    _currJobs.reset();
    _currStage = EStage::NULL_;
    if (_order == EOrder::OUT_IN) {
        BeginInStage();
    } else if (_onComplete) {
        // The completion may start the flow's next transition on this very object.
        Callback complete = _onComplete;
        complete();
    }
}

void ScreenTransition::EndInStage(int serial) {
    if (serial != _stageSerial || _currStage != EStage::IN) return;
    _currJobs.reset();
    _currStage = EStage::NULL_;
    if (_order == EOrder::IN_OUT) {
        BeginOutStage();
    } else if (_onComplete) {
        // The local copy stays alive if the completion calls Init, which clears _onComplete.
        Callback complete = _onComplete;
        complete();
    }
}

// Each accepted call needs its own UnblockSecondStage. With two holds the count goes from 1 to 3,
// drops to 2 when the loop's own job ends, and reaches zero at the second release.
void ScreenTransition::BlockSecondStage() {
    if (!_pIsInFirstStage()) {
        Log::Error("{}BlockSecondStage: Unexpected stage: {}", LOG_TAG, _currStage);
        return;
    }
    if (!_currJobs) {
        Log::Error("{}BlockSecondStage: Unexpected call", LOG_TAG);
        return;
    }
    _currJobs->BeginJob();
}

void ScreenTransition::UnblockSecondStage() {
    if (!_pIsInFirstStage()) {
        Log::Error("{}UnblockSecondStage: Unexpected stage: {}", LOG_TAG, _currStage);
        return;
    }
    if (!_currJobs) {
        Log::Error("{}UnblockSecondStage: Unexpected call", LOG_TAG);
        return;
    }
    // Ending the last job ends the stage, which lets go of the counter: keep it alive through the call.
    auto jobs = _currJobs;
    jobs->EndJob();
}

void ScreenTransition::Modify(ScreenBase<>* screenIn, Callback onComplete) {
    if (_currStage != EStage::OUT) {
        Log::Error("{}Can only modify transition in OUT stage!", LOG_TAG);
        return;
    }
    // The redirect comes first and the new completion replaces the old one, which is dropped
    // without being run.
    Modify(screenIn);
    _onComplete = std::move(onComplete);
}

// The OUT stage and its counter carry on; only the target changes, and EndOutStage later shows the
// new one. The kept layers are worked out again: if B was shared with the old target but not with
// the new one, it exits now, since the OUT stage had passed it over.
void ScreenTransition::Modify(ScreenBase<>* screenIn) {
    if (_currStage != EStage::OUT) {
        Log::Error("{}Can only modify transition in OUT stage!", LOG_TAG);
        return;
    }
    _screenIn = screenIn;
    auto wasKept = _keepLayers;
    FindPersistantLayers();
    for (const auto& ref : wasKept)
        if (ScreenBase<>* layer = ref.Get(); layer && !IsKept(*layer)) layer->ExitScreen(true, false, {});
}

// Takes back the showing of the layers that aren't shared and leaves the shared ones alone.
// Raising the serial makes done callbacks still to come from this stage harmless.
void ScreenTransition::Cancel() {
    if (_currStage != EStage::IN) {
        Log::Error("{}Can only cancel transition in IN stage!", LOG_TAG);
        return;
    }
    if (ScreenBase<>* in = _screenIn.Get())
        in->ForEachLayer(
            true, [](ScreenBase<>& screen) { screen.CancelShowScreen(); },
            [this](const ScreenBase<>& screen) { return !IsKept(screen); });
    _onComplete = nullptr;
    _currJobs.reset();
    _currStage = EStage::NULL_;
    ++_stageSerial;
}
