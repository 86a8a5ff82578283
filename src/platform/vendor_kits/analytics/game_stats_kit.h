#pragma once
// A stand-in of our own for an outside game-analytics SDK. Its component starts the kit and says when the kit has
// finished initialising; the kit then records custom, progression and ad events and user attributes in the
// analytics kit log (kit "stats"). It starts ready on its first check unless told to take some frames, or never
// to be ready, as a slow or broken service would.
//
//     auto& kit = object.AddComponent<GameStatsKit>();
//     kit.StartKit();
//     if (kit.IsInitialised()) GameStatsKit::CustomEvent("Session_Start", std::string("Session_Count=1;"));
#include "platform/scene/component.h"
#include "platform/vendor_kits/analytics/kit_value.h"

#include <string_view>

class GameStatsKit : public Component {
public:
    void StartKit();
    bool IsInitialised() const;

    // What a started kit records; each also answers whether it was recorded.
    static bool CustomEvent(std::string_view name, const KitValue& value = {});
    static bool ProgressionEvent(std::string_view type, std::string_view environment, std::string_view stage,
                                 const KitValue& value = {});
    static bool AdEvent(std::string_view adType, std::string_view location);
    static bool SetUserAttribute(std::string_view key, const KitValue& value);

    // Frames from the start to being ready: 0 is ready at once, a negative number never. For tests.
    static void SetFramesToInitialise(int frames);

protected:
    void OnUpdate() override;

private:
    bool _started = false;
    int _framesLeft = 0;
};
