/*
 * Builds and drives a button that shows the player's place on one board. Two clocks run it:
 * UpdateTime, repeated each second, compares the board's end with the current time and sets the
 * ended flag, while OnUpdate alternates between waiting out the refresh timer and polling the
 * reader for the fetch it began. The board id links them: Initialise sets it, UpdateTime clears it
 * long after the end, and with an empty id OnUpdate hides the body and does nothing else. OnEnable
 * returns the widgets to their waiting state, from which a fetched rank or the end of the board
 * releases them.
 */
#include "social/leaderboards/leaderboard_player_rank_badge.h"

#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/profile/controller_player_profile.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/time/internet_time.h"
#include "social/leaderboards/leaderboard_readers.h"
#include "social/leaderboards/screen_popup_online_leaderboard.h"
#include "social/sign_in/us_authentication_controller.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/parts.h"

// The component sits on the outer node and hides only the body below it, so its updates go on
// while the badge is invisible and can show it again. The time label hangs on the outer node too,
// so hiding the body leaves it alone; UpdateTime blanks its text instead.
LeaderboardPlayerRankBadge& LeaderboardPlayerRankBadge::Build(const theme::Node& parent, std::string_view name) {
    auto node = parent.Child(name);
    node.Size(300, 300);
    auto& badge = node.Object().AddComponent<LeaderboardPlayerRankBadge>();
    badge._leaderboardPlayerReader = &node.Object().AddComponent<LeaderboardPlayerReader>();
    auto body = node.Child("Body");
    body.Fill();
    badge._sceneObjectVisibility = &body.Object();
    auto disc = body.Child("Disc");
    disc.Pin({0.5f, 0.5f}, {0, -20}).Size(220, 220);
    theme::Slab(disc, theme::kTeal, {.radius = 110, .lip = 14});
    // A clear picture over the disc takes the taps for the button. The pictures and labels laid on
    // top turn their raycast target off so that they don't catch taps meant for it.
    auto& hit = disc.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    badge._btn = &disc.Object().AddComponent<ProjectButton>();
    badge._btn->SetTargetGraphic(&hit);
    badge._btn->_id = "LEADERBOARD_BADGE";
    badge._btn->_OnClick.Subscribe(badge, [&badge] { badge.OnBtnViewLeaderboard(); });
    auto crown = body.Child("Crown");
    crown.Pin({0.5f, 1}, {0, -40}).Size(130, 110);
    badge._imgCrown = &crown.Object().AddComponent<Picture>("noto/crown");
    badge._imgCrown->SetPreserveAspect(true);
    badge._imgCrown->SetRaycastTarget(false);
    auto rank = disc.Child("Rank");
    rank.Fill(10, 30, 10, 20);
    badge._txtRank = &rank.Object().AddComponent<Label>("", theme::Title(96));
    badge._txtRank->SetRaycastTarget(false);
    auto arrows = [&](std::string_view which, std::string_view glyph, Vector2 offset) {
        auto arrow = body.Child(which);
        arrow.Pin({1, 0.5f}, offset).Size(70, 70);
        auto& picture = arrow.Object().AddComponent<Picture>(std::string(glyph));
        picture.SetColor(which == "Up" ? theme::kLeaf.face : theme::kCoral.face);
        picture.SetRaycastTarget(false);
        return &arrow.Object();
    };
    badge._sceneObjectArrowUp = arrows("Up", "mingcute/up-fill", {-30, 20});
    badge._sceneObjectArrowDown = arrows("Down", "mingcute/down-fill", {-30, -50});
    auto spinner = disc.Child("Spinner");
    spinner.Size(110, 110);
    spinner.Object().AddComponent<Picture>("noto/hourglass-not-done").SetRaycastTarget(false);
    badge._sceneObjectSpinner = &spinner.Object();
    auto claim = body.Child("Claim");
    claim.Pin({1, 1}, {-40, -60}).Size(90, 90);
    claim.Object().AddComponent<Picture>("noto/wrapped-gift").SetRaycastTarget(false);
    badge._sceneObjectClaim = &claim.Object();
    auto time = node.Child("Time");
    time.Pin({0.5f, 0}, {0, 20}).Size(300, 70);
    badge._txtTime = &time.Object().AddComponent<Label>("", theme::Title(52));
    badge._txtTime->SetRaycastTarget(false);
    return badge;
}

void LeaderboardPlayerRankBadge::OnCreate() {
    if (_txtTime) InvokeRepeating(&LeaderboardPlayerRankBadge::UpdateTime, 0, 1);
}

// Points the badge at a board. The zero timer lets the next OnUpdate begin a fetch without
// waiting, and both arrows go out because they told of the former board. The crown keeps its
// present picture when the board has no record or names no badge picture.
void LeaderboardPlayerRankBadge::Initialise(const std::string& leaderboardID) {
    _leaderboardID = leaderboardID;
    _readingLeaderboard = false;
    _timer = 0;
    if (_sceneObjectArrowUp) _sceneObjectArrowUp->SetActive(false);
    if (_sceneObjectArrowDown) _sceneObjectArrowDown->SetActive(false);
    if (!_imgCrown || leaderboardID.empty()) return;
    const LeaderboardData* data = GameData::_pLeaderboardData();
    if (const Leaderboard* board = data ? data->GetLeaderboard(leaderboardID) : nullptr)
        if (!board->_sprBadge.empty()) _imgCrown->SetPicture(board->_sprBadge);
}

