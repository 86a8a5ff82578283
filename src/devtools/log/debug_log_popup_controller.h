#pragma once
// Puts every warning, error, failed assertion and exception of the log in front of a tester, one at a time, with
// its stack trace and a count of how often it came in a row. Repeats are known by a hash of the stack trace,
// worked out on a worker thread one message at a time, so logging stays cheap: the log's handler only fills a
// pooled record. The view (`IPopup`) answers OK, silence this message, or silence all.
//
//     Log::AddListener(... DebugLogPopupController::OnLogMessage(level, text) ...);   // every message
//     DebugLogPopupController::UpdateGetHashCodeJob();                              // once a frame
//
// The setting "DeLoPoCo_IsEn" switches the whole feature; its page "DEBUG LOG POPUP" switches it, silences all
// and logs a test error.
#include "core/pools/object_pool.h"
#include "platform/base/enum.h"
#include "storage/prefs/player_prefs_utils.h"
#include "storage/prefs/player_prefs_value.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel;

namespace VornEngine::DebugTools {

QUIBBO_ENUM(LogType, int, Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4)

class DebugLogPopupController {
public:
    QUIBBO_NESTED_ENUM(EPopupResult, int, DO_SHOWING_THIS = 1, DONT_SHOWING_THIS = 2, DONT_SHOWING_ANY = 3)
    using DOnPopupResult = std::function<void(EPopupResult)>;

    class IPopup {
    public:
        virtual ~IPopup() = default;
        virtual bool _pIsShowing() const = 0;
        virtual void Show(const std::string& condition, const std::string& stackTrace, LogType logType, int logCount,
                          DOnPopupResult onResult, std::function<void()> onClosed) = 0;
        virtual void UpdateLogCount(int logCount) = 0;
    };

    struct LogMessageJob {
        std::string _condition;
        std::string _stackTrace;
        LogType _logType = LogType::Log;
        int _logHash = 0;
        int _count = 1;
    };

    // The hash task's buffers: the stack trace's ASCII bytes in, one int out. The main thread fills them before
    // the task starts and reads and frees them once it has completed.
    struct GetHashCodeJob {
        std::vector<std::uint8_t> _bytesIn;
        std::vector<std::int32_t> _hashCodeOut;
        void Execute();
    };

    static void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, LogType type);
    // The log's listener: the level as the log type, and the stack trace of the code that logged.
    static void OnLogMessage(LogLevel level, std::string_view message);
    static void UpdateGetHashCodeJob();
    // Makes the view from the template "DebugLogPopup", kept across scene loads; nothing without the template.
    static void InitPopup();
    static void CreateDebugMenu();

    static bool _pIsEnabled();
    static void _pIsEnabled(bool enabled);
    static IPopup* _pPopup() { return S()._pPopup; }
    static void _pPopup(IPopup* popup) { S()._pPopup = popup; }

    // The 32-bit FNV-1a hash of the bytes, then mixed; what the task computes.
    static std::int32_t HashBytes(const std::vector<std::uint8_t>& bytes);
    // For tests: the records waiting for the popup, and whether a hash is being computed.
    static const std::vector<LogMessageJob*>& _pPopupQueue() { return S()._logMessageJobQueueForPopup; }
    static const LogMessageJob* _pShown() { return S()._currLogMessageJobForPopup; }
    static bool _pIsSilencingAll() { return S()._silenceAllLogs; }
    // Forgets every record and silencing; the switch stays as stored.
    static void ResetForTests();
    // Waits until the running hash task has completed, so that a test's next frame reads it.
    static void WaitForHashForTests();

private:
    struct State {
        // The records themselves; the pool hands out their addresses.
        std::vector<std::unique_ptr<LogMessageJob>> _records;
        ObjectPool<LogMessageJob*> _logMessageJobPool{
            16, [this] { return _records.emplace_back(std::make_unique<LogMessageJob>()).get(); }};
        std::vector<LogMessageJob*> _logMessageJobQueueForHashCode;
        LogMessageJob* _currLogMessageJobForHashCode = nullptr;
        std::unique_ptr<GetHashCodeJob> _getHashCodeJob;
        std::future<void> _getHashCodeJobHandle;
        std::vector<LogMessageJob*> _logMessageJobQueueForPopup;
        LogMessageJob* _currLogMessageJobForPopup = nullptr;
        std::set<int> _silencedLogs;
        bool _silenceAllLogs = false;
        PlayerPrefsValue<bool> _isEnabled{"DeLoPoCo_IsEn", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool, true,
                                          true};
        IPopup* _pPopup = nullptr;
        State() {
            _logMessageJobQueueForHashCode.reserve(16);
            _logMessageJobQueueForPopup.reserve(16);
        }
    };
    static State& S();
    static void StartHash(LogMessageJob* job);
    static void ShowJob(LogMessageJob* job);
    static void ShowNext();
    static void Release(LogMessageJob* job);
};

}  // namespace VornEngine::DebugTools

using VornEngine::DebugTools::DebugLogPopupController;
