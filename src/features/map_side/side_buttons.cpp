/*
 * Builds the map's side column, keeps it current while it is enabled and opens the screen behind
 * each press. Build makes the four buttons, wires their presses and adds the two clips. Enabling
 * picks the season and applies the permissions, and disabling drops both the season and the
 * permissions subscription. In between, each update polls the profile, the quests and the season
 * for countdowns and pips. The season pointer kept here serves the display only; a press on the
 * event button reads the active season anew.
 */
#include "features/map_side/side_buttons.h"

#include "content/config/content_text.h"
#include "content/config/event_season.h"
#include "content/config/game_data.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "features/events_screen/screen_event_season_home.h"
#include "features/gift_box/screen_popup_gift_box.h"
#include "features/map_side/map_side_button.h"
#include "features/quests/controller_daily_quests.h"
#include "features/quests/screen_popup_daily_quests.h"
#include "features/seasons/screen_popup_new_event_season.h"
#include "features/spin/screen_daily_spin.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/menu_layer_parts.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/parts.h"

#include <algorithm>

namespace {

// Leaves the object alone when it is already in the wanted state, so callers may repeat the call
// freely. A null button is ignored.
void SetShown(MapSideButton* button, bool shown) {
    if (button && button->Object().IsActiveSelf() != shown) button->Object().SetActive(shown);
}

bool Showing(const ScreenBase<>* popup) {
    return popup && popup->_pIsShowing();
}

}  // namespace

void SideButtons::OnEnable() {
    // The season's button is given only a season whose home and side picture exist.
    const EventSeason* season = GameData::GetActiveEventSeason();
    if (season && (season->_pMapScreenSideButtonSprite().empty() ||
                   !ScreenEventSeasonHome::HasContentForSeason(season->_pSeason())))
        season = nullptr;
    // Null is passed on as well, because that is what hides the event button: the layout leaves it
    // active.
    SetEventSeason(season);
    ControllerPermissions::_OnPermissionsChanged().Subscribe(*this, [this] { UpdateFeatureButtons(); });
    // The subscription brings only later changes, so the permissions as they stand now are applied
    // here.
    UpdateFeatureButtons();
}

// Undoes what enabling set up. The season is looked up again at the next enabling, so no season
// pointer is kept while the column is off.
void SideButtons::OnDisable() {
    SetEventSeason(nullptr);
    ControllerPermissions::_OnPermissionsChanged().UnsubscribeAll(*this);
}

void SideButtons::UpdateFeatureButtons() {
    SetShown(_btnDailyQuests, ControllerPermissions::CheckPermission(eFeature::DAILY_QUESTS));
    SetShown(_btnDailySpin, ControllerPermissions::CheckPermission(eFeature::DAILY_SPIN));
    SetShown(_btnGiftBox, ControllerPermissions::CheckPermission(eFeature::GIFTBOX));
}

// Null means no season and hides the button. The season is stored before the button is checked,
// and its picture and title are set before the button is shown, so it does not appear with the old
// ones.
void SideButtons::SetEventSeason(const EventSeason* season) {
    _activeEventSeason = season;
    if (!_btnEvent) return;
    if (season) {
        if (Picture* icon = _btnEvent->_pImgIcon()) icon->SetPicture(season->_pMapScreenSideButtonSprite());
        std::string title = ProjectLocalisationFacade::GetLocalisedText("ScreenMap.SideButton.Event");
        // 12 is the length of "{EVENT_NAME}", braces included, and must change with it. A
        // translation without the placeholder is used as it stands.
        if (size_t at = title.find("{EVENT_NAME}"); at != std::string::npos)
            title.replace(at, 12, ContentText::EventSeasonName(EnumInt(season->_pSeason())));
        _btnEvent->SetTitle(title);
    }
    SetShown(_btnEvent, season != nullptr);
}

void SideButtons::OnUpdate() {
    if (_activeEventSeason) {
        // An ended season is dropped here, which also hides the button. With the pointer cleared
        // this branch rests until the column is enabled again and a season is picked anew.
        if (_activeEventSeason->_pIsEnded())
            SetEventSeason(nullptr);
        else if (_btnEvent)
            _btnEvent->SetEndsIn(_activeEventSeason->_pEndsIn());
    }
    if (_btnGiftBox) {
        const bool ready = ControllerPlayerProfile::_pIsGiftBoxReady();
        // The title and the time plate take turns. Ready passes a zero span, which hides the
        // plate, and shows the title; waiting shows the time and hides the title.
        _btnGiftBox->SetEndsIn(ready ? TimeSpan() : ControllerPlayerProfile::_pTimeUntilGiftBoxReady());
        _btnGiftBox->SetTitleVisible(ready);
        // The pip and the nudge go together: both show while a gift is ready, and both stop as
        // soon as the gift box popup is open.
        const bool pip = ready && !Showing(ScreenPopupGiftBox::_pInstance());
        _btnGiftBox->_pNotificationCount(pip ? 1 : 0);
        if (ClipPlayer* prompt = _animGiftBoxPrompt) {
            // The prompt clip loops, so it is started only when it is not already playing;
            // starting it at every update would keep it at its beginning.
            if (pip && !prompt->IsPlaying()) {
                prompt->Play("Prompt");
            } else if (!pip && prompt->IsPlaying()) {
                prompt->Stop(true);
                // Stopping could leave the face partway through its pulse, at 1.12 for example.
                // Sampling time 0 puts it back to the curve's first key, scale 1.
                prompt->Sample("Prompt", 0);
            }
        }
    }
    if (_btnDailySpin) _btnDailySpin->_pNotificationCount(ControllerPlayerProfile::_pIsDailySpinReady() ? 1 : 0);
    if (_btnDailyQuests) _btnDailyQuests->_pNotificationCount(ControllerDailyQuests::_pNumClaimableQuests());
}

