#pragma once
// Mirrors every log message into "AppLog.txt" in the data folder, so that the log of a test run survives it: one
// record a message (its text, the line of code that logged it, an empty line), CR LF line ends, flushed once a
// frame and at once after an exception. The file is made anew each time a serializer is created, and closed for
// good by `FinaliseLog`, at quit or when the serializer goes.
#include "devtools/log/debug_log_popup_controller.h"
#include "platform/scene/app_listener.h"
#include "platform/scene/component.h"

#include <fstream>
#include <memory>
#include <string>

class DebugLogSerializer : public Component, public AppListener {
public:
    static constexpr const char* NEW_LINE = "\r\n";

    static const std::string& _sLogFilePath() { return LogFilePath(); }
    void FinaliseLog(const std::string& endOfFile);
    // One message as the log hands it over.
    void OnLogMessage(const std::string& message, const std::string& stackTrace, VornEngine::DebugTools::LogType type);
    bool _pIsOpen() const { return _logFileStream != nullptr; }

    void OnAppFocus(bool focused) override;
    void OnAppQuit() override { FinaliseLog("application quit"); }

protected:
    void OnCreate() override;
    void OnLateUpdate() override { Flush(); }
    void OnDestroy() override;

private:
    static std::string& LogFilePath() {
        static std::string path;
        return path;
    }
    void WriteRecord(const std::string& text, const std::string& secondLine);
    void Flush();

    std::string _newLineBytes = NEW_LINE;
    std::unique_ptr<std::ofstream> _logFileStream;
    int _listener = -1;
};
