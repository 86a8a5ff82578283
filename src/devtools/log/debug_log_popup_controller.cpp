/*
 * Takes a logged warning or error from the log's handler to the popup, with one static State
 * shared by all steps. A message gets a pooled record, waits its turn for the hash task and, once
 * hashed, is dropped as silenced, counted into the latest record, queued for the popup or shown.
 * UpdateGetHashCodeJob has to be called again and again, as it alone collects a finished hash and
 * starts the next waiting one. The view's two callbacks drive the rest: the result records a
 * silencing, and the closing frees the record and brings up the next.
 */
#include "devtools/log/debug_log_popup_controller.h"

#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "platform/base/log.h"
#include "platform/base/programming_error.h"
#include "platform/device/stack_trace.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"

#include <algorithm>
#include <chrono>

namespace VornEngine::DebugTools {

// The pool's factory captures the State's address, so the State must never move; a local static
// stays in place and is built at first use.
DebugLogPopupController::State& DebugLogPopupController::S() {
    static State state;
    return state;
}

bool DebugLogPopupController::_pIsEnabled() {
    return S()._isEnabled._pValue();
}

void DebugLogPopupController::_pIsEnabled(bool enabled) {
    S()._isEnabled._pValue(enabled);
}

// The arithmetic is unsigned so that overflow wraps instead of being undefined. The result serves
// as the identity of a message in the silenced set and when counting repeats.
std::int32_t DebugLogPopupController::HashBytes(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t h = 2166136261u;
    for (std::uint8_t b : bytes) h = (h ^ b) * 16777619u;
    // The right shifts copy the sign bit, as on a signed 32-bit value.
    auto shiftRight = [](std::uint32_t value, int bits) {
        // For example 0x80000000 shifted by 7 gives 0xFF000000 here, where a plain unsigned shift
        // would give 0x01000000 and so another hash.
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(value) >> bits);
    };
    h += h << 13;
    h ^= shiftRight(h, 7);
    h += h << 3;
    h ^= shiftRight(h, 17);
    h += h << 5;
    return static_cast<std::int32_t>(h);
}

void DebugLogPopupController::GetHashCodeJob::Execute() {
    _hashCodeOut[0] = HashBytes(_bytesIn);
}

void DebugLogPopupController::OnLogMessage(LogLevel level, std::string_view message) {
    // What the popup's own steps log must not come back into them.
    static bool inside = false;
    // These tests come before the capture below, so an ignored message costs no stack trace.
    if (level == LogLevel::Info || inside || !_pIsEnabled()) return;
    inside = true;
    OnLogMessageReceived(std::string(message), StackTrace::CaptureCaller("Log::"),
                         level == LogLevel::Error ? LogType::Error : LogType::Warning);
    inside = false;
}

// Can also be called directly, which is how the types Assert and Exception get in, since
// OnLogMessage passes only Error and Warning. It therefore tests the switch itself.
void DebugLogPopupController::OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                                   LogType type) {
    if (!_pIsEnabled() || type == LogType::Log) return;
    State& s = S();
    if (s._silenceAllLogs) return;
    LogMessageJob* job = s._logMessageJobPool.Allocate();
    // With no record to be had from the pool, the message is dropped.
    if (!job) return;
    *job = {condition, stackTrace, type, 0, 1};
    // Only one hash runs at a time. Later messages wait in order of arrival, which keeps the
    // counting of neighbours right.
    if (s._currLogMessageJobForHashCode)
        s._logMessageJobQueueForHashCode.push_back(job);
    else
        StartHash(job);
}

