/*
 * Gathers facts about the app, the device, the graphics and the build, and formats them as lines
 * of label and value. Each page's constructor hands its text functions to the base page, which
 * calls them when it needs the text. The functions fetch their values on every call, except for
 * the device scores, which are worked out once and kept by the page. The Line helpers give all
 * values one format and choose it by the value's type.
 */
#include "devtools/info_pages/info_pages.h"

#include "core/debug_menu/vorn_debug_menu_button.h"
#include "platform/device/device_facts.h"
#include "platform/graphics/renderer.h"
#include "services/launch/app_info.h"
#include "services/launch/first_launch_checker.h"
#include "ui/loading/kelvor_build_info.h"

#include <cmath>

namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

// Each line ends with its own line break, so texts are built by plain appending.
std::string Line(std::string_view label, const std::string& value) {
    return std::string(label) + value + VornDebugMenu::NEW_LINE;
}
std::string Line(std::string_view label, int value) {
    return Line(label, std::to_string(value));
}
// The word is wrapped in a std::string on purpose. A bare const char* converts to bool more
// readily than to std::string, so this overload would choose itself and never return.
std::string Line(std::string_view label, bool value) {
    return Line(label, std::string(Bool(value)));
}

// The drawing has one quality level: every picture loads at the smallest baked scale that is sharp enough, and
// nothing else is tuned by quality.
const std::vector<std::string>& QualityLevelNames() {
    // The list must keep at least one name, because the quality text reads its first entry.
    static const std::vector<std::string> names{"Default"};
    return names;
}

// The fraction is cut off, not rounded: 7.9 becomes "7" and -7.9 becomes "-7". Infinity and
// not-a-number are caught first, since converting them to an integer is undefined.
std::string Score(float score) {
    return std::isfinite(score) ? std::to_string(static_cast<long long>(std::trunc(score))) : "0";
}

}  // namespace

VornDebugMenu_MainMenu::VornDebugMenu_MainMenu(std::string menuName) : VornDebugMenu(std::move(menuName)) {
    // The function uses this page's own buffer, so it captures the page, which must stay at the
    // same address while the function is in use. The false leaves out the refresh button.
    AddInfoTextFunction([this] { return GetDebugText(); }, false);
}

std::string VornDebugMenu_MainMenu::GetDebugText() {
    // The buffer is a member that lives between calls; without clearing, each refresh would append
    // another copy of the text.
    _stringBuilder.clear();
    const std::string version = AppVersionFacade::_pAppVersionString();
    // On a first launch the earlier version and time are left out, and the version line is marked
    // instead.
    if (FirstLaunchChecker::_pIsFirstLaunch()) {
        _stringBuilder += "Version: " + version + " (FIRST LAUNCH)\n";
    } else {
        _stringBuilder += "Version: " + version + "\n";
        _stringBuilder += "First Launch Version: " + FirstLaunchChecker::_pFirstLaunchVersion() + "\n";
        _stringBuilder += "First Launch Time: " + FirstLaunchChecker::_pFirstLaunchTime() + "\n";
    }
    return _stringBuilder;
}

VornDebugMenu_SystemInfo::VornDebugMenu_SystemInfo(std::string menuName)
    : VornDebugMenu_TwoInfoColumns(std::move(menuName)) {
    // Both functions are static and need no page; the first fills the left column and the second
    // the right.
    AddInfoTextFunction(&GetLeftDebugText, &GetRightDebugText, false);
    auto quality = std::make_shared<VornDebugMenu>("QUALITY");
    // The sub-page is filled before the button that takes it is added, and it shares the static
    // text function style of its parent.
    quality->AddInfoTextFunction(&GetQualityOutput, false);
    // The level buttons only list the names; pressing one runs an empty action.
    for (const std::string& level : QualityLevelNames())
        quality->AddButton(std::make_shared<VornDebugMenuButton>(*quality, level, [] {}));
    AddButton(std::make_shared<VornDebugMenuButton>(*this, quality));
    auto analyserPage = std::make_shared<VornDebugMenu>("DEVICE ANALYSER");
    // This text needs the scores stored in the system page, so the sub-page's function points back
    // to it. The system page must outlive any call of that function.
    analyserPage->AddInfoTextFunction([this] { return GetDeviceAnalyserOutput(); }, false);
    AddButton(std::make_shared<VornDebugMenuButton>(*this, analyserPage));
}

std::string VornDebugMenu_SystemInfo::GetLeftDebugText() {
    const DeviceFacts& device = DeviceFacts::Get();
    const Renderer::GraphicsFacts& graphics = Renderer::Facts();
    std::string text;
    text += Line("DeviceModel: ", device.model);
    text += Line("DeviceName: ", device.name);
    text += Line("DeviceType: ", device.type);
    // Whole numbers go to the int overload and texts to the std::string one, so a changed field
    // type can change how a line is written.
    text += Line("MaxTextureSize: ", graphics.maxTextureSize);
    // OpenGL ES 3 samples textures of any size, mipmaps and repeats included.
    text += Line("NpotSupport: ", std::string("Full"));
    text += Line("OperatingSystem: ", device.operatingSystem);
    text += Line("ProcessorCount: ", device.processorCount);
    text += Line("ProcessorType: ", device.processorType);
    text += Line("MaxTextureSize: ", graphics.maxTextureSize);
    text += Line("SystemMemorySize: ", device.systemMemoryMegabytes);
    text += Line("SupportedRenderTargetCount: ", graphics.maxDrawBuffers);
    // A non-empty version string is taken as the sign that graphics are running. The right column
    // uses the same test.
    text += Line("Supports3DTextures: ", !graphics.version.empty());
    text += Line("SupportsAccelerometer: ", false);
    text += Line("SupportsComputeShaders: ", false);
    text += Line("SupportsGyroscope: ", false);
    return text;
}