void LeaderboardPlayerRankBadge::OnEnable() {
    if (_sceneObjectVisibility) _sceneObjectVisibility->SetActive(false);
    _ended = false;
    // This must come before the spinner and the button are set, since it decides whether the board
    // has ended. A running board starts with the spinner on and the button off until a rank
    // arrives; an ended one can be opened at once.
    UpdateTime();
    if (_sceneObjectSpinner) _sceneObjectSpinner->SetActive(!_ended);
    if (_txtRank) _txtRank->SetText("");
    if (_btn) _btn->_pInteractable(_ended);
}

// Besides the text, this settles the claim icon and the ended flag, which OnUpdate reads to stop
// fetching.
void LeaderboardPlayerRankBadge::UpdateTime() {
    if (_leaderboardID.empty() || !_txtTime) return;
    if (!ControllerPlayerProfile::LeaderboardIDExists(_leaderboardID)) {
        _txtTime->SetText("");
        return;
    }
    const TimeSpan remaining =
        ControllerPlayerProfile::LeaderboardGetEndTime(_leaderboardID) - InternetTime::_pFallbackNowUtc();
    if (remaining.Ticks() <= 0) {
        _txtTime->SetText(ProjectLocalisationFacade::GetLocalisedText("General.Ended"));
        if (_sceneObjectClaim) _sceneObjectClaim->SetActive(true);
        if (_txtRank) _txtRank->SetText("");
        _ended = true;
        // Counts whole days since the end: at 6 days and 23 hours the board is still kept, at 7
        // days it is reset in the profile. Clearing the id then makes OnUpdate hide the body.
        if ((-remaining).Days() > 6) {
            ControllerPlayerProfile::LeaderboardReset(_leaderboardID);
            _leaderboardID.clear();
        }
        return;
    }
    _txtTime->SetText(GlobalDefines::TimeSpanToFormattedTimeString(remaining));
    if (_sceneObjectClaim) _sceneObjectClaim->SetActive(false);
}

// Enables the button without waiting for a rank. OnEnable sets it anew, so call this after the
// badge is enabled.
void LeaderboardPlayerRankBadge::ForceButtonActive() {
    if (_btn) _btn->_pInteractable(true);
}

void LeaderboardPlayerRankBadge::OnBtnViewLeaderboard() {
    if (!ControllerPlayerProfile::LeaderboardIDExists(_leaderboardID)) return;
    ScreenPopupOnlineLeaderboard* popup = ScreenPopupOnlineLeaderboard::_pInstance();
    if (!popup) return;
    popup->Configure(_leaderboardID, false, false, false);
    ScreenFacade::Instance()->ShowPopupOverlay(popup);
}

void LeaderboardPlayerRankBadge::OnUpdate() {
    if (_leaderboardID.empty()) {
        if (_sceneObjectVisibility) _sceneObjectVisibility->SetActive(false);
        return;
    }
    if (_sceneObjectVisibility)
        _sceneObjectVisibility->SetActive(ControllerPlayerProfile::LeaderboardIDExists(_leaderboardID));
    LeaderboardPlayerReader* reader = _leaderboardPlayerReader;
    if (!reader) return;
    // While a fetch is open only its state is checked, and the return below keeps the timer still.
    // The pause of _refreshTime therefore counts from the answer, not from the request.
    if (_readingLeaderboard) {
        const eLeaderboardState state = reader->_pState();
        if (state == eLeaderboardState::ERROR) {
            _readingLeaderboard = false;
        } else if (state == eLeaderboardState::SUCCESS) {
            _readingLeaderboard = false;
            const int rank = reader->_pPlayerRank();
            const int last = reader->_pPlayerLastRank();
            // A successful read can still bring no row of the player, given as -1. The spinner,
            // text and arrows then stay as they are until a later fetch.
            if (rank != -1) {
                if (_sceneObjectSpinner) _sceneObjectSpinner->SetActive(false);
                if (_btn) _btn->_pInteractable(true);
                if (_txtRank) _txtRank->SetText(std::to_string(rank));
                if (_sceneObjectArrowUp) {
                    // A first known place counts as a rise. An unchanged rank touches neither
                    // arrow, so the last movement stays visible: going from 5 to 3 lights the up
                    // arrow, and the next read, 3 after 3, leaves it lit.
                    if (last == -1 || rank < last)
                        _sceneObjectArrowUp->SetActive(true);
                    else if (rank > last)
                        _sceneObjectArrowUp->SetActive(false);
                }
                if (_sceneObjectArrowDown) {
                    if (last != -1 && rank > last)
                        _sceneObjectArrowDown->SetActive(true);
                    else if (rank != last)
                        _sceneObjectArrowDown->SetActive(false);
                }
            }
        }
        return;
    }
    _timer -= Time::Delta();
    if (_timer > 0) return;
    if (_ended) {
        if (_txtRank) _txtRank->SetText("");
    } else if (ControllerPlayerProfile::LeaderboardIDExists(_leaderboardID) &&
               UsAuthenticationController::_pActiveAndValid()) {
        // Sets the reader idle first. Its state turns to READING only once the fetch stops
        // waiting, so the SUCCESS of the previous read would otherwise be taken for this one's
        // answer.
        reader->Initialise();
        reader->GetData(_leaderboardID, UsAuthenticationController::_pPlayerID());
        _readingLeaderboard = true;
    }
    // Set again even when nothing was fetched, so an ended board or a signed-out player is looked
    // at once per interval, not every frame.
    _timer = _refreshTime;
}
