// The screen's layers, the back button's route through them, and the small utilities of a screen.
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "services/localisation/localisation_facade.h"
#include "ui/screens/screen_base.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// The static inside the function is built on first use and is the same object for every screen, so
// setting a gate affects them all. An empty gate lets every press through.
std::function<bool()>& BackButtonGate() {
    static std::function<bool()> gate;
    return gate;
}

}  // namespace

// Null is ignored and a layer is listed only once. One that is listed already is still shown here
// if the screen is up and the layer is not, so a repeated call can bring a hidden layer back.
void ScreenBase<>::AddLayer(ScreenBase<>* layer) {
    if (!layer) return;
    if (std::find(_layers.begin(), _layers.end(), Ref<ScreenBase<>>(layer)) == _layers.end())
        _layers.emplace_back(layer);
    if (_isShowing && !layer->_pIsShowing()) layer->ShowScreen(_screenFlow, false, {});
}

void ScreenBase<>::RemoveLayer(ScreenBase<>* layer) {
    if (!layer) return;
    auto found = std::find(_layers.begin(), _layers.end(), Ref<ScreenBase<>>(layer));
    if (found == _layers.end()) return;
    // The layer is exited only when both it and this screen are showing; otherwise it is merely
    // taken off the list.
    if (_isShowing && layer->_pIsShowing()) layer->ExitScreen(false, false, {});
    _layers.erase(std::find(_layers.begin(), _layers.end(), Ref<ScreenBase<>>(layer)));
}

void ScreenBase<>::RemoveAllLayers() {
    if (_isShowing) {
        // Exiting a layer can run code that edits `_layers`, which would invalidate the loop's
        // iterators, so the loop walks a copy.
        auto layers = _layers;
        for (const auto& ref : layers)
            if (ScreenBase<>* layer = ref.Get(); layer && layer->_pIsShowing()) layer->ExitScreen(false, false, {});
    }
    _layers.clear();
}

// A layer found in both the old and the new set is not left alone: it is exited with the rest and
// then goes through `AddLayer` again. Null entries are skipped and duplicates collapse into one.
void ScreenBase<>::SetLayers(const std::vector<ScreenBase<>*>& layers) {
    RemoveAllLayers();
    for (ScreenBase<>* layer : layers) AddLayer(layer);
}

// `layerMatch` filters only the layers; with `includeSelf` the screen itself gets the action
// whatever the predicate would say.
void ScreenBase<>::ForEachLayer(bool includeSelf, const ScreenAction& action, const ScreenPredicate& layerMatch) {
    if (!action) return;
    if (includeSelf) action(*this);
    auto layers = _layers;  // an action may change the list
    for (const auto& ref : layers)
        if (ScreenBase<>* layer = ref.Get(); layer && (!layerMatch || layerMatch(*layer))) action(*layer);
}

// A null result means that nothing is pending and `onComplete`, if given, has already run.
// Otherwise the caller should hold the counter while it waits: the `done` callbacks keep only a
// weak reference, and one that arrives after the counter is gone does nothing.
std::shared_ptr<JobCounter> ScreenBase<>::ForEachLayerAsync(bool includeSelf, const ScreenAsyncAction& action,
                                                            Callback onComplete, const ScreenPredicate& layerMatch) {
    if (!action) {
        if (onComplete) onComplete();
        return nullptr;
    }
    auto finished = std::make_shared<bool>(false);
    auto counter = std::make_shared<JobCounter>([finished, onComplete = std::move(onComplete)] {
        *finished = true;
        if (onComplete) onComplete();
    });
    // This extra job stays open until every screen has been visited. Without it, a first screen
    // that reports at once would bring the count to zero and complete the whole run early.
    counter->BeginJob();
    // Each `done` ends one job at most once, so a screen that reports twice cannot end another's job.
    auto visit = [&counter, &action](ScreenBase<>& screen) {
        counter->BeginJob();
        auto once = std::make_shared<bool>(false);
        std::weak_ptr<JobCounter> weak = counter;
        action(screen, [weak, once] {
            if (*once) return;
            *once = true;
            if (auto jobs = weak.lock()) jobs->EndJob();
        });
    };
    if (includeSelf) visit(*this);
    auto layers = _layers;
    for (const auto& ref : layers)
        if (ScreenBase<>* layer = ref.Get(); layer && (!layerMatch || layerMatch(*layer))) visit(*layer);
    counter->EndJob();
    return *finished ? nullptr : counter;
}