std::string VornDebugMenu_SystemInfo::GetRightDebugText() {
    const Renderer::GraphicsFacts& graphics = Renderer::Facts();
    // One flag answers the lines that depend on working graphics. With an empty version they read
    // "False", the device type reads "Null" and the shader level 0.
    const bool drawing = !graphics.version.empty();
    std::string text;
    text += Line("SupportsImageEffects: ", drawing);
    text += Line("SupportsLocationService: ", false);
    text += Line("SupportsRenderTextures: ", drawing);
    text += Line("SupportsRenderToCubemap: ", drawing);
    text += Line("SupportsShadows: ", false);
    text += Line("SupportsSparseTextures: ", false);
    text += Line("SupportsVibration: ", false);
    // The GL driver tells no device or vendor number, nor the size of the graphics memory: the kernel's list of
    // graphics cards does, and has none where the drawing is done in software.
    const GraphicsCardFacts& card = DeviceFacts::Get().graphicsCard;
    text += Line("GraphicsDeviceID: ", card.deviceId);
    text += Line("GraphicsDeviceName: ", graphics.renderer);
    // Both choices are string literals, so the conversion to std::string is needed here as well;
    // otherwise the line would say "True" in either case.
    text += Line("GraphicsDeviceType: ", std::string(drawing ? "OpenGLES3" : "Null"));
    text += Line("GraphicsDeviceVendor: ", graphics.vendor);
    text += Line("GraphicsDeviceVendorID: ", card.vendorId);
    text += Line("GraphicsDeviceVersion: ", graphics.version);
    text += Line("GraphicsMemorySize: ", card.memoryMegabytes);
    text += Line("GraphicsMultiThreaded: ", false);
    text += Line("GraphicsShaderLevel: ", drawing ? 30 : 0);
    return text;
}

std::string VornDebugMenu_SystemInfo::GetQualityOutput() {
    return "Level:\t" + QualityLevelNames().front();
}

std::string VornDebugMenu_SystemInfo::GetDeviceAnalyserOutput() {
    // The analyser is created when the text is first asked for, not when the menu is built, so
    // opening other pages costs no rating. The scores must be calculated before they are read
    // below.
    if (!analyser) {
        analyser.emplace();
        analyser->CalculateScores();
    }
    // The last score has no line break after it, unlike the lines made with Line.
    return "OVERALL SCORE: " + Score(analyser->_pOverallScore()) + NEW_LINE +
           "Processor Score: " + Score(analyser->_pProcessorScore()) + NEW_LINE +
           "RAM Score: " + Score(analyser->_pRAMScore()) + NEW_LINE +
           "Graphics RAM Score: " + Score(analyser->_pGraphicsRAMScore());
}

VornDebugMenu_BuildInfo::VornDebugMenu_BuildInfo(std::string menuName) : VornDebugMenu(std::move(menuName)) {
    // The text function is static, so nothing of the page is captured.
    AddInfoTextFunction(&GetDebugText, false);
}

std::string VornDebugMenu_BuildInfo::GetDebugText() {
    // A local string is enough here: every call builds the whole text afresh and returns it.
    std::string text;
    text += Line("AppName: ", KelvorBuildInfo::_pAppName());
    text += Line("BambooVersion: ", KelvorBuildInfo::_pBambooVersion());
    text += Line("BuildDate: ", KelvorBuildInfo::_pBuildDate());
    text += Line("BuildId: ", KelvorBuildInfo::_pBuildId());
    text += Line("BundleId: ", KelvorBuildInfo::_pBundleId());
    text += Line("BundleVersion: ", KelvorBuildInfo::_pBundleVersion());
    text += Line("Certificate: ", KelvorBuildInfo::_pCertificate());
    text += Line("Defines: ", KelvorBuildInfo::_pDefines());
    text += Line("DeviceCapabilities: ", KelvorBuildInfo::_pDeviceCapabilities());
    text += Line("OsVersion: ", KelvorBuildInfo::_pOsVersion());
    text += Line("Platform: ", KelvorBuildInfo::_pPlatform());
    text += Line("ProjectCode: ", KelvorBuildInfo::_pProjectCode());
    text += Line("SplitApk: ", KelvorBuildInfo::_pSplitApk());
    text += Line("Title: ", KelvorBuildInfo::_pTitle());
    text += Line("Version: ", KelvorBuildInfo::_pVersion());
    return text;
}
