/*
 * Connects the game's network, realtime and session traffic to a backend, and builds the service
 * objects that start with the game. With no server named, a backend opened in this process answers
 * through installed handlers; otherwise the traffic goes to the named address. Start makes that
 * choice and settles the address before it builds the scene objects. OpenBackendAhead may be
 * called earlier to begin the opening on another thread, and Poll has to be called repeatedly to
 * hand on realtime events and to probe a named server. The handlers refer to the backend held
 * here, so the destructor unplugs them.
 */
#include "app/app_services.h"

#include "ads_analytics/analytics/analytics_facade.h"
#include "app/app_options.h"
#include "app/relay_link.h"
#include "backend/backend.h"
#include "core/queues/global_download_queue.h"
#include "core/startup/initialisation.h"
#include "platform/base/clock.h"
#include "platform/cloud/cloud_api.h"
#include "platform/cloud/cloud_authentication.h"
#include "platform/cloud/cloud_realtime.h"
#include "platform/device/reachability.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/http/http.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/session/session_transport.h"
#include "services/identity/user_tracking_facade.h"
#include "services/launch/app_info.h"
#include "services/launch/deep_link_checker.h"
#include "services/launch/first_launch_checker.h"
#include "services/lifecycle/app_session_events.h"
#include "services/notifications/local_push_notifications_facade.h"
#include "services/remote_config/remote_config_facade.h"
#include "services/review/in_app_review_facade.h"
#include "services/settings/project_settings.h"
#include "services/sound/sound_facade.h"
#include "services/sound/sound_volume_handler.h"
#include "services/time/internet_check_facade.h"
#include "services/time/internet_time.h"
#include "services/timers/safe_timer.h"
#include "storage/savedata/remote_save_backend.h"
#include "ui/input/hyperlink_handler.h"
#include "ui/loading/kelvor_build_info.h"

namespace {

// "local://backend/api/x?y" reaches the backend as the target "/api/x?y".
std::string TargetOf(std::string_view url) {
    url.remove_prefix(std::min(url.size(), std::string_view("local://").size()));
    const size_t slash = url.find('/');
    return slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
}

// A realtime connection into the backend of this process. The backend delivers its frames while it handles a
// request, inside the game's own turn; they are handed on at the next poll, as a socket's would be.
class LocalRealtimeLink : public RealtimeLink {
public:
    // The posted calls hold only a weak pointer to the callbacks. A frame still waiting when the
    // link is destroyed then finds nothing to lock and is dropped, instead of calling into an
    // owner that may be gone.
    LocalRealtimeLink(Backend& backend, const std::string& token, RealtimeCallbacks callbacks)
        : _alive(std::make_shared<RealtimeCallbacks>(std::move(callbacks))) {
        std::weak_ptr<RealtimeCallbacks> weak = _alive;
        auto opened = backend.OpenRealtime(token, [weak](const std::string& frame) {
            CloudRealtime::Post([weak, frame] {
                if (auto callbacks = weak.lock(); callbacks && callbacks->frame) callbacks->frame(frame);
            });
        });
        if (opened) {
            _connection = std::move(opened.value);
            return;
        }
        // A refused opening is posted too, not reported from inside the constructor, so the caller
        // already has its link when `closed` arrives.
        CloudRealtime::Post([weak] {
            if (auto callbacks = weak.lock(); callbacks && callbacks->closed) callbacks->closed();
        });
    }
    bool IsOpen() const override { return _connection != nullptr; }
    // On a link that never opened, the frame is dropped silently; IsOpen tells the two cases
    // apart.
    void Send(const std::string& frame) override {
        if (_connection) _connection->Receive(frame);
    }

private:
    // The one lasting strong reference to the callbacks: its end is what silences the posted
    // calls. Being declared first, it is destroyed after the connection.
    std::shared_ptr<RealtimeCallbacks> _alive;
    std::unique_ptr<RealtimeConnection> _connection;
};

// Both handlers keep a reference to `backend`, so it must outlive them. A request is answered
// before the handler returns: `respond` runs inside the call that handed the request over.
void PlugInProcess(Backend& backend) {
    Http::SetLocalHandler([&backend](const HttpRequest& request, Http::Respond respond) {
        BackendRequest asked{.method = request.method, .target = TargetOf(request.url), .body = request.body};
        for (const auto& [name, value] : request.headers) asked.headers.emplace_back(name, value);
        BackendResponse answer = backend.Handle(asked);
        HttpResponse response;
        response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.headers.emplace_back(name, value);
        response.body = std::move(answer.body);
        respond(std::move(response));
    });
    // A backend in the same process always answers: the game on its own is online.
    Reachability::Set(true);
    CloudRealtime::SetOpener([&backend](const std::string& token, RealtimeCallbacks callbacks) {
        return std::unique_ptr<RealtimeLink>(new LocalRealtimeLink(backend, token, std::move(callbacks)));
    });
}

// The proxy starts `target` as a start-up step, after `after` when one is given. Step cannot be
// deduced from the default null, so a caller with no dependency has to name it, as in
// AddProxy<InitialisationObject>(time, internetTime).
template <typename Step>
void AddProxy(SceneObject& object, Component& target, Step* after = nullptr) {
    auto& proxy = object.AddComponent<InitialisationProxy>();
    proxy._targetScript = Ref<Component>(&target);
    if (after) proxy.AddInitialisationDependency(after);
}

}  // namespace