// Without a predicate the answer is this screen or else the first layer, which may be null if its
// Ref no longer resolves. With one, this screen is tried before the layers, in list order.
ScreenBase<>* ScreenBase<>::FindLayer(bool includeSelf, const ScreenPredicate& pred) {
    if (!pred) {
        if (includeSelf) return this;
        return _layers.empty() ? nullptr : _layers.front().Get();
    }
    if (includeSelf && pred(*this)) return this;
    for (const auto& ref : _layers)
        if (ScreenBase<>* layer = ref.Get(); layer && pred(*layer)) return layer;
    return nullptr;
}

void ScreenBase<>::ShowPopupOverlay(ScreenBase<>* popupOverlay, Callback onShowComplete, Callback onPopupOverlayEnd) {
    if (ScreenFacade* facade = ScreenFacade::Instance())
        facade->ShowPopupOverlay(popupOverlay, std::move(onShowComplete), std::move(onPopupOverlayEnd));
}

// --- The back button ---

void ScreenBase<>::SetBackButtonGate(std::function<bool()> allowsBack) {
    BackButtonGate() = std::move(allowsBack);
}

// The screen itself is asked first, then its showing layers in list order, until one sets
// `isHandled`. A press refused by the gate leaves `isHandled` as it came, so the caller sees it as
// not handled by this screen.
void ScreenBase<>::NotifyDeviceBackButtonPressed(bool& isHandled) {
    // While a lesson holds the key, a press is dropped, not kept for later.
    if (BackButtonGate() && !BackButtonGate()()) return;
    if (isHandled) return;
    OnDeviceBackButtonPressed(isHandled);
    auto layers = _layers;
    for (const auto& ref : layers) {
        if (isHandled) break;
        if (ScreenBase<>* layer = ref.Get(); layer && layer->_pIsShowing()) layer->OnDeviceBackButtonPressed(isHandled);
    }
}

// --- Utilities ---

std::string ScreenBase<>::Localise(const std::string& key) const {
    std::string text = LocalisationFacade::Instance().GetString(key);
    // An empty translation counts as a missing one, so the key itself appears on screen.
    return text.empty() ? key : text;
}

// The colours form a ring of n equal segments, each blending into the next and the last back into
// the first. With four colours a segment is 0.25: progress 0.3 falls in segment 1, 0.05 into it,
// and gives 20 % of the way from `colours[1]` to `colours[2]`. Negative progress gives the first
// colour, and progress at or past the last bound gives white.
Color ScreenBase<>::GetColourFromArray(const std::vector<Color>& colours, float progress) {
    if (colours.size() < 2) {
        Log::Info("ScreenBase: Must have at least 2 colours in order to use 'getColourFromArray'!");
        return Color::White();
    }
    const size_t n = colours.size();
    const float segment = 1.0f / static_cast<float>(n);
    float bound = 0;
    for (size_t i = 0; i < n; ++i) {
        bound += segment;
        if (progress < bound) {
            float t = std::clamp(std::fmod(progress, segment) / segment, 0.0f, 1.0f);
            return Color::Lerp(colours[i], colours[(i + 1) % n], t);
        }
    }
    return Color::White();
}

std::string ScreenBase<>::formatCamelCaseForDebug(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (i == 0) {
            out += static_cast<char>(std::toupper(c));
            continue;
        }
        // Any character that upper-casing leaves unchanged gets a space before it, digits
        // included: "screenBase2" becomes "Screen Base 2" and "popupHUD" becomes "Popup H U D".
        if (c == std::toupper(c)) out += ' ';
        out += static_cast<char>(c);
    }
    return out;
}
