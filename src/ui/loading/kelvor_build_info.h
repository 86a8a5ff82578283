#pragma once
// What the build says about itself: the text resource "BuildInfo", KEY=VALUE lines, read once on the first question.
// Each property answers a fixed default when its key is missing or empty:
//
//     if (KelvorBuildInfo::_pVersion() == "0") ...          // a build that was given no version
//     KelvorBuildInfo::GetDefine("LOGLEVEL_", "2");          // "3" for a define LOGLEVEL_3
#include "core/startup/initialisation.h"

#include <optional>
#include <string>
#include <vector>

class KelvorBuildInfo {
public:
    // Parses the resource once; later calls do nothing.
    static void Initialize();
    // Parses the text, replacing what was parsed before.
    static void Initialize(const std::string& text);
    static std::string GetVar(const std::string& key, const std::string& defaultValue);
    static std::string GetDefine(const std::string& partialKey, const std::string& defaultValue);
    // The whole text last parsed; none before any parse.
    static const std::optional<std::string>& GetData();
    static std::vector<std::string> GetLanguages(const std::string& defaultLanguage);

    static std::string _pBuildDate() { return GetVar("BUILD_DATE", "1985-08-26 01:20:00"); }
    static std::string _pBambooVersion() { return GetVar("BAMBOO_VERSION", "0"); }
    static std::string _pProject() { return GetVar("PROJECT", "TAVLEN"); }
    static std::string _pProjectCode() { return GetVar("PROJECT_CODE", "TAVLEN"); }
    static std::string _pBuildId() { return GetVar("BUILD_ID", "Internal"); }
    static std::string _pTitle() { return GetVar("TITLE", "Project Title"); }
    static std::string _pPlatform() { return GetVar("PLATFORM", "Web"); }
    static std::string _pOsVersion() { return GetVar("OS_VERSION", ""); }
    static std::string _pVersion() { return GetVar("VERSION", "0"); }
    static std::string _pBundleVersion() { return GetVar("BUNDLE_VERSION", "0"); }
    static std::string _pDeviceCapabilities() { return GetVar("DEVICE_CAPS", ""); }
    static int _pWidth();
    static int _pHeight();
    static std::string _pColour() { return GetVar("COLOR", "#000"); }
    static std::string _pBundleId() { return GetVar("BUNDLE_ID", ""); }
    static std::string _pCertificate() { return GetVar("CERTIFICATE", ""); }
    static std::string _pAppName() { return GetVar("APP_NAME", "TAVLEN"); }
    static std::string _pExportFormat() { return GetVar("EXPORT_FORMAT", ""); }
    static bool _pSplitApk();
    static std::string _pDefines() { return GetVar("DEFINES", ""); }
    static std::vector<std::string> _pLanguages();
    static bool _pWantAab();
    static bool _pWantBitcode();

private:
    struct Parsed;
    static Parsed& State();
};

// A start-up step that a web build would use to read its start parameters; here it finishes at once.
class WebGLBootParams : public InitialisationObject {
public:
    std::string _editorBootParams = "lang=EN";

protected:
    void OnCreate() override;
    void startInitialising() override { _currentState = InitialisationState::FINISHED; }
};