// Requires that the previous result has been collected, because the buffers and the handle exist
// only once. Both callers test _currLogMessageJobForHashCode first.
void DebugLogPopupController::StartHash(LogMessageJob* job) {
    State& s = S();
    if (s._currLogMessageJobForHashCode) throw ProgrammingError("Last get hash code job not ended");
    if (s._getHashCodeJobHandle.valid() &&
        s._getHashCodeJobHandle.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        throw ProgrammingError("Last get hash code job not completed");
    s._currLogMessageJobForHashCode = job;
    auto task = std::make_unique<GetHashCodeJob>();
    task->_bytesIn.reserve(job->_stackTrace.size());
    for (unsigned char c : job->_stackTrace) task->_bytesIn.push_back(c < 128 ? c : '?');
    task->_hashCodeOut.assign(1, 0);
    GetHashCodeJob* running = task.get();
    s._getHashCodeJob = std::move(task);
    // The task touches only its own buffers, which the main thread leaves alone until it has completed.
    s._getHashCodeJobHandle = std::async(std::launch::async, [running] { running->Execute(); });
}

// The pool may hand the record out again after this, so no queue may still hold it.
void DebugLogPopupController::Release(LogMessageJob* job) {
    S()._logMessageJobPool.Free(job);
}

// Collects at most one hash and then starts at most one, so ten messages logged together need at
// least ten calls to get through. The wait of zero seconds only asks whether the task is done and
// never blocks the frame.
void DebugLogPopupController::UpdateGetHashCodeJob() {
    State& s = S();
    if (s._currLogMessageJobForHashCode && s._getHashCodeJobHandle.valid() &&
        s._getHashCodeJobHandle.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        s._getHashCodeJobHandle.wait();
        LogMessageJob* job = s._currLogMessageJobForHashCode;
        // The hash is read before the buffers are freed, and the current record is cleared so that
        // StartHash accepts the next one further down.
        job->_logHash = s._getHashCodeJob->_hashCodeOut[0];
        s._getHashCodeJob.reset();
        s._getHashCodeJobHandle = {};
        s._currLogMessageJobForHashCode = nullptr;
        if (s._silencedLogs.contains(job->_logHash)) {
            Release(job);
        } else if (s._currLogMessageJobForPopup) {
            // Only the newest record is compared, so just direct neighbours are merged. If A, A,
            // B, A arrive while the first A stays on screen, it shows a count of 2, and B and a
            // new A wait in the queue. The text is not compared: messages with the same trace
            // count as one and keep the first one's text.
            LogMessageJob* last = s._logMessageJobQueueForPopup.empty() ? s._currLogMessageJobForPopup
                                                                        : s._logMessageJobQueueForPopup.back();
            if (last->_logHash != job->_logHash) {
                s._logMessageJobQueueForPopup.push_back(job);
            } else {
                last->_count += job->_count;
                // A record still in the queue needs no update, as ShowJob passes its count when
                // its turn comes.
                if (last == s._currLogMessageJobForPopup && s._pPopup) s._pPopup->UpdateLogCount(last->_count);
                Release(job);
            }
        } else {
            ShowJob(job);
        }
    }
    if (!s._currLogMessageJobForHashCode && !s._logMessageJobQueueForHashCode.empty()) {
        LogMessageJob* next = s._logMessageJobQueueForHashCode.front();
        s._logMessageJobQueueForHashCode.erase(s._logMessageJobQueueForHashCode.begin());
        StartHash(next);
    }
}

// Takes over the record: it is freed at once when there is no view, otherwise when the view calls
// onClosed.
void DebugLogPopupController::ShowJob(LogMessageJob* job) {
    State& s = S();
    if (!s._pPopup) {
        Release(job);
        return;
    }
    if (s._currLogMessageJobForPopup) throw ProgrammingError("Last popup job not ended");
    if (s._pPopup->_pIsShowing()) throw ProgrammingError("Last popup is still showing");
    // Set before Show, because both callbacks find the record through this field and do nothing
    // when it is null.
    s._currLogMessageJobForPopup = job;
    s._pPopup->Show(
        job->_condition, job->_stackTrace, job->_logType, job->_count,
        [](EPopupResult result) {
            // Must be called before onClosed, which clears the current record; after that an
            // answer would have no effect.
            State& state = S();
            if (!state._currLogMessageJobForPopup) return;
            if (result == EPopupResult::DONT_SHOWING_ANY) state._silenceAllLogs = true;
            if (result == EPopupResult::DONT_SHOWING_THIS)
                state._silencedLogs.insert(state._currLogMessageJobForPopup->_logHash);
        },
        [] {
            // The view must already report that it is not showing when it calls this, since
            // ShowNext may show the next record straight away and ShowJob throws if the view is
            // still up.
            State& state = S();
            if (!state._currLogMessageJobForPopup) return;
            Release(state._currLogMessageJobForPopup);
            state._currLogMessageJobForPopup = nullptr;
            ShowNext();
        });
}

void DebugLogPopupController::ShowNext() {
    State& s = S();
    // Ends as soon as a record is on screen. Without a view ShowJob frees each record it gets, so
    // the loop empties the queue.
    while (!s._currLogMessageJobForPopup && !s._logMessageJobQueueForPopup.empty()) {
        LogMessageJob* next = s._logMessageJobQueueForPopup.front();
        s._logMessageJobQueueForPopup.erase(s._logMessageJobQueueForPopup.begin());
        // Tested again here, because the silencing may have been chosen after this record was
        // queued.
        if (s._silenceAllLogs || s._silencedLogs.contains(next->_logHash))
            Release(next);
        else
            ShowJob(next);
    }
}

void DebugLogPopupController::InitPopup() {
    if (!Templates::Exists("DebugLogPopup")) return;
    if (SceneObject* popup = Templates::Instantiate("DebugLogPopup", nullptr)) Scenes::KeepAcrossScenes(*popup);
}

void DebugLogPopupController::CreateDebugMenu() {
    auto page = std::make_shared<VornDebugMenu>("DEBUG LOG POPUP");
    page->AddButton(std::make_shared<VornDebugMenuButton>(
        *page, VornDebugMenu::TextFunction([] { return _pIsEnabled() ? "ENABLED [X]" : "ENABLED [ ]"; }),
        [] { _pIsEnabled(!_pIsEnabled()); }));
    page->AddButton(std::make_shared<VornDebugMenuButton>(
        *page, VornDebugMenu::TextFunction([] { return S()._silenceAllLogs ? "SILENT [X]" : "SILENT [ ]"; }), [] {
            State& s = S();
            if (!s._silenceAllLogs) {
                s._silenceAllLogs = true;
            } else {
                // Leaving silent mode also forgets the messages that were silenced one by one.
                s._silencedLogs.clear();
                s._silenceAllLogs = false;
            }
        }));
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "TEST", [] { Log::Error("TEST"); }));
    VornDebugMenuManager::RegisterCoreDebugMenu(page);
}

void DebugLogPopupController::WaitForHashForTests() {
    if (S()._getHashCodeJobHandle.valid()) S()._getHashCodeJobHandle.wait();
}

void DebugLogPopupController::ResetForTests() {
    State& s = S();
    // The task writes into the buffers freed below, so it has to finish first.
    if (s._getHashCodeJobHandle.valid()) s._getHashCodeJobHandle.wait();
    s._getHashCodeJobHandle = {};
    s._getHashCodeJob.reset();
    // The queues and current pointers refer to these records and are therefore cleared right
    // after.
    s._logMessageJobPool.FreeAll();
    s._logMessageJobQueueForHashCode.clear();
    s._logMessageJobQueueForPopup.clear();
    s._currLogMessageJobForHashCode = s._currLogMessageJobForPopup = nullptr;
    s._silencedLogs.clear();
    s._silenceAllLogs = false;
}

}  // namespace VornEngine::DebugTools