ProjectButton* SideButtons::EventSeasonButton() const {
    return _btnEvent;
}

// The smallest world rectangle around everything the player can see of the column, or nothing when
// no button shows. Two graphics spanning 0 to 200 and 150 to 300 on one axis give 0 to 300.
std::optional<Rect> SideButtons::ShownBounds() const {
    std::optional<Rect> bounds;
    for (const MapSideButton* button : {_btnEvent, _btnDailyQuests, _btnDailySpin, _btnGiftBox}) {
        if (!button || !button->Object().IsActiveInHierarchy()) continue;
        for (const Graphic* graphic : button->Object().GetComponentsInChildren<Graphic>()) {
            const auto* rect = graphic->GetComponent<RectTransform>();
            // The alpha test leaves out each button's clear press area, which would otherwise
            // widen the bounds beyond what is drawn.
            if (!rect || !graphic->Object().IsActiveInHierarchy() || graphic->GetColor().a <= 0) continue;
            const Rect at = rect->WorldBounds();
            bounds = bounds ? Rect::FromMinMax(
                                  {std::min(bounds->x, at.x), std::min(bounds->y, at.y)},
                                  {std::max(bounds->Max().x, at.Max().x), std::max(bounds->Max().y, at.Max().y)})
                            : at;
        }
    }
    return bounds;
}

void SideButtons::JiggleEventButton() {
    if (!_eventButtonAnim) return;
    // A call during a running jiggle ends that one first, so the new one plays from its start.
    _eventButtonAnim->Stop(true);
    _eventButtonAnim->Play("Jiggle");
}

// --- Presses ---

void SideButtons::OnBtnEvent() {
    // The season and its content are checked again at the press, since the active season may have
    // changed after the column was enabled.
    const EventSeason* season = GameData::GetActiveEventSeason();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!season || !facade || !ScreenEventSeasonHome::HasContentForSeason(season->_pSeason())) return;
    // A season the player has not been told of yet is announced first.
    ScreenPopupNewEventSeason* announcement = ScreenPopupNewEventSeason::_pInstance();
    if (announcement && !season->GetPlayerSaveData()._pHasNewEventSeasonPopupShown() &&
        ScreenPopupNewEventSeason::HasContentForSeason(season->_pSeason())) {
        announcement->_pEventSeasonToLoadOnShowScreen(season->_pSeason());
        facade->ShowPopupOverlay(announcement);
        // The announcement takes the whole press; the season's home is not opened behind it.
        return;
    }
    ScreenEventSeasonHome* home = ScreenEventSeasonHome::_pInstance();
    ScreenPopupTransition* cover = ScreenPopupTransition::_pInstance();
    if (!home || !cover) return;
    // The home must be told its season before the cover goes up, because the callback below shows
    // the home without naming one.
    home->_pEventSeasonToLoadOnShowScreen(season->_pSeason());
    cover->Configure(
        std::nullopt,
        [] {
            // The facade and the home are fetched when the callback runs, so it captures nothing
            // that could be gone by then.
            if (ScreenFacade* screens = ScreenFacade::Instance())
                screens->ShowScreen(ScreenEventSeasonHome::_pInstance(), false, true);
        },
        true);
    facade->ShowPopupOverlay(cover);
}

void SideButtons::OnBtnDailyQuests() {
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(ScreenPopupDailyQuests::_pInstance());
}

void SideButtons::OnBtnDailySpin() {
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowScreen(ScreenDailySpin::_pInstance(), false, true);
}

void SideButtons::OnBtnGiftBox() {
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(ScreenPopupGiftBox::_pInstance());
}

// --- Layout ---

