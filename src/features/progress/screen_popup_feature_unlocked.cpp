/*
 * Configure chooses the picture and the text, and the showing then runs on one clip. The clip's
 * event at 1.8 s calls MoveFeatureToPosition, which sends the picture to the button that
 * TargetButton names, and OnUpdate ends the flow once the clip has stopped. _feature links these
 * steps, so Configure has to run before the popup is shown. The widget pointers are tested before
 * use, and a missing one only drops its own part of the show.
 */
#include "features/progress/screen_popup_feature_unlocked.h"

#include "content/config/game_data.h"
#include "flow/router/screen_helper.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

namespace {

// An id with no config entry gives an empty name, and the description then ends with the line
// break after its first line.
std::string PowerUpName(const char* id) {
    const PowerUp* powerUp = GameData::GetPowerUp(id);
    return powerUp ? Text(powerUp->_nameLocNode) : std::string();
}

bool IsPowerUp(eFeature feature) {
    return feature == eFeature::POWERUP_FREEZE || feature == eFeature::POWERUP_HAMMER ||
           feature == eFeature::POWERUP_WAND;
}

}  // namespace

void ScreenPopupFeatureUnlocked::Configure(eFeature feature) {
    _feature = feature;
    // Every picture is switched, not just the chosen one, so configuring the popup again hides the
    // picture from before.
    for (auto& [each, picture] : _pictures) picture->SetActive(each == feature);
    std::string description;
    switch (feature) {
        case eFeature::DAILY_SPIN: description = Text("Feature.DailySpin"); break;
        case eFeature::DAILY_QUESTS: description = Text("Feature.DailyQuests"); break;
        case eFeature::POWERUP_FREEZE: description = Text("Feature.PowerUp") + "\n" + PowerUpName("FREEZE"); break;
        case eFeature::POWERUP_HAMMER: description = Text("Feature.PowerUp") + "\n" + PowerUpName("HAMMER"); break;
        case eFeature::POWERUP_WAND: description = Text("Feature.PowerUp") + "\n" + PowerUpName("WAND"); break;
        case eFeature::TAMSIS_BONUS: description = Text("Feature.TamsisBonus"); break;
        case eFeature::UNDO: description = Text("Feature.Undo"); break;
        case eFeature::GIFTBOX: description = Text("Feature.GiftBox"); break;
        case eFeature::DUEL_LEADERBOARDS: description = Text("Feature.DuelTournaments"); break;
        // Other features leave the description empty, and the label is still written below, which
        // clears the text of an earlier feature.
        default: break;
    }
    if (_txtDescription) _txtDescription->SetText(description);
}

std::string ScreenPopupFeatureUnlocked::DescriptionText() const {
    return _txtDescription ? _txtDescription->Text() : std::string();
}

void ScreenPopupFeatureUnlocked::OnShowScreen() {
    ScreenBaseProject<ScreenPopupFeatureUnlocked>::OnShowScreen();
    if (_anim) {
        // The clip has to start during the showing itself, because OnUpdate takes a clip that
        // isn't playing as the end of the popup.
        _anim->Stop(true);
        _anim->Play(kClip);
    }
    if (_rectTransFeature) _rectTransFeature->SetAnchoredPosition({0, 0});
    PlaySFX("GUI_FULLSCREEN_POPUP_APPEAR");
    // The delayed call can outlive the popup, so it holds a Ref and asks for the pointer when it
    // fires. The showing test keeps the sound from playing over whatever follows a popup closed
    // within 1.5 s.
    Ref<ScreenPopupFeatureUnlocked> self(this);
    Tweens::DelayedCall(1.5, [self] {
        if (ScreenPopupFeatureUnlocked* popup = self.Get(); popup && popup->_pIsShowing())
            popup->PlaySFX("GUI_UNLOCK_FEATURE");
    });
}

void ScreenPopupFeatureUnlocked::OnUpdate() {
    ScreenBaseProject<ScreenPopupFeatureUnlocked>::OnUpdate();
    // The popup closes itself once its animation has played.
    if (_pIsShowing() && !_pIsPopupExiting() && (!_anim || !_anim->IsPlaying())) EndFlow();
}

// Power-ups are answered before the screens are looked at, so they have a target wherever the
// popup shows. The rest need home or the map, with home winning if both show. UNDO, for one, has
// no button and gives an empty id.
std::string ScreenPopupFeatureUnlocked::TargetButton(eFeature feature) {
    if (IsPowerUp(feature)) return "NAVIGATION_COLLECTIONS";
    const bool home = ScreenHelper::IsScreenShowing("ScreenHome");
    const bool map = !home && ScreenHelper::IsScreenShowing("ScreenMap");
    if (!home && !map) return {};
    switch (feature) {
        case eFeature::DAILY_SPIN: return home ? "SIDE_DAILYSPIN_HOME" : "SIDE_DAILYSPIN_MAP";
        case eFeature::DAILY_QUESTS: return home ? "SIDE_DAILYQUESTS_HOME" : "SIDE_DAILYQUESTS_MAP";
        case eFeature::GIFTBOX: return home ? "SIDE_GIFTBOX_HOME" : "SIDE_GIFTBOX_MAP";
        default: return {};
    }
}

// Both sounds play even when there is no button to fly to; the picture then stays in place while
// the clip shrinks it. With a button, the flight runs from 1.8 s to 2.3 s of the clip, when the
// picture's scale has come down to 0.35.
void ScreenPopupFeatureUnlocked::MoveFeatureToPosition() {
    const std::string target = TargetButton(_feature);
    PlaySFX("GUI_NEW_SYMBOL_MOVE");
    Ref<ScreenPopupFeatureUnlocked> self(this);
    Tweens::DelayedCall(0.5, [self] {
        if (ScreenPopupFeatureUnlocked* popup = self.Get()) popup->PlaySFX("GUI_NEW_SYMBOL_BUTTON_PULSE");
    });
    ProjectButton* button = target.empty() ? nullptr : ProjectButton::GetButtonById(target);
    if (!button || !_rectTransFeature) return;
    // The button's place in the feature's own parent space, reached along a curve: across and up at different paces.
    RectTransform* rect = _rectTransFeature;
    SceneObject* parent = rect->Object().Parent();
    const Vector3 local = parent ? parent->InverseTransformPoint(button->Object().Position()) : Vector3(0);
    const bool powerUp = IsPowerUp(_feature);
    // Each tween writes its own axis and reads the other back, so the two can run together.
    // Halfway, at 0.25 s, OutCubic has covered 87.5% of its way and InCubic 12.5%: a power-up
    // moves mostly sideways first and then vertically, and other features do the reverse.
    Tweens::To([rect] { return rect->AnchoredPosition().x; },
               [rect](float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); }, local.x, 0.5)
        .SetEase(powerUp ? Ease::OutCubic : Ease::InCubic)
        .SetTarget(rect->Object());
    Tweens::To([rect] { return rect->AnchoredPosition().y; },
               [rect](float y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); }, local.y, 0.5)
        .SetEase(powerUp ? Ease::InCubic : Ease::OutCubic)
        .SetTarget(rect->Object())
        .OnComplete([target] { ProjectButton::PunchScale(target, 0.3f, 0.25f); });
}