AppServices::AppServices() = default;

// One string for the whole process, returned by reference so that Start can replace it. Paths are
// appended directly, so it must end with a slash.
std::string& AppServices::BackendUrl() {
    static std::string url = "local://backend/";
    return url;
}

void AppServices::ConfigureRemoteConfig(RemoteConfigFacade& facade) {
    facade._clientApiVersion = 1;
    facade._remoteFilesServerRoot = BackendUrl() + "config/";
    facade._useRemoteConfig = true;
    facade._useRemoteText = true;
    facade._defaultStreamId = RemoteConfigFacade::DEFAULT_STREAM_ID;
    // If the built-in document cannot be read, the facade's static settings are left as they were.
    if (std::optional<std::string> document = Files::Read(FileRoot::BuiltIn, "data/balancing.json")) {
        facade._useStaticConfig = true;
        facade._staticConfigJson = std::move(*document);
    }
    RemoteConfigFacade::AppVersionText() = [] { return KelvorBuildInfo::_pVersion(); };
    RemoteConfigFacade::AppBuildText() = [] { return KelvorBuildInfo::_pBambooVersion(); };
    RemoteConfigFacade::SetAnalyticsGlobal() = [](const std::string& key, const std::string& value) {
        AnalyticsFacade::SetGlobalData(key, value);
    };
}

// The body runs before the members are destroyed, so the handlers are gone while the backend they
// refer to still exists. The local HTTP handler is cleared only if there is a backend, since only
// then was it installed.
AppServices::~AppServices() {
    CloudRealtime::SetOpener({});
    if (_backend) Http::SetLocalHandler({});
    SessionTransports::SetConnector({});
}

void AppServices::Poll() {
    CloudRealtime::Poll();
    // Realtime events are handed on in both modes, but only a named server is probed, and never
    // while an earlier probe is unfinished.
    if (!_named || (_probe && !_probe->IsDone())) return;
    const double now = Clock::Current().RealSeconds();
    if (now < _nextProbe) return;
    // Often enough that a server that went away or came back is noticed within the sign-in's own checks.
    _nextProbe = now + 2;
    // Any HTTP status counts as reachable, even 404 or 500, because it shows that something
    // answered. A probe sent at second 10 allows the next at 12, or once it finishes if that is
    // later.
    _probe = std::make_unique<HttpTransfer>(
        Http::Send({.url = BackendUrl(), .timeoutSeconds = 3},
                   [](const HttpResponse& response) { Reachability::Set(response.status > 0); }));
}

namespace {

// The settings are made on the calling thread; only the opening may run on another.
BackendSettings OwnBackendSettings() {
    return {.database = (Folders::Data() / "backend.sqlite").string(),
            .configFolder = Folders::BuiltIn() / "config",
            .trustSocialTokens = true};
}

}  // namespace

void AppServices::OpenBackendAhead(const AppOptions& options) {
    // Does nothing when a server is named or an opening is already waiting to be collected, so a
    // repeated call does not open the database twice.
    if (!options.server.empty() || _backendAhead.valid()) return;
    // The captures are evaluated on the calling thread, before the task starts. The clock is held
    // by reference and must outlive the opening. If Start never collects the result, destroying
    // the future waits for the task to end.
    _backendAhead = std::async(std::launch::async, [settings = OwnBackendSettings(), &clock = Clock::Current()] {
        return Backend::Open(settings, clock);
    });
}