namespace {

// Makes one button as a 200 by 266 node: a square face at the top and a 66 high strip for the
// title beneath. The caller connects the press and any clip.
MapSideButton& SideButton(const theme::Node& column, std::string_view name, const std::string& id,
                          const std::string& icon, const std::string& title) {
    constexpr float kSize = 200;
    theme::Node node = column.Child(name);
    node.Size(kSize, kSize + 66);
    theme::Node face = node.Child("Face").Pin({0.5f, 1}, {0, 0}).Size(kSize, kSize);
    theme::Slab(face, theme::kCream, {.radius = kSize * 0.28f, .lip = kSize * 0.08f, .shadow = true});
    // A clear picture over the whole node takes the presses, so the title strip counts as part of
    // the button. The icon and title give up their own raycasts to it.
    auto& hit = node.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    auto& button = node.Object().AddComponent<MapSideButton>();
    button.SetTargetGraphic(&hit);
    button._id = id;
    theme::Node glyph = face.Child("Icon").Size(kSize * 0.78f, kSize * 0.78f);
    button._imgIcon = &glyph.Object().AddComponent<Picture>(icon);
    button._imgIcon->SetPreserveAspect(true);
    button._imgIcon->SetRaycastTarget(false);
    button._txtTitle = &node.Label("Title", title, theme::Title(theme::kSmallestText), {kSize + 90, 66});
    // Measured from the node's centre: -(266 / 2) + 33 = -100, the middle of the bottom strip,
    // just under the face.
    button._txtTitle->Object().GetComponent<RectTransform>()->SetAnchoredPosition({0, -(kSize + 66) / 2 + 33});
    button._txtTitle->SetRaycastTarget(false);
    theme::Node ends = face.Child("EndsIn").Pin({0.5f, 0}, {0, -10}).Size(kSize + 40, 70);
    theme::Slab(ends, theme::kInkTone, {.radius = 35, .lip = 0, .gloss = false, .shadow = false});
    button._txtEndsIn = &ends.Label("Text", "", theme::Title(theme::kSmallestText), {kSize + 30, 64});
    button._goEndsIn = &ends.Object();
    // Hidden until SetEndsIn is given a time that is not empty.
    ends.Object().SetActive(false);
    // The pip sits on the corner, clear of the icon, so that a thin icon (the spin's wheel) still reads.
    AddPip(button, {1, 1}, {36, 18});
    return button;
}

}  // namespace

SideButtons& SideButtons::Build(SceneObject& parent) {
    theme::Node root(parent);
    // Down the left edge, below the player's strip and the back button.
    theme::Node column = root.Child("SideButtons").Pin({0, 1}, {40, -460}).Size(260, 1200);
    theme::Node buttons = column.Column("Buttons", {.spacing = 24});
    // The component sits on the column and not on the parent, so switching the column off disables
    // it along with its buttons.
    auto& side = column.Object().AddComponent<SideButtons>();
    // The event button starts without a title; SetEventSeason writes it from the season's name.
    side._btnEvent = &SideButton(buttons, "Event", "SIDE_EVENT_MAP", "noto/party-popper", "");
    side._btnDailyQuests =
        &SideButton(buttons, "DailyQuests", "SIDE_DAILYQUESTS_MAP", "noto/scroll", Text("DailyQuests"));
    side._btnDailySpin =
        &SideButton(buttons, "DailySpin", "SIDE_DAILYSPIN_MAP", "noto/ferris-wheel", Text("DailySpin"));
    side._btnGiftBox = &SideButton(buttons, "GiftBox", "SIDE_GIFTBOX_MAP", "noto/wrapped-gift", Text("GiftBox.Title"));
    side._btnEvent->_OnClick.Subscribe(side, [&side] { side.OnBtnEvent(); });
    side._btnDailyQuests->_OnClick.Subscribe(side, [&side] { side.OnBtnDailyQuests(); });
    side._btnDailySpin->_OnClick.Subscribe(side, [&side] { side.OnBtnDailySpin(); });
    side._btnGiftBox->_OnClick.Subscribe(side, [&side] { side.OnBtnGiftBox(); });

    Clip jiggle{.name = "Jiggle", .length = 0.6f};
    // The swing dies away from 12 to 2 and ends at 0, so the button comes to rest upright. The
    // empty path turns the button's own object, title included.
    jiggle.tracks.push_back({"", ClipProperty::RotationZ,
                             Curve({{0, 0}, {0.1f, 12}, {0.2f, -10}, {0.3f, 8}, {0.4f, -5}, {0.5f, 2}, {0.6f, 0}})});
    side._eventButtonAnim = &side._btnEvent->Object().AddComponent<ClipPlayer>();
    side._eventButtonAnim->AddClip(jiggle);
    Clip prompt{.name = "Prompt", .length = 1.6f, .loop = true};
    // One pulse in the first 0.6 seconds, then a second of rest before the loop repeats. The track
    // names the face, so the title keeps its size.
    prompt.tracks.push_back(
        {"Face", ClipProperty::Scale, Curve({{0, 1}, {0.2f, 1.12f}, {0.4f, 0.97f}, {0.6f, 1}, {1.6f, 1}})});
    side._animGiftBoxPrompt = &side._btnGiftBox->Object().AddComponent<ClipPlayer>();
    side._animGiftBoxPrompt->AddClip(prompt);
    return side;
}
