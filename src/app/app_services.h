#pragma once
// The app services that the app itself plugs in: the backend in this process (when no server was named), which
// answers the "local://" addresses; the trusted clock and the online check over it; the sound service over the
// app's mixer and the player's volume settings. The services that are start-up steps live as objects of the kept
// scene and come up with the rest of start-up.
#include <future>
#include <memory>
#include <string>

class Backend;
class Mixer;
struct AppOptions;

class AppServices {
public:
    AppServices();
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // Starts opening the backend in this process, when no server was named, on a thread of its own, for Start to
    // take: its database and files are its own, so it can open while the window does.
    void OpenBackendAhead(const AppOptions& options);
    // Opens the backend, or takes the one opened ahead (false, with `error` set, when it cannot be opened), then
    // builds the services' objects.
    bool Start(const AppOptions& options, Mixer& mixer, std::string& error);
    // Once a frame: the realtime connections' frames, and with a named server whether it still answers.
    void Poll();

    // The address of the backend in use: the one in this process, or the server that was named.
    static std::string& BackendUrl();
    // Sets up the remote configuration's facade (from its built-in document and the backend's configuration
    // files) and plugs in what it needs from the layers above.
    static void ConfigureRemoteConfig(class RemoteConfigFacade& facade);

private:
    std::unique_ptr<Backend> _backend;
    std::future<std::unique_ptr<Backend>> _backendAhead;
    // With a named server, each answer of any kind tells that the network is reachable, and none that it is not.
    std::unique_ptr<class HttpTransfer> _probe;
    double _nextProbe = 0;
    bool _named = false;
};
