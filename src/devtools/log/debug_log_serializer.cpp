/*
 * Writes each message it receives as a record to a file that is open from OnCreate until
 * FinaliseLog. The stream pointer is the shared state: while it is null, writing, flushing and
 * finalising do nothing, so messages may arrive before the file opens or after it closes.
 */
#include "devtools/log/debug_log_serializer.h"

#include "platform/base/log.h"
#include "platform/device/stack_trace.h"
#include "platform/files/folders.h"

using VornEngine::DebugTools::LogType;

void DebugLogSerializer::OnCreate() {
    LogFilePath() = (Folders::Data() / "AppLog.txt").string();
    Log::Info("[DebugLogSerializer] Log file path: {}", LogFilePath());
    Ref<DebugLogSerializer> self(this);
    _listener = Log::AddListener([self](LogLevel level, std::string_view message) {
        if (DebugLogSerializer* serializer = self.Get())
            serializer->OnLogMessage(std::string(message), StackTrace::CaptureCaller("Log::"),
                                     level == LogLevel::Error     ? LogType::Error
                                     : level == LogLevel::Warning ? LogType::Warning
                                                                  : LogType::Log);
    });
    // Binary mode keeps the CR LF as given; text mode on Windows would write CR CR LF.
    _logFileStream = std::make_unique<std::ofstream>(LogFilePath(), std::ios::binary | std::ios::trunc);
    // A failed open leaves the pointer null, and the component runs on without a file.
    if (!*_logFileStream) _logFileStream.reset();
}

void DebugLogSerializer::OnDestroy() {
    FinaliseLog("serializer destroyed");
    if (_listener >= 0) Log::RemoveListener(_listener);
    _listener = -1;
}

void DebugLogSerializer::OnLogMessage(const std::string& message, const std::string& stackTrace, LogType type) {
    std::string caller;
    if (!stackTrace.empty()) {
        // The second piece of the trace is the code that logged.
        const size_t feed = stackTrace.find('\n');
        // For "a\nb\nc" this takes "b". Without a second line feed the count is huge and substr
        // stops at the end of the text; without any, the caller stays empty and its line is left
        // out.
        if (feed != std::string::npos) caller = stackTrace.substr(feed + 1, stackTrace.find('\n', feed + 1) - feed - 1);
    }
    WriteRecord(message, caller);
    if (type == LogType::Exception && _logFileStream) {
        WriteRecord("Exception detected! Flushing log file!", "");
        Flush();
    }
}

void DebugLogSerializer::WriteRecord(const std::string& text, const std::string& secondLine) {
    if (!_logFileStream) return;
    std::ofstream& file = *_logFileStream;
    file << text << _newLineBytes;
    if (!secondLine.empty()) file << secondLine << _newLineBytes;
    file << _newLineBytes;
}

void DebugLogSerializer::Flush() {
    if (_logFileStream) _logFileStream->flush();
}

void DebugLogSerializer::OnAppFocus(bool focused) {
    if (!focused || !_logFileStream) return;
    WriteRecord("Application was paused!", "");
    Flush();
}

// Only the first call writes its reason, so a quit followed by the destruction leaves just
// "application quit" in the file.
void DebugLogSerializer::FinaliseLog(const std::string& endOfFile) {
    if (!_logFileStream) return;
    WriteRecord("External Message Handler destroyed [" + endOfFile + "]", "");
    Flush();
    _logFileStream->close();
    _logFileStream.reset();
}