bool AppServices::Start(const AppOptions& options, Mixer& mixer, std::string& error) {
    if (options.server.empty()) {
        // `get` waits for an opening still under way and empties the future; without one, the
        // backend is opened here. A null result from either ends Start before any handler is
        // installed.
        _backend = _backendAhead.valid() ? _backendAhead.get() : Backend::Open(OwnBackendSettings(), Clock::Current());
        if (!_backend) {
            error = "The game's own backend could not be opened in " + Folders::Data().string();
            return false;
        }
        PlugInProcess(*_backend);
        SessionTransports::SetConnector(
            [relay = &_backend->SessionRelay()] { return std::make_unique<RelayLink>(*relay); });
    } else {
        // A session socket is the signed-in player's, as the realtime link is.
        SessionTransports::SetConnector([server = options.server] {
            return SessionTransports::OpenWebSocket(server, CloudAuthentication::Instance().Token());
        });
        // Adds the closing slash if the address lacks one, as paths are appended to it.
        InternetTime::TimeSourceUrl() = options.server + (options.server.ends_with('/') ? "" : "/");
    }
    // Both modes take the address from the time source, which only the server branch has just set,
    // so time, config and cloud calls share one root.
    BackendUrl() = InternetTime::TimeSourceUrl();
    CloudApi::SetRoot(BackendUrl());
    // Set before the Poll below, which would otherwise return without sending the first probe.
    _named = !options.server.empty();
    if (_named) {
        CloudRealtime::SetOpener([](const std::string& token, RealtimeCallbacks callbacks) {
            return CloudRealtime::OpenWebSocket(CloudApi::RealtimeUrl(), token, std::move(callbacks));
        });
        Poll();
    }
    Scenes::KeepAcrossScenes(GlobalDownloadQueue::_pInstance()->Object());

    SceneObject& time = SceneObject::Create("InternetTime");
    // Kept inactive until its kind and proxy are in place, so that it becomes active fully set up.
    // The notification and sound objects below follow the same order.
    time.SetActive(false);
    auto& internetTime = time.AddComponent<InternetTime>();
    internetTime._initType = InternetTime::EInitializeType::INIT_FACADE;
    AddProxy<InitialisationObject>(time, internetTime);
    time.AddComponent<InternetCheckFacade>();
    time.SetActive(true);
    Scenes::RunAfterFirstScene([] { InternetCheckFacade::Init(); });
    // The app's opens and closes, and what hangs on them, before anything else has a frame.
    AppSessionEvents::Init();
    SafeTimer::StaticInit();
    AppVersionFacade::BundleVersion() = [] { return KelvorBuildInfo::_pBundleVersion(); };
    SaveDataBackend_RemoteSaveSerializedBase::InstallUserId() = [] { return UserTrackingFacade::_pUserID(); };
    FirstLaunchChecker::CheckSetFirstLaunchValue();
    DeepLinkChecker::Init();
    Scenes::RunAfterFirstScene([] {
        ProjectSettings::Init();
        HyperlinkHandler::SetOpenURLFunction(ProjectSettings::OpenUrlFunction());
    });
    // With the start-up's own steps, under the object that lasts the whole run: left on its own, loading the main
    // scene would end it before its turn, and the review would never be set up.
    SceneObject& review = SceneObject::Create("InAppReviewFacadeInitializer");
    // With no start-up object to hang from, the review object is kept across scenes on its own.
    if (InitialisationFacade* startup = InitialisationFacade::_pInstance())
        review.SetParent(&startup->Object(), false);
    else
        Scenes::KeepAcrossScenes(review);
    review.AddComponent<InAppReviewFacadeInitializer>();
    SceneObject& notifications = SceneObject::Create("LocalPushNotificationsFacade");
    notifications.SetActive(false);
    AddProxy<InitialisationObject>(notifications, notifications.AddComponent<LocalPushNotificationsFacade>());
    notifications.SetActive(true);

    // The buses are added before the facade is given the mixer.
    SoundFacade::AddBuses(mixer);
    SceneObject& sound = SceneObject::Create("SoundFacade");
    sound.SetActive(false);
    auto& facade = sound.AddComponent<SoundFacade>();
    facade._mixerProject = &mixer;
    SoundGroups groups = SoundGroups::FromManifest(Folders::BuiltIn() / "audio");
    facade._music = std::move(groups.music);
    facade._soundEffectGroups = std::move(groups.effects);
    // The volume handler names the facade as its dependency, so volumes are applied only once the
    // sound facade has had its turn.
    AddProxy<InitialisationObject>(sound, sound.AddComponent<SoundVolumeHandler>(), &facade);
    sound.SetActive(true);
    return true;
}
