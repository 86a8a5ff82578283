// Pieces of the screen that must stand clear of one another, at portrait and landscape shapes of window: the quests'
// "all quests" toast rests below the player's strip and above the popup's title, the two-player results' way out stands
// off the divider and their Replays off their panels' edges, the equipped emojis' and phrases' buttons stand clear of
// the items, the screens' titles stand clear of the back button, the story button zoomed by the first lesson stays
// inside the window, the freeze lesson's Tamsi stands above the star bar, the home tour's bubble and Quibby stand clear
// of the logo, the buttons and the home's own Quibby, the daily quests' panel ends below its last card, the mail's
// panel ends below its rows and scrolls those that do not fit, a phrase card's marks stand clear of its bubble, a
// phrase's bubble, tail and style's icon stand inside its card, slot or popup's tray, the equipped tray leaves the
// items two rows, the results' players stand just below their title and their rows just above their buttons at every
// kind of round's end, and the panel fits the window again when it is resized, every phrase fits each bubble that shows
// it at a size that can be read and clear of its style's icon, the item pages of the shop and the collections spread
// across a wide window, the daily spin's wheel, title and buttons stand clear of the bars, the events' and the online
// hub's tiles stand above the navigation bar, the cutscene's balloon stands over Quibby's head, the friends lobby's
// seats stand clear of its Start button, every item that can be a reward reads whole on its card, its picture clear
// below its rarity's tag, the rewards' and the ended season's panels end below what they show, the chapter's info bars
// read their counts, the chapter select's circling symbols pass clear of its title and buttons, the words on a popup's
// plates and buttons stand off their edges, and every open level of the map and its find-Quibby button can be tapped
// clear of the chapter's strip, the results' "New best!" tag stands clear of the score's words, the rewards', the level
// popups' and the map's lesson bubbles point their tails at who speaks them, the level popups' clear of the popup and
// the navigation bar, and the map's lesson leaves the first level's number in view, the online game-info's lesson
// stands inside the window and in a landscape game beside the popup, the event results leave no empty band under their
// title, the duel wins' marker, coin, tick and numbers stand clear of one another, and the open chat panel stands clear
// of the player's own panel and ends just below its rows, the online chaos banner stands clear of the symbols of cards
// side by side, and the deck-complete popup's name stands between its tin and the line under it.
// The two-player results' parts keep their room, and a landscape game draws their halves whole.
// Each count on the daily spin's wheel has room from its picture, the hub and its slice's edges.
// The message box's words stand between even bands under its heading and over its buttons.
// The quests' toast and the new mail's notice stand clear of the back button too.
// Each season's props stand whole inside the window, clear of its home's buttons and counters.
// The gift box ends just below what it shows, ready or waiting.
// The popups end as far below their last piece, button or progress, in each state that changes what is last.
// Each day of the login bonus stands its name, prize, count and tick clear of one another.
// The login bonus's ring for today keeps room from the other days, as it breathes too.
// Each daily quest's words keep room from its coins.
// The quests' toast takes a quest's words on two lines at their full size, clear of its coins and its bar.
// The item purchase ends as far below Buy with a phrase, which has no name beneath its bubble.
// Each daily deal's picture, of every kind of item and power-up, stands clear below its discount tag and above its
// name.
// The background's flowers stand clear of the buttons at a screen's foot, and of every tile and button of a screen
// they show under, the shop's and the collections' grids of items among them.
// The rewards' "You receive" stands as far below the title as Collect below the cards, and the logo's letters are
// joined by its outline with no hole in it.
// The chapter select's Go stands off the navigation bar.
// What the players say stands clear of their names, and the player's own words clear of the open chat panel; the
// player's emoji stands clear of the cards too, and whatever either player says stands beside them, clear of both
// cards, the open chat panel and the blizzard's prompt, its tail towards them.
// The first level's marker stands whole above the navigation bar at the map's foot, a medal's reward stands between
// its title and "You receive", and a phrase's or chat style's lock stands clear of its price in the shop.
// The house ad's Quibby stands clear of its cards' rims and of its headline.
// The blizzard's ice covers the frozen card; its prompt and the online chaos banner stand at an upright window's foot,
// clear of both cards, a phone's too, with their words wrapped where it is narrow, the banner reads whole for every
// ability and name, and the prompt waits while the banner stands where it stands.
// In a landscape game the blizzard's prompt stands just above the frozen card, clear of its rim and its ice.
// The reminders' question stands just above its buttons.
// A boss's ability, its icon and words, stands in the middle of its level popup's plate.
// A deck's words on an item popup's stage stand between its tin and the stage's foot.
// The locked item's "or"s stand apart from the ways to unlock above and below them.
// An online board being joined stands its trophy, words, row and button with no empty band between them, and the
// ended season's row shows the player's face beside their name.
// The unlocked feature's disc stands between its ribbon and its line at every showing.
// The new chapter's ribbon, its line and its buttons stand apart.
// The friends list's panel ends above the navigation bar, each page's tray between its parts, and so do the other
// tall popups' panels, with their buttons inside them; the friends list's lesson leaves the buttons it points at in
// view.
// A player's pill that shows no count ends just past its banner, and the gallery's rounds against Felix count his.
// The lost connection's buttons stand apart, just below its message and just above its foot, with or without Reconnect.
// In a landscape game's nearly square window the map keeps its own width beside the chapter strip, a deck's symbols
// fill the width, the quests' toast stands beside the popup, clear of its title, and a square one shows the player's
// name on its banner.
// In a landscape game the open chat panel stands at the window's foot, clear of the cards' symbols.
#include "app/app.h"
#include "app/drive/drive_screens.h"
#include "app/drive/driver.h"
#include "content/collections/collection_datas.h"
#include "content/collections/reward.h"
#include "content/collections/reward_base.h"
#include "content/collections/reward_manager.h"
#include "content/config/chapter.h"
#include "content/config/event_season.h"
#include "content/config/game_data.h"
#include "content/config/game_tables.h"
#include "content/config/level.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "features/collections/collection_item_button.h"
#include "features/collections/collection_item_popup_header.h"
#include "features/collections/deck_symbols_panel.h"
#include "features/collections/phrase_bubble.h"
#include "features/collections/screen_collections.h"
#include "features/collections/unlock_method.h"
#include "features/deals/daily_deal_button.h"
#include "features/events_screen/screen_event_season_home.h"
#include "features/events_screen/screen_events.h"
#include "features/progress/screen_popup_collection_item_locked.h"
#include "features/progress/screen_popup_deck_complete.h"
#include "features/progress/screen_popup_deck_unlocked_or_discovered.h"
#include "features/progress/screen_popup_feature_unlocked.h"
#include "features/progress/screen_popup_medal_info.h"
#include "features/quests/daily_quest_progress_toast.h"
#include "features/quests/screen_popup_daily_quests.h"
#include "features/results/results_player_info.h"
#include "features/results/screen_popup_results.h"
#include "features/results/screen_popup_results_event.h"
#include "features/results/screen_popup_results_local_2player.h"
#include "features/rewards/screen_popup_rewards.h"
#include "features/seasons/screen_popup_event_season_ended.h"
#include "features/seasons/season_content.h"
#include "features/shop/screen_popup_power_ups.h"
#include "features/shop/screen_popup_purchase_power_up.h"
#include "features/shop/screen_shop.h"
#include "features/spin/daily_spin_parts.h"
#include "features/spin/screen_daily_spin.h"
#include "flow/chapter_info/chapter_info_buttons.h"
#include "flow/chapter_info/chapter_info_popups.h"
#include "flow/chapter_select/chapter_select_portal.h"
#include "flow/chapter_select/screen_chapter_select.h"
#include "flow/home/screen_home.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/map_content.h"
#include "flow/map/map_markers.h"
#include "flow/map/screen_map.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "flow/parental/screen_popup_pin_pad.h"
#include "flow/player_setup/screen_player_setup.h"
#include "flow/settings_popups/screen_popup_advanced_settings.h"
#include "flow/settings_popups/screen_popup_settings.h"
#include "gameplay/cards/card.h"
#include "gameplay/cards/card_image.h"
#include "gameplay/chaos/chaos_blizzard.h"
#include "gameplay/layers/screen_layer_game_progress_bars.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/chat/chat_interface.h"
#include "multiplayer/chat/controller_chat.h"
#include "multiplayer/chat/emoji_bubble.h"
#include "multiplayer/chat/player_chat_bubbles.h"
#include "multiplayer/match/multiplayer_game.h"
#include "multiplayer/match/screen_popup_results_online.h"
#include "multiplayer/screens/screen_popup_lost_connection_mp.h"
#include "multiplayer/screens/screen_popup_online_game_info.h"
#include "platform/base/clock.h"
#include "platform/base/date_time.h"
#include "platform/base/json.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/pictures.h"
#include "platform/graphics/text_layout.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/ui_system.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/friends_popup/screen_popup_friends_list.h"
#include "social/leaderboards/leaderboard_entry_display.h"
#include "social/leaderboards/screen_popup_online_leaderboard.h"
#include "social/mail/controller_mail.h"
#include "social/mail/mail_base.h"
#include "social/mail/screen_popup_mail.h"
#include "social/mail/screen_popup_mail_notification.h"
#include "social/shared/profile_pic.h"
#include "support/drawn_letters.h"
#include "support/gallery_shape.h"
#include "support/picture_ink.h"
#include "support/rect_gaps.h"
#include "support/showing_named.h"
#include "support/temp_folder.h"
#include "support/window_shape.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/module_base/ftue_module_base.h"
#include "tutorial/presentation/ftue_finger.h"
#include "tutorial/presentation/ftue_speech.h"
#include "tutorial/presentation/screen_popup_ftue.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/frame/ui_data.h"
#include "ui/layout/landscape_manager.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/palette.h"
#include "ui/theme/parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Shape = WindowShape;

class StandingClear : public GalleryShapeTest {
protected:
    AppOptions Options() const { return OptionsForShape(folder.Path(), GetParam()); }

    // Where a showing piece lies on the screen, in canvas units.
    static Rect Bounds(const SceneObject& screen, std::string_view path) {
        const SceneObject* piece = screen.Find(path);
        EXPECT_TRUE(piece && piece->IsActiveInHierarchy()) << path << " does not show";
        return piece ? piece->GetComponent<RectTransform>()->WorldBounds() : Rect{};
    }

    // The smallest size any showing text under `under` is drawn at, in canvas units, with the label that draws it:
    // the size of each glyph laid out, markup's smaller sizes included, times the scale the label is drawn at.
    static std::pair<float, std::string> SmallestText(SceneObject& under) {
        std::pair<float, std::string> smallest{std::numeric_limits<float>::max(), ""};
        for (Label* label : under.GetComponentsInChildren<Label>()) {
            if (!label->Object().IsActiveInHierarchy() || label->Text().empty()) continue;
            const RectTransform* rect = label->Object().GetComponent<RectTransform>();
            const float scale = rect->SizeDelta().y > 0 ? rect->WorldBounds().height / rect->SizeDelta().y : 1;
            for (const LaidGlyph& glyph : label->Layout().glyphs)
                if (glyph.size * scale < smallest.first)
                    smallest = {glyph.size * scale, label->Object().Path() + " (\"" + label->Layout().shown + "\")"};
        }
        return smallest;
    }

    // Each showing piece under `under` that draws something, with where it lies.
    static std::vector<std::pair<std::string, Rect>> Drawn(const SceneObject& under) {
        std::vector<std::pair<std::string, Rect>> drawn;
        for (const Picture* picture : under.GetComponentsInChildren<Picture>())
            if (picture->Object().IsActiveInHierarchy() && picture->GetColor().a > 0)
                drawn.emplace_back(picture->Object().Path(),
                                   picture->Object().GetComponent<RectTransform>()->WorldBounds());
        return drawn;
    }

    // The results' line of the local player, Sam, with the pairs they found and the level's stars they won.
    static ResultsPlayerInfo ResultsPlayer(int matches, int stars) {
        return {._avatarID = "AV_FOX",
                ._name = "Sam",
                ._displayMatches = true,
                ._matches = matches,
                ._displayFullMatchString = true,
                ._showStars = true,
                ._numStars = stars,
                ._isLevelStars = true,
                ._isLocalPlayer = true};
    }
    // The results' line of the opponent, Bandit, with the pairs they found.
    static ResultsPlayerInfo ResultsOpponent(int matches) {
        return {._avatarID = "AV_RACCOON",
                ._name = "Bandit",
                ._displayMatches = true,
                ._matches = matches,
                ._displayFullMatchString = true,
                ._playerNumber = 1};
    }

    // The panel of the popup that shows under `screen`: its own, or that of the content it shows, as a season's.
    static const SceneObject* ShowingPanel(const SceneObject& screen) {
        if (screen.Name() == "Popup" && screen.IsActiveInHierarchy())
            if (const SceneObject* panel = screen.Find("Panel")) return panel;
        for (size_t i = 0; i < screen.ChildCount(); ++i)
            if (screen.Child(i).IsActiveInHierarchy())
                if (const SceneObject* panel = ShowingPanel(screen.Child(i))) return panel;
        return nullptr;
    }

    static Rect Inflated(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

    // Where a label's words are drawn, across, and the height of its box.
    static Rect Ink(Label& label) {
        const RectTransform& rect = *label.Object().GetComponent<RectTransform>();
        const Rect box = rect.WorldBounds();
        const float scale = rect.LocalRect().width > 0 ? box.width / rect.LocalRect().width : 1;
        const Rect words = label.Layout().bounds;
        return {box.x + words.x * scale, box.y, words.width * scale, box.height};
    }

    // The words of every phrase there is.
    static std::vector<std::string> EveryPhrase() {
        std::vector<std::string> phrases;
        if (const CollectionDatas* collections = GameData::_pCollections())
            for (const SocialPhrase& phrase : collections->_pPhrases()->_pItems()) phrases.push_back(phrase._pName());
        return phrases;
    }

    // Where each of a label's letters is drawn, in canvas units.
    static std::vector<Rect> Glyphs(Label& label) {
        const RectTransform& rect = *label.Object().GetComponent<RectTransform>();
        const Rect box = rect.WorldBounds();
        const float scale = rect.LocalRect().width > 0 ? box.width / rect.LocalRect().width : 1;
        std::vector<Rect> letters;
        for (const LaidGlyph& glyph : label.Layout().glyphs)
            letters.push_back({box.x + glyph.corners[0].x * scale, box.y + glyph.corners[0].y * scale,
                               (glyph.corners[2].x - glyph.corners[0].x) * scale,
                               (glyph.corners[2].y - glyph.corners[0].y) * scale});
        return letters;
    }

    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }

    // A bubble's tail points at whom it speaks for (at their head, this far across and up their picture): it stands
    // out of the bubble's edge that faces them, and along that edge no further from them than the bubble's middle.
    static void ExpectTailAt(const FtueSpeech& bubble, const Rect& whom, std::string_view who) {
        constexpr float kHead = 0.7f;
        const Rect face = bubble._rectTransSpeechBubble->WorldBounds();
        const Rect tail = bubble._rectTransTail->WorldBounds();
        const float tx = tail.x + tail.width / 2, ty = tail.y + tail.height / 2;
        const float wx = whom.x + whom.width / 2, wy = whom.y + kHead * whom.height;
        const float dx = wx - std::clamp(wx, face.x, face.x + face.width);
        const float dy = wy - std::clamp(wy, face.y, face.y + face.height);
        ASSERT_TRUE(dx != 0 || dy != 0) << "the bubble stands over " << who;
        if (std::abs(dy) >= std::abs(dx)) {
            EXPECT_TRUE(dy < 0 ? tail.y < face.y : tail.y + tail.height > face.y + face.height)
                << "the tail points away from " << who;
            EXPECT_LE(std::abs(tx - wx), std::abs(face.x + face.width / 2 - wx) + 0.5f) << "the tail is off " << who;
        } else {
            EXPECT_TRUE(dx < 0 ? tail.x < face.x : tail.x + tail.width > face.x + face.width)
                << "the tail points away from " << who;
            EXPECT_LE(std::abs(ty - wy), std::abs(face.y + face.height / 2 - wy) + 0.5f) << "the tail is off " << who;
        }
    }

    // The bubble a lesson speaks in now, if it says words starting as `said` does (any, when empty).
    static FtueSpeech* SpeakingBubble(const std::string& said = {}) {
        FtueSpeech* bubble = nullptr;
        for (FtueSpeech* speech : Scenes::FindComponents<FtueSpeech>())
            if (speech->_pActive() && (said.empty() || speech->_pText().substr(0, 12) == said.substr(0, 12)))
                bubble = speech;
        return bubble;
    }

    // A lesson's bubble whole in the window and off the navigation bar.
    static void ExpectInTheWindowOffTheBar(const Rect& face) {
        EXPECT_TRUE(Inside(face, UiSystem::Current().Frame().visible)) << "the bubble is cut off";
        auto* navigation = ScreenLayerNavigation::_pInstance();
        ASSERT_TRUE(navigation && navigation->_pIsShowing());
        EXPECT_FALSE(Overlap(face, Bounds(navigation->Object(), "Bar"))) << "the bubble hangs over the navigation bar";
    }

    // The open chat panel, on each tab, inside the window, clear of the player's own panel and name, and ending just
    // below its rows.
    void ExpectTheChatPanelClearOfThePlayerAndFitted() {
        ASSERT_NO_FATAL_FAILURE(Start());
        ShowFor("ScreenGame_ChatPanel", 1);
        ChatInterface* chat = nullptr;
        for (ChatInterface* found : Scenes::FindComponents<ChatInterface>())
            if (found->Object().IsActiveInHierarchy() && found->_pShowing()) chat = found;
        ASSERT_TRUE(chat) << "no chat panel is open";
        auto* panels = ScreenLayerPlayerGamePanels::_pInstance();
        ASSERT_TRUE(panels);
        const Rect window = UiSystem::Current().Frame().visible;
        // The emojis fill one row and the phrases three: the panel fits each tab as it is chosen.
        for (const auto tab : {ChatInterface::eTab::EMOJIS, ChatInterface::eTab::PHRASES}) {
            chat->SetTab(tab, false);
            UiSystem::Current().Layout();
            const char* name = tab == ChatInterface::eTab::EMOJIS ? "emojis" : "phrases";
            const Rect panel = chat->_transPanel->WorldBounds();
            EXPECT_TRUE(Inside(panel, window)) << name << ": the panel is cut off";
            EXPECT_FALSE(Overlap(panel, Bounds(panels->Object(), "Player1")))
                << name << ": the panel covers the player";
            // The name's pill stands a little above the rest of the player's panel.
            EXPECT_FALSE(Overlap(panel, Bounds(panels->Object(), "Player1/Ribbon")))
                << name << ": the panel covers the player's name";
            const SceneObject* page =
                Named(chat->_transPanel->Object(), tab == ChatInterface::eTab::EMOJIS ? "Emojis" : "Phrases");
            ASSERT_TRUE(page);
            const SceneObject* grid = Named(*page, "Grid");
            ASSERT_TRUE(grid);
            const Rect sheet = Bounds(*page, "Sheet");
            float lowest = std::numeric_limits<float>::max();
            int items = 0;
            for (size_t i = 0; i < grid->ChildCount(); ++i)
                if (const SceneObject& item = grid->Child(i); item.IsActiveInHierarchy()) {
                    const Rect at = item.GetComponent<RectTransform>()->WorldBounds();
                    EXPECT_TRUE(Inside(at, sheet)) << name << ": item " << i << " runs past the sheet";
                    lowest = std::min(lowest, at.y);
                    ++items;
                }
            ASSERT_GT(items, 0) << name << ": the gallery's player has none on";
            EXPECT_LT(lowest - sheet.y, 0.05f * panel.width) << name << ": an empty band stands under the rows";
        }
        // The emoji the player has just sent from the panel shows over their picture, whole and clear of the open
        // panel: above it where the panel stands over the picture, upright; once the panel has gone it comes back down.
        EmojiBubble* sent = panels->Object().Find("Player1")->GetComponentInChildren<EmojiBubble>(false);
        ASSERT_TRUE(sent) << "the player's emoji does not show";
        // It follows the panel as it grows with its tab.
        driver.RunSeconds(0.1);
        UiSystem::Current().Layout();
        const auto bubble = [&] { return sent->Object().GetComponent<RectTransform>()->WorldBounds(); };
        const Rect panel = chat->_transPanel->WorldBounds();
        EXPECT_FALSE(Overlap(bubble(), panel)) << "the panel covers the player's emoji";
        EXPECT_TRUE(Inside(bubble(), window)) << "the player's emoji is cut off";
        chat->SetShowing(false, true);
        driver.RunSeconds(0.5);
        UiSystem::Current().Layout();
        ASSERT_TRUE(sent->Object().IsActiveInHierarchy()) << "the player's emoji went with the panel";
        // Back off the picture's corner, less than the picture's height above it.
        const Rect portrait =
            Named(*panels->Object().Find("Player1"), "Chat")->Parent()->GetComponent<RectTransform>()->WorldBounds();
        EXPECT_LT(bubble().y, portrait.y + 2 * portrait.height) << "the player's emoji stays up where the panel was";
    }

    // The quests' toast, come in over the daily quests popup, inside the window and clear of the player's strip, the
    // popup's title and the back button under the veil.
    void ExpectTheAllQuestsToastClearOfTheStripTheTitleAndTheBackButton() {
        ASSERT_NO_FATAL_FAILURE(Start());
        Show("ScreenEvents");
        // The gallery's popup has a quest newly done, so the toast comes in and rests while its bar takes the step.
        Show("ScreenPopupDailyQuests");
        auto* popup = ScreenPopupDailyQuests::_pInstance();
        auto* strip = ScreenLayerPlayerInfoStrip::_pInstance();
        ASSERT_TRUE(popup && strip && strip->_pIsShowing());
        auto* back = ScreenLayerBackButton::_pInstance();
        ASSERT_TRUE(back && back->_pIsShowing());
        UiSystem::Current().Layout();
        const Rect toast = Bounds(popup->Object(), "Toast/Panel");
        const Rect band = Bounds(strip->Object(), "InfoStrip");
        const Rect title = Bounds(popup->Object(), "Popup/Panel/Title");
        EXPECT_TRUE(Inside(toast, UiSystem::Current().Frame().visible));
        EXPECT_FALSE(Overlap(toast, band)) << "the toast lies over the coins and the buttons";
        EXPECT_FALSE(Overlap(toast, title)) << "the toast lies over the popup's title";
        EXPECT_FALSE(Overlap(toast, Bounds(back->Object(), "Holder/Back"))) << "the toast lies over the back button";
        // It keeps room from the popup, above its title or beside its panel, as an upright phone's leaves it.
        const Rect panel = Bounds(popup->Object(), "Popup/Panel");
        const float room =
            toast.x + toast.width <= panel.x ? panel.x - (toast.x + toast.width) : toast.y - (title.y + title.height);
        EXPECT_GE(room, 44) << "the toast stands " << room << " units from the popup";
    }

    // The equipped emojis' and phrases' trays, below the items or beside them, leave the items room for two whole
    // rows of cards and stand whole in the window, off the items.
    void ExpectTheEquippedTrayToLeaveTheItemsTwoWholeRows() {
        ASSERT_NO_FATAL_FAILURE(Start());
        for (const char* page : {"Emojis", "Phrases"}) {
            ShowFor(std::string("ScreenCollections_") + page, 1);
            auto* collections = ScreenCollections::_pInstance();
            ASSERT_TRUE(collections);
            UiSystem::Current().Layout();
            const std::string at = std::string("Pages/") + page;
            const Rect items = Bounds(collections->Object(), at + "/Items");
            const Rect tray = Bounds(collections->Object(), at + "/Equipped");
            // A card is 520 high and the rows stand 30 apart.
            EXPECT_GE(items.height, 2 * 520 + 30)
                << page << ": the items have room for " << items.height / 550 << " rows";
            EXPECT_FALSE(Overlap(items, tray)) << page << ": the tray lies over the items";
            EXPECT_TRUE(Inside(tray, UiSystem::Current().Frame().visible)) << page << ": the tray is cut off";
        }
    }

    // The events' tiles stand just below the back button upright, and in the middle of the room above the
    // navigation bar in a landscape game, with every daily feature and with a new player's few.
    void ExpectTheEventsTilesUnderTheBackButtonUprightAndInTheMiddleOfTheirRoomInALandscapeGame() {
        ASSERT_NO_FATAL_FAILURE(Start());
        // With every daily feature, and with those of a new player.
        for (bool every : {true, false}) {
            for (eFeature feature :
                 {eFeature::DAILY_SPIN, eFeature::DAILY_QUESTS, eFeature::TREASURE_VAULT, eFeature::MARVIK_SUNDAY})
                ControllerPermissions::SetPermission(feature, every, false);
            ScreenBase<>* events = ShowLaidOut("ScreenEvents", 1);
            ASSERT_TRUE(events) << "ScreenEvents" << " does not show";
            float top = -std::numeric_limits<float>::infinity(), bottom = std::numeric_limits<float>::infinity();
            for (ProjectButton* button : events->Object().GetComponentsInChildren<ProjectButton>()) {
                if (!button->Object().IsActiveInHierarchy()) continue;
                const Rect tile = button->Object().GetComponent<RectTransform>()->WorldBounds();
                top = std::max(top, tile.y + tile.height);
                bottom = std::min(bottom, tile.y);
            }
            const Rect window = UiSystem::Current().Frame().visible;
            const float above = window.y + window.height - ScreenEvents::kEntriesTop - top;
            const float below = bottom - window.y - ScreenEvents::kNavigationHeight;
            EXPECT_GE(below, 0) << "the tiles run under the navigation bar";
            if (GetParam().landscape)
                EXPECT_NEAR(above, below, 60) << "the tiles stand off the middle of their room";
            else
                EXPECT_NEAR(above, 0, 60) << "the tiles stand off the back button's foot";
        }
    }

    // The events' and the online hub's tiles stand whole inside the window, clear of the navigation bar.
    void ExpectTheEventsAndTheOnlineHubsTilesInsideTheWindowAboveTheNavigationBar() {
        ASSERT_NO_FATAL_FAILURE(Start());
        // A player who has every daily feature, so that the events show all their tiles.
        for (eFeature feature :
             {eFeature::DAILY_SPIN, eFeature::DAILY_QUESTS, eFeature::TREASURE_VAULT, eFeature::MARVIK_SUNDAY})
            ControllerPermissions::SetPermission(feature, true, false);
        for (const char* entry : {"ScreenEvents", "ScreenOnline"}) {
            ShowFor(entry, 1);
            auto* navigation = ScreenLayerNavigation::_pInstance();
            ASSERT_TRUE(navigation && navigation->_pIsShowing());
            UiSystem::Current().Layout();
            const Rect bar = Bounds(navigation->Object(), "Bar");
            std::vector<std::pair<std::string, Rect>> tiles;
            for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens()) {
                if (!screen->_pIsShowing() || screen->_pIsLayer()) continue;
                for (ProjectButton* button : screen->Object().GetComponentsInChildren<ProjectButton>())
                    if (button->Object().IsActiveInHierarchy() && button->Object().Name() != "TapWheel")
                        tiles.emplace_back(button->Object().Name(),
                                           button->Object().GetComponent<RectTransform>()->WorldBounds());
            }
            EXPECT_GE(tiles.size(), 2u) << entry;
            // The online hub's board of daily badges, which shows whether or not the badges do.
            if (std::string_view(entry) == "ScreenOnline")
                if (ScreenBase<>* hub = ScreenFacade::Instance()->FindScreen(entry))
                    tiles.emplace_back("the daily boards", Bounds(hub->Object(), "Elements/Badges/Slide"));
            for (const auto& [name, r] : tiles) {
                EXPECT_TRUE(Inside(r, UiSystem::Current().Frame().visible)) << entry << ": " << name << " is cut off";
                EXPECT_FALSE(Overlap(r, bar)) << entry << ": " << name << " runs under the navigation bar";
            }
        }
    }

    // The rewards' lesson hangs its bubble clear of the rewards panel and of Quibby, inside the window and off its
    // bars.
    void ExpectTheRewardLessonsBubbleBelowTheRewardsPanelInsideTheWindow() {
        ASSERT_TRUE(driver.Ready()) << driver.Error();
        // The gallery's rewards hold an avatar and a key, whose lessons talk about them over the map.
        HearOutTheFirstLessons();
        ShowFor("ScreenPopupRewards", 4);
        auto* rewards = ScreenPopupRewards::_pInstance();
        ASSERT_TRUE(rewards);
        FtueSpeech* bubble =
            SpeakingBubble(ProjectLocalisationFacade::GetLocalisedText("Ftue.CustomisationItemReward.01"));
        ASSERT_TRUE(bubble) << "no lesson talks about the rewards";
        UiSystem::Current().Layout();
        const Rect face = bubble->_rectTransSpeechBubble->WorldBounds();
        EXPECT_FALSE(Overlap(face, Bounds(rewards->Object(), "Content/Panel")))
            << "the bubble hides the rewards: its top at " << face.y + face.height << ", the panel's foot at "
            << Bounds(rewards->Object(), "Content/Panel").y << ", " << bubble->_pText();
        ExpectInTheWindowOffTheBar(face);
        // Beside Quibby upright, over his head beside the panel in a landscape game: never in front of him.
        EXPECT_FALSE(Overlap(face, Bounds(rewards->Object(), "Content/Quibby/Picture"))) << "the bubble hides Quibby";
        ExpectTailAt(*bubble, Bounds(rewards->Object(), "Content/Quibby/Picture"), "Quibby");
    }

    // The big buttons of the shop's and the collections' pages stand above the navigation bar, their rows even, and
    // in a landscape game in the middle of the page's height.
    void ExpectTheBigButtonsAboveTheNavigationBarAndInALandscapeGameInTheMiddle() {
        ASSERT_NO_FATAL_FAILURE(Start());
        for (const char* entry :
             {"ScreenShop_StarShop", "ScreenShop_Social", "ScreenCollections", "ScreenCollections_Social"}) {
            ShowFor(entry, 1);
            auto* navigation = ScreenLayerNavigation::_pInstance();
            ASSERT_TRUE(navigation && navigation->_pIsShowing());
            UiSystem::Current().Layout();
            const Rect bar = Bounds(navigation->Object(), "Bar");
            int checked = 0;
            for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens()) {
                if (!screen->_pIsShowing() || screen->_pIsLayer()) continue;
                const SceneObject* pages = screen->Object().Find("Pages");
                for (size_t p = 0; pages && p < pages->ChildCount(); ++p) {
                    const SceneObject& page = pages->Child(p);
                    const SceneObject* grid = page.IsActiveInHierarchy() ? page.FindChild("Grid") : nullptr;
                    float lowest = std::numeric_limits<float>::max();
                    std::map<int, int> inRow;
                    for (size_t i = 0; grid && i < grid->ChildCount(); ++i) {
                        const SceneObject& button = grid->Child(i);
                        if (!button.IsActiveInHierarchy()) continue;
                        const Rect at = button.GetComponent<RectTransform>()->WorldBounds();
                        EXPECT_FALSE(Overlap(at, bar))
                            << entry << ": " << button.Name() << " runs under the navigation bar";
                        lowest = std::min(lowest, at.y);
                        ++inRow[static_cast<int>(std::lround(at.y))];
                        ++checked;
                    }
                    // Buttons that wrap share the rows out evenly: no last row holds a lone button under a full one.
                    if (!inRow.empty()) {
                        const auto [fewest, most] =
                            std::minmax_element(inRow.begin(), inRow.end(),
                                                [](const auto& a, const auto& b) { return a.second < b.second; });
                        EXPECT_LE(most->second - fewest->second, 1)
                            << entry << ": " << inRow.size() << " rows of buttons, one of " << fewest->second
                            << " and one of " << most->second;
                    }
                    // A landscape game's buttons fill less of the page's height than an upright one's: they leave no
                    // empty lower half between them and the navigation bar.
                    if (grid && checked > 0 && GetParam().landscape) {
                        const Rect room = grid->GetComponent<RectTransform>()->WorldBounds();
                        const float barTop = bar.y + bar.height;
                        EXPECT_LT(lowest - barTop, (room.y + room.height - barTop) / 2)
                            << entry << ": the buttons leave the lower half of the page empty";
                    }
                }
            }
            EXPECT_GT(checked, 0) << entry << " shows no big buttons";
        }
    }

    // A deck's symbols stand in five columns in an upright window, and fill a landscape game's width with more.
    void ExpectTheDeckSymbolsInFiveColumnsUprightAndFillingALandscapeWindow() {
        ASSERT_NO_FATAL_FAILURE(Start());
        ShowFor("ScreenCollections_DeckSymbols", 1);
        UiSystem::Current().Layout();
        const Rect layout = UiSystem::Current().Frame().layout;
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        std::set<int> columns;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens()) {
            if (!screen->_pIsShowing() || screen->_pIsLayer()) continue;
            for (CollectableDeckSymbol* symbol : screen->Object().GetComponentsInChildren<CollectableDeckSymbol>()) {
                const Rect r = symbol->Object().GetComponent<RectTransform>()->WorldBounds();
                left = std::min(left, r.x);
                right = std::max(right, r.x + r.width);
                columns.insert(static_cast<int>(std::lround(r.x)));
            }
        }
        ASSERT_FALSE(columns.empty()) << "the page shows no symbols";
        EXPECT_TRUE(left >= layout.x && right <= layout.x + layout.width) << "the symbols run off the window";
        if (GetParam().landscape)
            EXPECT_GT(right - left, layout.width * 0.7f) << columns.size() << " columns stand in a narrow strip";
        else
            EXPECT_EQ(columns.size(), 5u);
    }

    // A landscape game draws the map at its own width in the window's middle, with the chapter strip in the corner
    // beside it, where an upright one widens the map to its column and stands the strip on it.
    void ExpectTheMapBesideTheChapterStripInALandscapeGame() {
        ASSERT_NO_FATAL_FAILURE(Start());
        ShowFor("ScreenMap", 1);
        ScreenMap* map = ScreenMap::_pInstance();
        ASSERT_TRUE(map && map->_pContent());
        ClosePopups();
        UiSystem::Current().Layout();
        const Rect land = Bounds(map->Object(), "Scroll/Viewport/Content/Map");
        const Rect layout = UiSystem::Current().Frame().layout;
        EXPECT_LT(land.width, layout.width * 0.6f) << "the map is drawn " << land.width << " wide, across the window";
        ChapterInfoButtons* strip = map->Object().GetComponentInChildren<ChapterInfoButtons>();
        ASSERT_TRUE(strip && strip->Object().IsActiveInHierarchy());
        const Rect at = strip->Object().GetComponent<RectTransform>()->WorldBounds();
        EXPECT_TRUE(at.x >= land.x + land.width || at.x + at.width <= land.x)
            << "the chapter strip stands on the map, from " << at.x << " to " << at.x + at.width << " over " << land.x
            << " to " << land.x + land.width;
    }

    // A card's face as a disc, rim included, in canvas units: the middle of its place and half its side, however
    // it is turned (a turned card's bounds are wider than its face).
    static std::pair<Vector2, float> Disc(const Card& card) {
        const RectTransform& place = *card.Object().GetComponent<RectTransform>();
        const auto corners = place.WorldCorners();
        const Vector2 middle = (corners[0] + corners[2]) * 0.5f;
        const Vector2 side = corners[1] - corners[0];
        return {middle, std::sqrt(side.x * side.x + side.y * side.y) / 2 + theme::kOutline};
    }

    // A message over the round stands inside the window at a size that can be read, its words inside its box, clear
    // of both players' panels, and, upright, of both cards, rims included.
    static void ExpectTheRoundsMessageClear(SceneObject& message, std::string_view what) {
        const Rect box = message.GetComponent<RectTransform>()->WorldBounds();
        EXPECT_TRUE(Inside(box, UiSystem::Current().Frame().visible)) << what << " is cut off";
        EXPECT_GE(SmallestText(message).first, theme::kSmallestText - 0.5f) << what << " is too small to read";
        for (Label* label : message.GetComponentsInChildren<Label>())
            if (label->Object().IsActiveInHierarchy() && !label->Text().empty())
                EXPECT_TRUE(Inside(Letters(*label), box)) << what << ": \"" << label->Text() << "\" runs off it";
        auto* panels = ScreenLayerPlayerGamePanels::_pInstance();
        ASSERT_TRUE(panels);
        // The panels' showing pieces: their portraits, names and counts.
        for (const char* panel : {"Player1", "Player2"}) {
            const SceneObject& player = *panels->Object().Find(panel);
            for (size_t i = 0; i < player.ChildCount(); ++i)
                if (const SceneObject& piece = player.Child(i); piece.IsActiveInHierarchy())
                    EXPECT_FALSE(Overlap(box, piece.GetComponent<RectTransform>()->WorldBounds()))
                        << what << " covers " << panel << "/" << piece.Name();
        }
        ScreenGame* game = ScreenGame::_pInstance();
        ASSERT_TRUE(game && game->_pCardTop() && game->_pCardBottom());
        if (game->IsLandscape()) return;
        for (Card* card : {game->_pCardTop(), game->_pCardBottom()}) {
            const auto [middle, rim] = Disc(*card);
            const float dx = middle.x - std::clamp(middle.x, box.x, box.x + box.width);
            const float dy = middle.y - std::clamp(middle.y, box.y, box.y + box.height);
            EXPECT_GT(std::hypot(dx, dy), rim)
                << what << " stands on the " << (card == game->_pCardTop() ? "top" : "bottom") << " card, "
                << rim - std::hypot(dx, dy) << " units over its rim";
        }
    }

    // The blizzard of the gallery's round, showing.
    static ChaosBlizzard* ShowingBlizzard() {
        ChaosBlizzard* shown = nullptr;
        for (ChaosBlizzard* blizzard : Scenes::FindComponents<ChaosBlizzard>())
            if (blizzard->Object().IsActiveInHierarchy()) shown = blizzard;
        return shown;
    }

    // The blizzard's ice over the whole of the player's card, and its prompt clear of the cards and the panels.
    void ExpectTheBlizzardsIceOnTheCardAndItsPromptClear() {
        ASSERT_NO_FATAL_FAILURE(Start());
        Show("ScreenGame_ChaosBlizzard");
        const ChaosBlizzard* shown = ShowingBlizzard();
        ASSERT_TRUE(shown) << "the blizzard does not show";
        UiSystem::Current().Layout();
        ScreenGame* game = ScreenGame::_pInstance();
        ASSERT_TRUE(game && game->_pCardBottom());
        const Rect card = game->_pCardBottom()->Object().GetComponent<RectTransform>()->WorldBounds();
        const Rect ice = Bounds(shown->Object(), "Main/Ice");
        EXPECT_TRUE(Inside(card, Inflated(ice, 1)))
            << "the ice, " << ice.width << " units across, leaves the edge of the " << card.width
            << " units of the frozen card bare";
        SceneObject* prompt = const_cast<SceneObject*>(Named(shown->Object(), "Prompt"));
        ASSERT_TRUE(prompt) << "the blizzard's prompt does not show";
        // Upright it stands at the window's foot, clear of both cards, a phone's too.
        ExpectTheRoundsMessageClear(*prompt, "the prompt");
        if (!game->IsLandscape()) return;
        // Side by side it stands just above the frozen card, over its middle, clear of its rim and of its ice.
        const Rect box = prompt->GetComponent<RectTransform>()->WorldBounds();
        const auto [middle, rim] = Disc(*game->_pCardBottom());
        const float clear = std::max(rim, ice.height / 2);
        const float dx = middle.x - std::clamp(middle.x, box.x, box.x + box.width);
        const float dy = middle.y - std::clamp(middle.y, box.y, box.y + box.height);
        EXPECT_GT(std::hypot(dx, dy), clear)
            << "the prompt stands " << clear - std::hypot(dx, dy) << " units over the frozen card's rim or its ice";
        EXPECT_LE(box.y, middle.y + clear + 120) << "the prompt stands far above the card";
        EXPECT_TRUE(box.x < middle.x && box.x + box.width > middle.x) << "the prompt stands aside of the card";
    }

    // Both panels' pictures listen to what their players say, as in an online round.
    static void BothPlayersListen() {
        ScreenGame* game = ScreenGame::_pInstance();
        ASSERT_TRUE(game);
        int number = 0;
        for (PlayerGamePanel* panel : {game->_pPlayer1Profile(), game->_pPlayer2Profile()}) {
            ASSERT_TRUE(panel);
            PlayerChatBubbles* chat = panel->Object().GetComponentInChildren<PlayerChatBubbles>(true);
            ASSERT_TRUE(chat);
            chat->StartUse(static_cast<eRemotePlayer>(number));
            panel->_pRemotePlayerNumber(number++);
        }
    }

    // What the players have just said, `saying` bubbles in all and at most one each, stands beside them: clear of
    // both cards' rims, of both names, of the open chat panel and of the blizzard's prompt, inside the window, some
    // room off the settings button, as the star bar keeps from the power-up, its words whole at a size that can be
    // read, and its tail out of its edge towards the sender, level with their picture.
    void ExpectWhatIsSaidBesideItsSender(std::string_view when, int saying) {
        driver.RunSeconds(0.5);
        UiSystem::Current().Layout();
        auto* panels = ScreenLayerPlayerGamePanels::_pInstance();
        ScreenGame* game = ScreenGame::_pInstance();
        ASSERT_TRUE(panels && game && game->_pCardTop() && game->_pCardBottom());
        std::vector<std::pair<std::string, Rect>> settings;
        if (const ProjectButton* button = ProjectButton::GetButtonById("SETTINGS");
            button && button->Object().IsActiveInHierarchy())
            settings = Drawn(button->Object());
        constexpr float kOffTheButton = 20;
        std::optional<Rect> chatPanel, prompt;
        for (ChatInterface* chat : Scenes::FindComponents<ChatInterface>())
            if (chat->Object().IsActiveInHierarchy() && chat->_pShowing()) chatPanel = chat->_transPanel->WorldBounds();
        if (const ChaosBlizzard* blizzard = ShowingBlizzard())
            if (const SceneObject* tap = Named(blizzard->Object(), "Prompt"))
                prompt = tap->GetComponent<RectTransform>()->WorldBounds();
        const Rect window = UiSystem::Current().Frame().visible;
        int said = 0;
        for (const char* player : {"Player1", "Player2"}) {
            const SceneObject& panel = *panels->Object().Find(player);
            const PlayerChatBubbles* chat = panel.GetComponentInChildren<PlayerChatBubbles>(false);
            ASSERT_TRUE(chat) << player << " has no chat bubbles";
            int theirs = 0;
            for (ChatBubbleBase* bubble :
                 std::initializer_list<ChatBubbleBase*>{chat->_emojiBubble.Get(), chat->_phraseBubble.Get()}) {
                if (!bubble || !bubble->Object().IsActiveInHierarchy()) continue;
                ++theirs;
                const std::string what = std::string(when) + ": " + bubble->Object().Path();
                for (const auto& [piece, at] : Drawn(bubble->Object())) {
                    if (piece.ends_with("/Shadow")) continue;
                    for (Card* card : {game->_pCardTop(), game->_pCardBottom()}) {
                        const auto [middle, rim] = Disc(*card);
                        const float dx = middle.x - std::clamp(middle.x, at.x, at.x + at.width);
                        const float dy = middle.y - std::clamp(middle.y, at.y, at.y + at.height);
                        EXPECT_GT(std::hypot(dx, dy), rim) << what << ": " << piece << " stands "
                                                           << rim - std::hypot(dx, dy) << " units over a card's rim";
                    }
                    for (const char* name : {"Player1/Ribbon", "Player2/Ribbon"})
                        EXPECT_FALSE(Overlap(at, Bounds(panels->Object(), name))) << what << " lies over " << name;
                    if (chatPanel) EXPECT_FALSE(Overlap(at, *chatPanel)) << what << " stands under the chat panel";
                    if (prompt)
                        EXPECT_FALSE(Overlap(at, *prompt)) << what << ": " << piece << " from " << at.y << " to "
                                                           << at.y + at.height << " stands on the blizzard's prompt, "
                                                           << prompt->y << " to " << prompt->y + prompt->height;
                    EXPECT_TRUE(Inside(at, window)) << what << ": " << piece << " is cut off";
                    for (const auto& [part, button] : settings)
                        EXPECT_TRUE(ApartBy(at, button, kOffTheButton))
                            << what << ": " << piece << " ends at " << Right(at) << ", " << button.x - Right(at)
                            << " units from the settings button's " << part << " at " << button.x;
                }
                const Rect body = Bounds(bubble->Object(), "Body");
                const Rect picture = Bounds(panel, "Portrait");
                const Rect tail = Bounds(bubble->Object(), "Tail");
                const float level = tail.y + tail.height / 2;
                EXPECT_GE(body.x, picture.x + picture.width) << what << " does not stand beside the picture";
                EXPECT_LT(tail.x, body.x) << what << ": the tail does not stand out towards the picture";
                EXPECT_TRUE(level > picture.y && level < picture.y + picture.height)
                    << what << ": the tail at " << level << " points past the picture, from " << picture.y << " to "
                    << picture.y + picture.height;
                if (auto* phrase = dynamic_cast<PhraseBubble*>(bubble)) {
                    Label& words = *phrase->_txtTitle;
                    EXPECT_GE(SmallestText(phrase->Object()).first, theme::kSmallestText - 0.5f)
                        << what << ": \"" << words.Text() << "\" is too small to read";
                    EXPECT_FALSE(words.Layout().overflows) << what << ": \"" << words.Text() << "\" overflows";
                    EXPECT_TRUE(Inside(Letters(words), body)) << what << ": \"" << words.Text() << "\" runs off it";
                }
            }
            EXPECT_LE(theirs, 1) << when << ": " << player << " shows two messages at once";
            said += theirs;
        }
        EXPECT_EQ(said, saying) << when;
    }

    // The chaos banner of the gallery's online round inside the window, clear of every symbol of both cards.
    void ExpectTheChaosBannerClearOfTheSymbols() {
        ASSERT_NO_FATAL_FAILURE(Start());
        Show("ScreenGame_OnlineChaosDuel");
        ScreenGame* game = ScreenGame::_pInstance();
        ASSERT_TRUE(game && game->_pMpGameLayer());
        UiSystem::Current().Layout();
        SceneObject* banner = const_cast<SceneObject*>(Named(game->_pMpGameLayer()->Object(), "ChaosEvent"));
        ASSERT_TRUE(banner) << "the chaos banner does not show";
        // Side by side the banner stands below the cards, and upright at the window's foot, a phone's too.
        ExpectTheRoundsMessageClear(*banner, "the banner");
        ExpectClearOfEverySymbol(*game, banner->GetComponent<RectTransform>()->WorldBounds(), "the banner");
    }

    // No symbol of either card of the round lies under `box`.
    void ExpectClearOfEverySymbol(ScreenGame& game, const Rect& box, std::string_view what) {
        int symbols = 0;
        for (Card* card : {game._pCardTop(), game._pCardBottom()}) {
            ASSERT_TRUE(card);
            for (const Ref<CardImage>& image : card->_pCardImages()) {
                if (!image || !image->_image) continue;
                // A symbol turns on its card: the disc inside its box stands for it at any angle.
                const Rect symbol = image->_image->Object().GetComponent<RectTransform>()->WorldBounds();
                const float radius = std::min(symbol.width, symbol.height) * 0.4f;
                const float nearX = std::clamp(symbol.x + symbol.width / 2, box.x, box.x + box.width);
                const float nearY = std::clamp(symbol.y + symbol.height / 2, box.y, box.y + box.height);
                EXPECT_GT(std::hypot(symbol.x + symbol.width / 2 - nearX, symbol.y + symbol.height / 2 - nearY), radius)
                    << what << " covers " << image->_id;
                ++symbols;
            }
        }
        EXPECT_GT(symbols, 0);
    }

    // In a landscape game the open chat panel stands at the window's foot beside the player's own panel, clear of
    // every symbol of both cards; upright it stands lifted over the lower card, as the column's foot holds the player.
    void ExpectTheOpenChatPanelClearOfTheSymbolsInALandscapeGame() {
        ASSERT_NO_FATAL_FAILURE(Start());
        ShowFor("ScreenGame_ChatPanel", 1);
        ScreenGame* game = ScreenGame::_pInstance();
        ASSERT_TRUE(game);
        if (!GetParam().landscape) GTEST_SKIP() << "an upright round's chat panel stands over the lower card";
        ChatInterface* chat = nullptr;
        for (ChatInterface* found : Scenes::FindComponents<ChatInterface>())
            if (found->Object().IsActiveInHierarchy() && found->_pShowing()) chat = found;
        ASSERT_TRUE(chat) << "no chat panel is open";
        UiSystem::Current().Layout();
        const Rect box = chat->_transPanel->WorldBounds();
        EXPECT_NEAR(box.y, UiSystem::Current().Frame().visible.y, 1) << "the panel stands above the window's foot";
        ExpectClearOfEverySymbol(*game, box, "the open chat panel");
    }

    // The settings popup opened over the events, as the gallery fills it, with its unit: canvas units per unit of the
    // panel, which is 1200 across at any shape.
    void OpenTheSettings() {
        ASSERT_NO_FATAL_FAILURE(Start());
        Show("ScreenEvents");
        Show("ScreenPopupSettings");
        settings = ScreenPopupSettings::_pInstance();
        ASSERT_TRUE(settings);
        UiSystem::Current().Layout();
        unit = Bounds(settings->Object(), "Popup/Panel").width / 1200;
    }

    ScreenPopupSettings* settings = nullptr;
    float unit = 0;
};

TEST_P(StandingClear, TheAllQuestsToastRestsBelowThePlayersStripAndAboveThePopupsTitle) {
    ExpectTheAllQuestsToastClearOfTheStripTheTitleAndTheBackButton();
}

TEST_P(StandingClear, TheNewMailNoticeStandsClearOfTheBackButtonAndReadsWhole) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenOnline");
    ShowFor("ScreenPopupMailNotification", 1);
    auto* notice = ScreenPopupMailNotification::_pInstance();
    auto* back = ScreenLayerBackButton::_pInstance();
    ASSERT_TRUE(notice && notice->_pIsShowing() && back && back->_pIsShowing());
    UiSystem::Current().Layout();
    const Rect banner = Bounds(notice->Object(), "Banner");
    EXPECT_TRUE(Inside(banner, UiSystem::Current().Frame().visible));
    EXPECT_FALSE(Overlap(banner, Bounds(back->Object(), "Holder/Back"))) << "the notice lies over the back button";
    for (const char* line : {"Banner/Subject", "Banner/Sender"}) {
        Label& label = *notice->Object().Find(line)->GetComponent<Label>();
        ASSERT_FALSE(label.Text().empty()) << line;
        EXPECT_FALSE(label.Overflows()) << line << " is cut off";
    }
}

TEST_P(StandingClear, TheBackgroundsFlowersStandClearOfTheButtonsAtTheScreensFoot) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const char* entry :
         {"ScreenPlayerSetup", "ScreenPlayer2Setup", "ScreenMpLobby", "ScreenGameSetup", "ScreenShop"}) {
        ShowFor(entry, 1);
        UiSystem::Current().Layout();
        const SceneObject* scenery = nullptr;
        std::vector<ProjectButton*> buttons;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens()) {
            if (!screen->_pIsShowing()) continue;
            if (const SceneObject* found = Named(screen->Object(), "Scenery")) scenery = found;
            if (!screen->_pIsLayer())
                for (ProjectButton* button : screen->Object().GetComponentsInChildren<ProjectButton>())
                    if (button->Object().IsActiveInHierarchy()) buttons.push_back(button);
        }
        ASSERT_TRUE(scenery) << entry << " shows no background";
        ASSERT_FALSE(buttons.empty()) << entry;
        for (size_t i = 0; i < scenery->ChildCount(); ++i) {
            const SceneObject& prop = scenery->Child(i);
            if (prop.Name() != "Prop" || !prop.IsActiveInHierarchy()) continue;
            const Rect flower = prop.GetComponent<RectTransform>()->WorldBounds();
            for (ProjectButton* button : buttons)
                EXPECT_FALSE(Overlap(flower, button->Object().GetComponent<RectTransform>()->WorldBounds()))
                    << entry << ": " << prop.GetComponent<Picture>()->PictureName() << " stands under "
                    << button->Object().Path();
        }
    }
}

TEST_P(StandingClear, TheBackgroundsFlowersStandClearOfEveryTileOfTheScreensItShowsUnder) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Every screen on the menu background, each page of the shop's and the collections' grids of items among them:
    // no flower stands behind the part of a tile or button that shows, and some flower shows where there is room.
    constexpr float kFlowersApart = 30;
    int screens = 0, flowers = 0;
    for (const std::string& entry : DriveScreens::GalleryEntries()) {
        if (entry.find("Popup") != std::string::npos || entry.starts_with("ScreenGame")) continue;
        ASSERT_TRUE(DriveScreens::ShowGalleryEntry(driver, entry)) << entry;
        driver.RunSeconds(0.5);
        UiSystem::Current().Layout();
        const SceneObject* scenery = nullptr;
        std::vector<std::pair<std::string, Rect>> tiles;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens()) {
            if (!screen->_pIsShowing()) continue;
            if (const SceneObject* found = Named(screen->Object(), "Scenery"); found && found->IsActiveInHierarchy())
                scenery = found;
            if (screen->_pIsLayer()) continue;
            for (ProjectButton* button : screen->Object().GetComponentsInChildren<ProjectButton>()) {
                if (!button->Object().IsActiveInHierarchy()) continue;
                // The part that shows inside the views that clip it.
                Rect shown = button->Object().GetComponent<RectTransform>()->WorldBounds();
                for (const SceneObject* up = button->Object().Parent(); up && shown.width > 0; up = up->Parent())
                    if (const RectClip* clip = up->GetComponent<RectClip>())
                        shown = shown.Intersect(clip->WorldArea(*up->GetComponent<RectTransform>()));
                if (shown.width > 1 && shown.height > 1) tiles.emplace_back(button->Object().Path(), shown);
            }
        }
        if (!scenery) continue;
        // No flower stands on another, moved aside or not: their inks keep apart.
        std::vector<std::pair<std::string, std::vector<Vector2>>> inks;
        for (size_t i = 0; i < scenery->ChildCount(); ++i)
            if (const SceneObject& prop = scenery->Child(i); prop.Name() == "Prop" && prop.IsActiveInHierarchy())
                inks.emplace_back(prop.GetComponent<Picture>()->PictureName(),
                                  PictureInk(*prop.GetComponent<Picture>()));
        for (size_t a = 0; a < inks.size(); ++a)
            for (size_t b = a + 1; b < inks.size(); ++b) {
                float nearest = std::numeric_limits<float>::max();
                for (const Vector2& p : inks[a].second)
                    for (const Vector2& q : inks[b].second) nearest = std::min(nearest, glm::length(p - q));
                EXPECT_GE(nearest, kFlowersApart)
                    << entry << ": " << inks[a].first << " and " << inks[b].first << " stand " << nearest << " apart";
            }
        if (tiles.empty()) continue;
        ++screens;
        for (size_t i = 0; i < scenery->ChildCount(); ++i) {
            const SceneObject& prop = scenery->Child(i);
            if (prop.Name() != "Prop" || !prop.IsActiveInHierarchy()) continue;
            ++flowers;
            const Rect flower = prop.GetComponent<RectTransform>()->WorldBounds();
            for (const auto& [path, tile] : tiles)
                EXPECT_FALSE(Overlap(flower, tile))
                    << entry << ": " << prop.GetComponent<Picture>()->PictureName() << " stands behind " << path;
        }
    }
    EXPECT_GT(screens, 20) << "too few screens show the menu background";
    EXPECT_GT(flowers, screens) << "the flowers are gone from the background";
}

TEST_P(StandingClear, TheTwoPlayerResultsWayOutStandsOffTheDividerAndItsHalvesLeaveTheTableRoom) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenPopupResultsLocal2Player");
    auto* popup = ScreenPopupResultsLocal2Player::_pInstance();
    ASSERT_TRUE(popup);
    UiSystem::Current().Layout();
    const Rect exit = Bounds(popup->Object(), "Room/Fit/Content/Exit");
    EXPECT_TRUE(Inside(exit, UiSystem::Current().Frame().visible));
    EXPECT_FALSE(Overlap(exit, Bounds(popup->Object(), "Room/Fit/Content/Divider")));
    // The halves leave bands of the table above and below them, a low window's too.
    const Rect window = UiSystem::Current().Frame().visible;
    EXPECT_LE(Bounds(popup->Object(), "Room/Fit/Content").height, 0.85f * window.height);
    // Each Replay stands off its panel's edges and below its player's wins.
    for (const std::string half : {"Player1", "Player2"}) {
        const Rect panel = Bounds(popup->Object(), "Room/Fit/Content/" + half + "/Panel");
        const Rect again = Bounds(popup->Object(), "Room/Fit/Content/" + half + "/PlayAgain");
        const float margin = 0.03f * panel.height;
        const Rect within{panel.x + margin, panel.y + margin, panel.width - 2 * margin, panel.height - 2 * margin};
        EXPECT_TRUE(Inside(again, within)) << half << "'s Replay touches its panel's edge";
        EXPECT_FALSE(Overlap(again, Bounds(popup->Object(), "Room/Fit/Content/" + half + "/Portrait/WinsPill")))
            << half << "'s Replay stands on its wins";
    }
}

TEST_P(StandingClear, TheTwoPlayerResultsPartsEachHaveTheirRoomAndALandscapeGameDrawsTheHalvesWhole) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenPopupResultsLocal2Player");
    auto* popup = ScreenPopupResultsLocal2Player::_pInstance();
    ASSERT_TRUE(popup);
    const bool low = LandscapeManager::_pLaysOutLow();
    const ResultsPlayerInfo first{._avatarID = "AV_FOX", ._name = "Sam", ._totalWins = 3};
    const ResultsPlayerInfo second{._avatarID = "AV_PANDA", ._name = "Alex", ._totalWins = 1, ._playerNumber = 1};
    // Either player's win: the winner's half shows its glow and stars.
    for (const eLocalPlayer winner : {eLocalPlayer::PLAYER_1, eLocalPlayer::PLAYER_2}) {
        popup->Configure({first, second}, winner);
        driver.RunSeconds(1);
        UiSystem::Current().Layout();
        const SceneObject& content = *popup->Object().Find("Room/Fit/Content");
        const RectTransform& rect = *content.GetComponent<RectTransform>();
        // How many window units one of the halves' own is drawn at.
        const float scale = rect.WorldBounds().height / rect.LocalRect().height;
        const float middle = Bounds(content, "Divider").Center().y;
        if (low) EXPECT_GT(scale, 0.98f) << "a landscape window shrinks the halves";
        for (int i = 0; i < 2; ++i) {
            const std::string half = i == 0 ? "Player1" : "Player2";
            const std::string name = half + (EnumInt(winner) == i ? " (winner)" : " (other)");
            const SceneObject& side = *content.Find(half);
            const Rect panel = Bounds(side, "Panel");
            const Rect title = Bounds(side, EnumInt(winner) == i ? "Banner" : "LoserBanner");
            const Rect wins = Bounds(side, "Portrait/WinsPill");
            const Rect again = Bounds(side, "PlayAgain");
            for (const Rect& part : {title, Bounds(side, "Portrait/Disc"), wins, again})
                EXPECT_TRUE(Inside(part, panel)) << name << ": a part runs off the panel";
            EXPECT_FALSE(Overlap(again, wins)) << name << ": Replay stands on the wins";
            if (EnumInt(winner) == i) EXPECT_FALSE(Overlap(again, Bounds(side, "Stars"))) << name;
            if (!low) continue;
            // A landscape game has the width to keep each part clear of the next.
            const float room = 20 * scale;
            EXPECT_GT(std::abs(title.Center().y - middle) - title.height / 2, 100 * scale)
                << name << ": the title stands close to the divider";
            if (EnumInt(winner) != i) continue;
            const Rect letters = Letters(*side.Find("Portrait/Name")->GetComponent<Label>());
            const Rect glow = Bounds(side, "Glow");
            for (const Rect& part : {Bounds(side, "Stars"), title, letters})
                EXPECT_FALSE(Overlap(Inflated(part, room), glow)) << name << ": the glow touches its neighbours";
        }
    }
}

TEST_P(StandingClear, TheRoundsPairCountsReadWholeInTheirPillsAtLargeNumbers) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenGame");
    auto* game = ScreenGame::_pInstance();
    ASSERT_TRUE(game);
    PlayerGamePanel* player = game->_pPlayer1Profile();
    PlayerGamePanel* opponent = game->_pPlayer2Profile();
    ASSERT_TRUE(player && opponent);
    // The count with its target after the slash, and the opponent's pairs, from one digit to two and back.
    const struct {
        int matches, target;
    } counts[] = {{0, 3}, {9, 10}, {10, 50}, {48, 50}, {99, 99}, {0, 3}};
    player->SetMatches(0, 3);
    UiSystem::Current().Layout();
    const float builtPill = player->_pRibbon()->GetComponent<RectTransform>()->WorldBounds().width;
    for (const auto& count : counts) {
        player->SetMatches(count.matches, count.target);
        opponent->SetMatches(count.matches, count.target);
        opponent->SetScore(count.matches);
        UiSystem::Current().Layout();
        const std::string shown = std::to_string(count.matches) + "/" + std::to_string(count.target);
        for (const PlayerGamePanel* side : {player, opponent}) {
            int read = 0;
            // A pill's own count, or an online opponent's pairs over the name's pill.
            for (const auto& [pill, path] : {std::pair{"Ribbon", "Ribbon/Count"},
                                             {"NameAlternative", "NameAlternative/Count"},
                                             {"Ribbon", "Score"}}) {
                const SceneObject* holder = side->Object().Find(pill);
                const SceneObject* text = side->Object().Find(path);
                if (!holder || !text || !holder->IsActiveInHierarchy() || !text->IsActiveInHierarchy()) continue;
                Label& label = *text->GetComponent<Label>();
                const std::string where = side->Object().Name() + "/" + path + " at " + shown;
                const auto [smallest, what] = SmallestText(const_cast<SceneObject&>(*text));
                EXPECT_GE(smallest, theme::kSmallestText - 0.5f) << where << ": " << what;
                const Rect letters = Letters(label);
                const Rect pillBox = holder->GetComponent<RectTransform>()->WorldBounds();
                const Rect box = text->GetComponent<RectTransform>()->WorldBounds();
                EXPECT_TRUE(Inside(letters, pillBox)) << where << ": the count runs off its pill";
                EXPECT_TRUE(Inside(letters, Inflated(box, 1))) << where << ": the count overflows its box";
                if (const SceneObject* name = holder->FindChild("Name"))
                    if (Label* words = name->GetComponent<Label>(); words && !words->Text().empty())
                        EXPECT_FALSE(Overlap(Letters(*words), letters)) << where << ": the count runs onto the name";
                ++read;
            }
            EXPECT_GE(read, 1) << side->Object().Name() << " shows no count";
        }
    }
    // A new round's short count stands on the pill as it was built again.
    EXPECT_EQ(player->_pRibbon()->GetComponent<RectTransform>()->WorldBounds().width, builtPill);
}

// A player's pill with no count on it (the memory match's, a boss's or a battle's) ends just past its banner, and the
// next round that counts pairs has the count's room on it again.
TEST_P(StandingClear, APlayersPillWithNoCountEndsJustPastItsBanner) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenGame");
    auto* panels = ScreenLayerPlayerGamePanels::_pInstance();
    ASSERT_TRUE(panels && panels->_pPlayer1GamePanel());
    PlayerGamePanel& player = *panels->_pPlayer1GamePanel();
    const auto right = [](const Rect& r) { return r.x + r.width; };
    UiSystem::Current().Layout();
    const float counted = player._pRibbon()->GetComponent<RectTransform>()->WorldBounds().width;
    for (const char* entry : {"ScreenMiniGameMemoryMatch", "ScreenGame"}) {
        Show(entry);
        UiSystem::Current().Layout();
        const Rect pill = player._pRibbon()->GetComponent<RectTransform>()->WorldBounds();
        const Rect banner = player._pImgBanner()->Object().GetComponent<RectTransform>()->WorldBounds();
        const SceneObject* count = player._pRibbon()->FindChild("Count");
        ASSERT_TRUE(count);
        if (count->IsActiveInHierarchy()) {
            EXPECT_EQ(pill.width, counted) << entry << ": the pill has lost its count's room";
        } else {
            // As far as the pill's round end needs to keep the banner's corners on it, and no further.
            EXPECT_LE(right(pill) - right(banner), pill.height / 2) << entry << ": an empty band ends the pill";
            EXPECT_GE(right(pill) - right(banner), pill.height / 4) << entry << ": the banner runs off the pill";
        }
    }
}

TEST_P(StandingClear, TheGallerysRoundsAgainstFelixShowHisPairsAsARoundsStartDoes) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const char* entry : {"ScreenPopupDebugOverlay", "ScreenPopupFtue"}) {
        Show(entry);
        driver.Frame();
        auto* panels = ScreenLayerPlayerGamePanels::_pInstance();
        ASSERT_TRUE(panels && panels->_pPlayer1GamePanel() && panels->_pPlayer2GamePanel()) << entry;
        // The opponent's name and pairs stand in a pill of their own.
        const SceneObject* pill = Named(panels->_pPlayer2GamePanel()->Object(), "NameAlternative");
        ASSERT_TRUE(pill) << entry << ": the opponent's pill does not show";
        const SceneObject* count = pill->FindChild("Count");
        ASSERT_TRUE(count && count->IsActiveInHierarchy()) << entry;
        EXPECT_EQ(count->GetComponent<Label>()->Text(), "0") << entry << ": the opponent's pill counts no pairs";
        const SceneObject* own = panels->_pPlayer1GamePanel()->_pRibbon()->FindChild("Count");
        ASSERT_TRUE(own && own->IsActiveInHierarchy()) << entry;
        EXPECT_EQ(own->GetComponent<Label>()->Text().substr(0, 1), "0") << entry << ": the player's pill counts none";
    }
}

TEST_P(StandingClear, TheEquippedTraysButtonsStandClearOfTheirItems) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const char* page : {"Emojis", "Phrases"}) {
        ShowFor(std::string("ScreenCollections_") + page, 1);
        UiSystem::Current().Layout();
        const SceneObject* screen = nullptr;
        for (ScreenBase<>* shown : ScreenFacade::Instance()->Screens())
            if (shown->_pIsShowing() && !shown->_pIsLayer() && shown->Object().Find("Pages")) screen = &shown->Object();
        ASSERT_TRUE(screen);
        const std::string slots = std::string("Pages/") + page + "/Equipped/Slide/Slots/";
        int checked = 0;
        for (int i = 0; i < 6; ++i) {
            const std::string slot = slots + "Slot" + std::to_string(i) + "/Curve/Equipped/";
            const SceneObject* remove = screen->Find(slot + "Remove");
            if (!remove || !remove->IsActiveInHierarchy()) continue;
            EXPECT_FALSE(Overlap(Bounds(*screen, slot + "Remove"), Bounds(*screen, slot + "Picture")))
                << page << " slot " << i << ": the button lies over the item";
            // What is drawn of the button, its outline included, stands a little apart from what is drawn of every
            // item in the tray: a phrase's bubble with its outline, its tail and its style's icon, or an emoji; a soft
            // shadow may reach beneath it.
            const Rect button = Inflated(Bounds(*screen, slot + "Remove/Outline"), 12);
            for (int j = 0; j < 6; ++j) {
                const SceneObject* item = screen->Find(slots + "Slot" + std::to_string(j) + "/Curve/Equipped/Picture");
                if (!item || !item->IsActiveInHierarchy()) continue;
                for (const auto& [piece, at] : Drawn(*item))
                    EXPECT_TRUE(piece.ends_with("/Shadow") || !Overlap(button, at))
                        << page << ": slot " << i << "'s button touches slot " << j << "'s " << piece;
            }
            ++checked;
        }
        EXPECT_GT(checked, 0) << page << " shows nothing equipped";
    }
}

TEST_P(StandingClear, EachScreensTitleStandsClearOfTheBackButton) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Each screen by the piece that stands at the top, level with the back button.
    const std::pair<const char*, const char*> titles[] = {{"ScreenEvents", "ActiveEventSeason"},
                                                          {"ScreenOnline", "Title"},
                                                          {"ScreenChapterSelect", "Title"},
                                                          {"ScreenEventSeasonHome", "Title"},
                                                          {"ScreenMpAutoMatchMaking", "Title"},
                                                          {"ScreenMpAutoMatchMaking3Plus", "Title"},
                                                          {"ScreenMpLobby", "Title"}};
    for (const auto& [entry, name] : titles) {
        ShowFor(entry, 1);
        UiSystem::Current().Layout();
        auto* back = ScreenLayerBackButton::_pInstance();
        ASSERT_TRUE(back && back->_pIsShowing()) << entry << " shows no back button";
        const Rect button = Bounds(back->Object(), "Holder/Back");
        const SceneObject* title = nullptr;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens())
            if (screen->_pIsShowing() && !screen->_pIsLayer() && (title = Named(screen->Object(), name))) break;
        ASSERT_TRUE(title) << entry << " shows no " << name;
        EXPECT_FALSE(Overlap(button, title->GetComponent<RectTransform>()->WorldBounds()))
            << entry << "'s " << name << " lies under the back button";
    }
}

TEST_P(StandingClear, TheStoryButtonZoomedByTheFirstLessonStaysInsideTheWindow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The gallery's home is a new player's, with the lesson that points at the story button.
    ShowFor("ScreenHome", 1);
    auto* home = ScreenHome::_pInstance();
    ASSERT_TRUE(home);
    UiSystem::Current().Layout();
    const SceneObject* story = Named(home->Object(), "Story");
    ASSERT_TRUE(story);
    ASSERT_GT(story->LocalScale().x, 1.25f) << "the lesson has not zoomed the button";
    EXPECT_TRUE(Inside(story->GetComponent<RectTransform>()->WorldBounds(), UiSystem::Current().Frame().visible));
}

TEST_P(StandingClear, TheHomeToursBubbleAndQuibbyStandInsideTheWindowAndInAWideOneClearOfTheLogoAndButtons) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The gallery's home is a new player's, whose tour of it opens; as in the gallery, the home comes up from
    // another screen, so the tour begins in the frame the home first shows.
    Show("ScreenEvents");
    Show("ScreenHome");
    auto* home = ScreenHome::_pInstance();
    auto* lesson = ScreenPopupFtue::_pInstance();
    ASSERT_TRUE(home && lesson && lesson->_pIsShowing());
    UiSystem::Current().Layout();
    const Rect bubble = Bounds(lesson->Object(), "Panel/Bubble");
    const Rect quibby = Bounds(lesson->Object(), "Panel/Character");
    // As a bubble beside what it teaches keeps a margin from every edge of the window, its outline and all.
    const Rect window = UiSystem::Current().Frame().visible;
    const Rect drawn = Bounds(lesson->Object(), "Panel/Bubble/Face/Outline");
    EXPECT_TRUE(Inside(drawn, Inflated(window, -FtueSpeech::kWindowMargin)))
        << "the bubble stands " << window.x + window.width - (drawn.x + drawn.width)
        << " units from the window's right, " << drawn.x - window.x << " from its left and "
        << window.y + window.height - (drawn.y + drawn.height) << " from its top";
    if (GetParam().landscape) {
        EXPECT_FALSE(Overlap(bubble, Bounds(home->Object(), "Logo"))) << "the bubble covers part of the logo";
        EXPECT_TRUE(Inside(quibby, UiSystem::Current().Frame().visible)) << "Quibby is cut off";
        for (const char* button : {"Story", "Online", "Friends", "Logo"}) {
            const SceneObject* piece = Named(home->Object(), button);
            ASSERT_TRUE(piece) << button;
            EXPECT_FALSE(Overlap(quibby, piece->GetComponent<RectTransform>()->WorldBounds()))
                << "the lesson's Quibby stands over " << button;
        }
    } else {
        // Upright, the bubble stands in the logo's place, which steps aside rather than peep out around it.
        EXPECT_FALSE(Named(home->Object(), "Logo")) << "the logo shows around the bubble";
    }
    // The lesson's Quibby talks in place of the home's own, which steps aside until the tour is over.
    EXPECT_FALSE(Named(home->Object(), "Quibby")) << "two Quibbys show at once";
    if (FtueModuleBase* tour = ControllerFtue::_pActiveModule()) tour->ForceFinish();
    EXPECT_TRUE(Named(home->Object(), "Quibby")) << "the home's Quibby does not come back after the tour";
    EXPECT_TRUE(Named(home->Object(), "Logo")) << "the logo does not come back after the tour";
}

TEST_P(StandingClear, TheSettingsPanelEndsBelowItsLastRowWithNoEmptyBand) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // In a round the settings show fewer rows than in the front end; the panel fits either.
    for (const char* before : {"ScreenGame", "ScreenEvents"}) {
        Show(before);
        Show("ScreenPopupSettings");
        auto* settings = ScreenPopupSettings::_pInstance();
        ASSERT_TRUE(settings);
        UiSystem::Current().Layout();
        const SceneObject* rows = Named(settings->Object(), "Rows");
        const SceneObject* foot = Named(settings->Object(), "Foot");
        ASSERT_TRUE(rows && foot);
        float lowest = std::numeric_limits<float>::max();
        for (size_t i = 0; i < rows->ChildCount(); ++i) {
            const SceneObject& row = rows->Child(i);
            bool holds = row.IsActiveInHierarchy() && row.ChildCount() == 0;
            for (size_t j = 0; j < row.ChildCount(); ++j) holds = holds || row.Child(j).IsActiveInHierarchy();
            if (holds) lowest = std::min(lowest, row.GetComponent<RectTransform>()->WorldBounds().y);
        }
        const Rect below = foot->GetComponent<RectTransform>()->WorldBounds();
        EXPECT_LT(lowest - (below.y + below.height), 120)
            << "over " << before << " the panel is empty above its foot, " << lowest - (below.y + below.height);
        EXPECT_GE(lowest, below.y + below.height) << "over " << before << " the rows run into the foot";
        ClosePopups();
    }
}

TEST_P(StandingClear, TheSettingsSmallButtonsStandAsFarApartAsOtherButtonRowsInsideTheRowsWidth) {
    ASSERT_NO_FATAL_FAILURE(OpenTheSettings());
    const SceneObject* row = Named(settings->Object(), "Buttons");
    ASSERT_TRUE(row);
    std::vector<Rect> faces;
    // Which show depends on the player; the gallery's shows all three.
    for (const char* name : {"Credits", "Privacy", "Advanced"})
        if (const SceneObject* holder = row->Find(name); holder && holder->IsActiveInHierarchy())
            faces.push_back(Bounds(*row, std::string(name) + "/Button"));
    ASSERT_GE(faces.size(), 2u);
    for (size_t i = 1; i < faces.size(); ++i)
        EXPECT_GE(faces[i].x - (faces[i - 1].x + faces[i - 1].width), 39 * unit)
            << "button " << i << " stands too close";
    const Rect name = Bounds(settings->Object(), "Popup/Panel/Body/Rows/Name");
    EXPECT_GE(faces.front().x, name.x - unit) << "the buttons run wider than the rows";
    EXPECT_LE(faces.back().x + faces.back().width, name.x + name.width + unit) << "the buttons run wider than the rows";
}

TEST_P(StandingClear, TheVolumeSlidersKnobsStayInsideTheirRowsAsTheSwitchesDo) {
    ASSERT_NO_FATAL_FAILURE(OpenTheSettings());
    const SceneObject* rows = Named(settings->Object(), "Rows");
    ASSERT_TRUE(rows);
    // The switches' right edges: where the rows' controls end.
    const Rect row = Bounds(*rows, "Vibration");
    const Rect toggle = Bounds(*rows, "Vibration/Switch");
    const float margin = row.x + row.width - (toggle.x + toggle.width);
    ASSERT_GT(margin, 20 * unit);
    for (const char* name : {"Music", "Sfx"}) {
        const SceneObject* holder = rows->Find(name);
        ASSERT_TRUE(holder);
        auto* slider = holder->Find("Slider")->GetComponent<Slider>();
        ASSERT_TRUE(slider);
        const Rect own = Bounds(*rows, name);
        // At no volume and at full: the knob follows the value as the frame ends.
        for (float value : {-1e6f, 1e6f}) {
            slider->SetValue(value, false);
            driver.RunSeconds(0.1);
            UiSystem::Current().Layout();
            value = slider->NormalizedValue();
            const Rect knob = Bounds(*rows, std::string(name) + "/Slider/Handle");
            EXPECT_LE(knob.x + knob.width, own.x + own.width - margin + unit)
                << name << " at " << value << ": the knob runs nearer the row's edge than the switches";
            EXPECT_GE(knob.y, own.y) << name << " at " << value << ": the knob runs off the row";
        }
    }
}

TEST_P(StandingClear, TheDailyQuestsPanelEndsBelowItsLastCardWithNoEmptyBand) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenEvents");
    Show("ScreenPopupDailyQuests");
    auto* popup = ScreenPopupDailyQuests::_pInstance();
    ASSERT_TRUE(popup);
    driver.RunSeconds(1);
    UiSystem::Current().Layout();
    const Rect last = Bounds(popup->Object(), "Popup/Panel/Body/Quests/Quest3");
    const Rect foot = Bounds(popup->Object(), "Popup/Panel/Body/EndsIn");
    const Rect panel = Bounds(popup->Object(), "Popup/Panel");
    EXPECT_GE(last.y, foot.y + foot.height) << "the last card runs into the countdown";
    EXPECT_LT(last.y - (foot.y + foot.height), 120)
        << "the panel is empty between its last card and the countdown, " << last.y - (foot.y + foot.height);
    EXPECT_TRUE(Inside(foot, panel));
    EXPECT_TRUE(Inside(panel, UiSystem::Current().Frame().visible));
}

TEST_P(StandingClear, EachDailyQuestsWordsKeepRoomFromItsCoins) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPopupDailyQuests", 1);
    auto* popup = ScreenPopupDailyQuests::_pInstance();
    ASSERT_TRUE(popup && popup->_pIsShowing());
    UiSystem::Current().Layout();
    for (int quest = 1; quest <= 3; ++quest) {
        // A quest's words may run to the end of their box, whichever quest the day brings.
        const std::string card = "Popup/Panel/Body/Quests/Quest" + std::to_string(quest);
        const Rect words = Bounds(popup->Object(), card + "/Objective");
        const Rect coin = Bounds(popup->Object(), card + "/Coins/Coin");
        const float scale =
            coin.width / popup->Object().Find(card + "/Coins/Coin")->GetComponent<RectTransform>()->SizeDelta().x;
        EXPECT_GT(coin.x - (words.x + words.width), 40 * scale)
            << "quest " << quest << "'s words may run up to its coin, " << (coin.x - (words.x + words.width)) / scale
            << " units from it";
        // The longest of the quests' words still fit at their full size.
        Label& label = *popup->Object().Find(card + "/Objective")->GetComponent<Label>();
        const std::string shown = label.Text();
        label.SetText("Find 25: balloon bubble or bowling ball");
        ASSERT_FALSE(label.Layout().glyphs.empty());
        EXPECT_EQ(label.Layout().glyphs.front().size, label.Style().size) << "the longest quest's words shrink";
        label.SetText(shown);
    }
}

TEST_P(StandingClear, TheQuestToastsWordsTakeTwoLinesAtTheirFullSizeClearOfItsCoinsAndBar) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The toast that follows a round, over the results, and the one of the "all quests" progress.
    for (const char* entry : {"ScreenPopupResults", "ScreenPopupDailyQuests"}) {
        ShowFor(entry, 1);
        ScreenBase<>* popup = ScreenFacade::Instance()->FindScreen(entry);
        ASSERT_TRUE(popup && popup->_pIsShowing()) << entry;
        auto* toast = popup->Object().GetComponentInChildren<DailyQuestProgressToast>(true);
        ASSERT_TRUE(toast && toast->_txtObjective && toast->_txtCoins) << entry;
        toast->Object().SetActive(true);
        if (SceneObject* coins = toast->_txtCoins->Object().Parent()) coins->SetActive(true);
        Label& words = *toast->_txtObjective;
        words.SetText("Find 25: balloon bubble or bowling ball");
        UiSystem::Current().Layout();
        ASSERT_FALSE(words.Layout().glyphs.empty()) << entry;
        EXPECT_EQ(words.Layout().glyphs.front().size, words.Style().size)
            << entry << ": a quest of two lines shrinks its words";
        const SceneObject& panel = toast->_animRoot->Object();
        const Rect letters = Letters(words);
        const Rect coin = Bounds(panel, "Coins/Coin");
        const float scale = coin.width / panel.Find("Coins/Coin")->GetComponent<RectTransform>()->SizeDelta().x;
        EXPECT_GT(coin.x - (letters.x + letters.width), 40 * scale) << entry << ": the words run up to the coin";
        EXPECT_TRUE(Inside(letters, toast->_animRoot->WorldBounds())) << entry << ": the words run off the toast";
        EXPECT_FALSE(Overlap(letters, Bounds(panel, "Progress"))) << entry << ": the words run onto the bar";
    }
}

TEST_P(StandingClear, TheMailPanelEndsJustBelowItsRowsAndScrollsThoseThatDoNotFit) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenPopupMail");
    auto* popup = ScreenPopupMail::_pInstance();
    ControllerMail* mailbox = ControllerMail::_pInstance();
    ASSERT_TRUE(popup && mailbox);
    const Rect window = UiSystem::Current().Frame().visible;
    for (const size_t count : {size_t{0}, size_t{1}, size_t{2}, size_t{12}}) {
        while (mailbox->_pHasMail()) mailbox->RemoveMail(mailbox->_pMail().front().get());
        for (size_t i = 0; i < count; ++i)
            mailbox->AddNewMail(std::make_shared<MailSystemMessage>("Mail " + std::to_string(i), "Quibby"));
        driver.RunSeconds(0.5);
        UiSystem::Current().Layout();
        const Rect panel = Bounds(popup->Object(), "Popup/Panel");
        const Rect title = Bounds(popup->Object(), "Popup/Panel/Title");
        const Rect tray = Bounds(popup->Object(), "Popup/Panel/Body/MessagesPage/Tray");
        const Rect viewport = Bounds(popup->Object(), "Popup/Panel/Body/MessagesPage/Tray/Viewport");
        EXPECT_TRUE(Inside(panel, window) && Inside(title, window)) << count << " mails: the panel is cut off";
        const auto [size, where] = SmallestText(popup->Object());
        EXPECT_GE(size, theme::kSmallestText - 0.5f) << count << " mails: " << where << " is drawn at " << size;
        float lowest = tray.y + tray.height;
        const std::string last = "Popup/Panel/Body/MessagesPage/Tray/Viewport/Rows/Mail" + std::to_string(count);
        if (count == 0) {
            lowest = Bounds(popup->Object(), "Popup/Panel/Body/MessagesPage/Tray/Empty/Lines/Text").y;
        } else if (count <= 7) {
            for (size_t i = 1; i <= count; ++i) {
                const std::string row = "Popup/Panel/Body/MessagesPage/Tray/Viewport/Rows/Mail" + std::to_string(i);
                EXPECT_TRUE(Inside(Bounds(popup->Object(), row), viewport))
                    << count << " mails: row " << i << " is cut";
            }
            lowest = Bounds(popup->Object(), last).y;
        } else {
            // The rows that do not fit wait below the tray and scroll up into it.
            EXPECT_LT(Bounds(popup->Object(), last).y + 1, viewport.y) << "the last of many mails shows at once";
            auto* scroll = popup->Object().Find("Popup/Panel/Body/MessagesPage/Tray")->GetComponent<ScrollView>();
            ASSERT_TRUE(scroll);
            scroll->SetNormalizedPosition({0, 0});
            UiSystem::Current().Layout();
            EXPECT_TRUE(Inside(Bounds(popup->Object(), last), viewport)) << "the last of many mails cannot be reached";
            lowest = viewport.y;
        }
        // The panel ends a little below what the page shows: no more than a row's height of sand and cream.
        EXPECT_LT(lowest - panel.y, 0.2f * panel.width) << count << " mails: an empty band under the rows";
        // The tickets page stands in the same room, and its tab does not move the tabs.
        const Rect tabs = Bounds(popup->Object(), "Popup/Panel/Body/Tabs");
        ASSERT_TRUE(driver.Command("tap MAIL_TICKETS_TAB").find("\"ok\":true") != std::string::npos);
        driver.RunSeconds(0.2);
        UiSystem::Current().Layout();
        EXPECT_EQ(Bounds(popup->Object(), "Popup/Panel/Body/Tabs").y, tabs.y) << count << " mails: the tabs move";
        EXPECT_TRUE(Inside(Bounds(popup->Object(), "Popup/Panel/Body/TicketsPage/Empty/Lines/Text"), panel));
        EXPECT_TRUE(Inside(Bounds(popup->Object(), "Popup/Panel/Body/TicketsPage/Empty/Lines/Ticket"), panel));
        driver.Command("tap MAIL_MESSAGES_TAB");
        driver.RunSeconds(0.2);
    }
}

TEST_P(StandingClear, TheFreezeLessonOfTheGalleryShowsTheButtonItTeaches) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenPopupFtue");
    auto* lesson = ScreenPopupFtue::_pInstance();
    ASSERT_TRUE(lesson && lesson->_pIsShowing());
    UiSystem::Current().Layout();
    const ProjectButton* button = ProjectButton::GetButtonById("POWERUP_BUTTON_GAME");
    ASSERT_TRUE(button && button->Object().IsActiveInHierarchy()) << "the table shows no power-up button";
    const Rect shown = button->Object().GetComponent<RectTransform>()->WorldBounds();
    EXPECT_TRUE(Inside(shown, UiSystem::Current().Frame().visible));
    EXPECT_FALSE(Overlap(shown, Bounds(lesson->Object(), "Panel/Bubble"))) << "the bubble hides the button";
    EXPECT_FALSE(Overlap(shown, Bounds(lesson->Object(), "Panel/Character"))) << "the lesson's character hides it";
    // Tamsi stands above the star bar and its stars, which a landscape table brings low.
    auto* bars = ScreenLayerGameProgressBars::_pInstance();
    const SceneObject* bar = bars ? bars->_pSliderStarProgressBar() : nullptr;
    ASSERT_TRUE(bar && bar->IsActiveInHierarchy()) << "the round shows no star bar";
    const Rect character = Bounds(lesson->Object(), "Panel/Character");
    for (const RectTransform* part : bar->GetComponentsInChildren<RectTransform>())
        EXPECT_FALSE(Overlap(character, part->WorldBounds())) << "Tamsi stands over " << part->Object().Path();
    // And above the player's name ribbon and picture beside the bar.
    auto* panels = ScreenLayerPlayerGamePanels::_pInstance();
    const PlayerGamePanel* player = panels ? panels->_pPlayer1GamePanel() : nullptr;
    ASSERT_TRUE(player && player->_pRibbon() && player->_pProfilePic());
    for (const SceneObject* part : {player->_pRibbon(), &player->_pProfilePic()->Object()})
        if (part->IsActiveInHierarchy())
            EXPECT_FALSE(Overlap(character, part->GetComponent<RectTransform>()->WorldBounds()))
                << "Tamsi stands over " << part->Path();
    EXPECT_TRUE(Inside(Bounds(lesson->Object(), "Panel/Bubble"), UiSystem::Current().Frame().visible));
    bool pointed = false;
    for (const FtueFinger* finger : Scenes::FindComponents<FtueFinger>())
        pointed = pointed || finger->Object().IsActiveInHierarchy();
    EXPECT_TRUE(pointed) << "no finger points at the button";
}

TEST_P(StandingClear, TheLockOrVideoOfAPhraseOrChatStyleCardInTheShopStandsClearOfItsPrice) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Their bubble fills the stage, so the lock stands at the card's foot beside the price.
    for (const char* page : {"Phrases", "ChatStyles"}) {
        ShowFor(std::string("ScreenShop_") + page, 1);
        auto* shop = ScreenShop::_pInstance();
        ASSERT_TRUE(shop);
        UiSystem::Current().Layout();
        int checked = 0;
        for (const CollectionItemButton* card : shop->Object().GetComponentsInChildren<CollectionItemButton>(false)) {
            const SceneObject& face = card->Object();
            const SceneObject* price = face.Find("NotOwned");
            if (!face.IsActiveInHierarchy() || !price || !price->IsActiveInHierarchy()) continue;
            for (const char* mark : {"Marks/Padlock", "Marks/Video"}) {
                const SceneObject* shown = face.Find(mark);
                if (!shown || !shown->IsActiveInHierarchy()) continue;
                const Rect at = shown->GetComponent<RectTransform>()->WorldBounds();
                // The price's slab draws its outline and lip a little beyond its rectangle.
                EXPECT_FALSE(Overlap(at, Inflated(Bounds(face, "NotOwned"), 12)))
                    << page << ": " << card->_id << "'s " << mark << " touches its price";
                EXPECT_TRUE(Inside(at, face.GetComponent<RectTransform>()->WorldBounds()))
                    << page << ": " << card->_id << "'s " << mark << " stands off its card";
                ++checked;
            }
        }
        EXPECT_GT(checked, 2) << page << " shows too few locked cards to tell";
    }
}

TEST_P(StandingClear, TheMarksOfAPhraseOrChatStyleCardStandClearOfItsBubble) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The gallery's player has some phrases and a chat style equipped, and others locked: a tick or a lock shows
    // on most cards of both pages.
    for (const char* page : {"Phrases", "ChatStyles"}) {
        ShowFor(std::string("ScreenCollections_") + page, 1);
        auto* collections = ScreenCollections::_pInstance();
        ASSERT_TRUE(collections);
        UiSystem::Current().Layout();
        const SceneObject* grid = Named(collections->Object(), page);
        ASSERT_TRUE(grid);
        int checked = 0, equipped = 0;
        for (const CollectionItemButton* card : grid->GetComponentsInChildren<CollectionItemButton>(false)) {
            const SceneObject& face = card->Object();
            const Rect bubble = Bounds(face, "Stage/Visual/Bubble");
            for (const char* mark : {"Selected", "Marks/Padlock", "Marks/Video"}) {
                const SceneObject* shown = face.Find(mark);
                if (!shown || !shown->IsActiveInHierarchy()) continue;
                const Rect at = shown->GetComponent<RectTransform>()->WorldBounds();
                EXPECT_FALSE(Overlap(at, bubble)) << page << ": " << card->_id << "'s " << mark << " covers its bubble";
                EXPECT_FALSE(Overlap(at, Bounds(face, "Name")))
                    << page << ": " << card->_id << "'s " << mark << " covers its name";
                EXPECT_TRUE(Inside(at, face.GetComponent<RectTransform>()->WorldBounds()));
                ++checked;
            }
            // An equipped card shows one tick: its equipped mark stands over the tick of an item owned.
            const SceneObject* selected = face.Find("Selected");
            const SceneObject* owned = face.Find("Owned");
            if (selected && selected->IsActiveInHierarchy() && owned && owned->IsActiveInHierarchy()) {
                EXPECT_TRUE(Inside(Bounds(face, "Owned"), Bounds(face, "Selected")))
                    << page << ": " << card->_id << " shows two ticks";
                ++equipped;
            }
        }
        EXPECT_GT(checked, 2) << page << " shows too few marks to tell";
        EXPECT_GT(equipped, 0) << page << " shows nothing equipped";
    }
}

TEST_P(StandingClear, APhrasesBubbleItsTailAndItsStylesIconStandInsideWhatHoldsThem) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The gallery's player speaks in a chat style with an icon, which stands over its bubble's corner: on a card it
    // stays inside the card, in the equipped tray inside its slot, and on the purchase popup inside the picture's tray.
    for (const char* entry :
         {"ScreenShop_Phrases", "ScreenCollections_Phrases", "ScreenPopupSoftPurchaseConfirm_Phrase"}) {
        ShowFor(entry, 1);
        UiSystem::Current().Layout();
        int bubbles = 0, icons = 0;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens())
            for (PhraseBubble* bubble : screen->Object().GetComponentsInChildren<PhraseBubble>(false)) {
                const SceneObject* drawnOn = bubble->Object().Parent();
                // The card, the slot, or the popup's tray the bubble stands on.
                const SceneObject* holder = nullptr;
                for (const SceneObject* up = drawnOn; up && !holder; up = up->Parent()) {
                    if (up->GetComponent<CollectionItemButton>() || up->Name() == "Curve")
                        holder = up;
                    else if (up->Name() == "Item" && up->Find("Stage"))
                        holder = up->Find("Stage");
                }
                ASSERT_TRUE(holder) << entry << ": " << bubble->Object().Path() << " stands on nothing known";
                const Rect room = holder->GetComponent<RectTransform>()->WorldBounds();
                for (const auto& [piece, at] : Drawn(*drawnOn)) {
                    if (piece.ends_with("/Shadow")) continue;
                    EXPECT_TRUE(Inside(at, room))
                        << entry << ": " << piece << " runs out of " << holder->Path() << " (" << at.y << " to "
                        << at.y + at.height << " in " << room.y << " to " << room.y + room.height << ")";
                    if (piece.ends_with("/Icon")) ++icons;
                }
                ++bubbles;
            }
        EXPECT_GT(bubbles, 0) << entry << " shows no phrase";
        EXPECT_GT(icons, 0) << entry << " shows no style's icon on a phrase";
    }
}

TEST_P(StandingClear, TheEquippedTrayLeavesTheItemsTwoWholeRows) {
    ExpectTheEquippedTrayToLeaveTheItemsTwoWholeRows();
}

TEST_P(StandingClear, AnItemsNameOfTwoLinesStandsClearOfItsPictureThePriceOrTickBelowItAndTheCardsSides) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Emojis and phrases have the longest names: the shop's carry prices, the collections' the ticks of those owned; a
    // phrase's bubble stands over its name.
    for (const char* entry :
         {"ScreenShop_Emojis", "ScreenCollections_Emojis", "ScreenShop_Avatars", "ScreenShop_Phrases"}) {
        ShowFor(entry, 1);
        UiSystem::Current().Layout();
        int twoLines = 0;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens()) {
            if (!screen->_pIsShowing() || screen->_pIsLayer()) continue;
            for (CollectionItemButton* card : screen->Object().GetComponentsInChildren<CollectionItemButton>()) {
                const SceneObject& face = card->Object();
                Label* name = face.FindChild("Name") ? face.FindChild("Name")->GetComponent<Label>() : nullptr;
                if (!face.IsActiveInHierarchy() || !name || name->Text().empty()) continue;
                if (name->Layout().glyphs.empty()) continue;
                const TextLayout& layout = name->Layout();
                const Rect letters = Letters(*name);
                twoLines += layout.lines.size() > 1;
                // Off the card's sides by half the smallest letters' height.
                const Rect sides = face.GetComponent<RectTransform>()->WorldBounds();
                EXPECT_TRUE(letters.x >= sides.x + theme::kSmallestText / 2 &&
                            letters.x + letters.width <= sides.x + sides.width - theme::kSmallestText / 2)
                    << entry << ": " << card->_id << "'s name \"" << layout.shown << "\" runs to the card's side";
                const Rect ink = Inflated(letters, 12);
                for (const char* piece : {"Stage", "Stage/Visual/Bubble/Outline", "Stage/Visual/Tail/Outline", "Owned",
                                          "NotOwned/Outline", "Selected/Outline"}) {
                    const SceneObject* shown = face.Find(piece);
                    if (!shown || !shown->IsActiveInHierarchy()) continue;
                    EXPECT_FALSE(Overlap(ink, shown->GetComponent<RectTransform>()->WorldBounds()))
                        << entry << ": " << card->_id << "'s name \"" << layout.shown << "\" stands close to its "
                        << piece;
                }
            }
        }
        // The collections show every emoji, those owned from the start too, and the longest names take two lines.
        if (std::string(entry) == "ScreenCollections_Emojis")
            EXPECT_GT(twoLines, 0) << entry << " shows no name of two lines";
    }
}

TEST_P(StandingClear, TheMoreSettingsPanelEndsBelowItsLastButtonWhicheverShow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // An adult sees the redeem code alone; a younger player the parental controls too.
    for (const bool adult : {true, false}) {
        ControllerPlayerProfile::_pPlayerDoB(Clock::Current().UtcNow().AddYears(adult ? -30 : -10));
        Show("ScreenPopupAdvancedSettings");
        auto* popup = ScreenPopupAdvancedSettings::_pInstance();
        ASSERT_TRUE(popup);
        driver.RunSeconds(1);
        UiSystem::Current().Layout();
        const SceneObject* buttons = Named(popup->Object(), "Buttons");
        ASSERT_TRUE(buttons);
        float lowest = std::numeric_limits<float>::max();
        int shown = 0;
        for (size_t i = 0; i < buttons->ChildCount(); ++i)
            if (const SceneObject& button = buttons->Child(i); button.IsActiveInHierarchy()) {
                lowest = std::min(lowest, button.GetComponent<RectTransform>()->WorldBounds().y);
                ++shown;
            }
        EXPECT_EQ(shown, adult ? 1 : 2);
        const Rect panel = Bounds(popup->Object(), "Popup/Panel");
        EXPECT_GE(lowest - panel.y, 60) << "the last button runs off the panel";
        EXPECT_LT(lowest - panel.y, 180) << "the panel is empty below its last button, " << lowest - panel.y;
        ClosePopups();
    }
}

TEST_P(StandingClear, RewardCardsAreLargeEnoughToReadWhereverTheyShow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Cards with a name, a kind and a rarity, with an amount and what it counts, and a key: the first chapter's
    // level rewards and its deck's prizes, a quest's rewards, a chest's contents and a finished deck's prizes.
    for (const char* entry : {"ScreenPopupChapterRewards", "ScreenPopupChapterStickers", "ScreenPopupRewards",
                              "ScreenPopupChestContents", "ScreenPopupDeckComplete"}) {
        ScreenBase<>* popup = ShowTopmost(entry, 3);
        ASSERT_TRUE(popup) << entry;
        int cards = 0;
        for (RewardBase* card : popup->Object().GetComponentsInChildren<RewardBase>()) {
            const auto [size, where] = SmallestText(card->Object());
            EXPECT_GE(size, theme::kSmallestText - 0.5f) << entry << ": " << where << " is drawn at " << size;
            ++cards;
        }
        EXPECT_GT(cards, 0) << entry << " shows no reward card";
        ClosePopups();
    }
}

TEST_P(StandingClear, EveryItemThatCanBeARewardReadsWholeOnItsCard) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The cards stand where a reveal shows them, on the rewards' panel.
    ShowFor("ScreenPopupRewards", 4);
    auto* popup = ScreenPopupRewards::_pInstance();
    const CollectionDatas* collections = GameData::_pCollections();
    ASSERT_TRUE(popup && collections);
    SceneObject* panel = popup->Object().Find("Content/Panel");
    ASSERT_TRUE(panel);
    std::vector<RewardDisplay> rewards;
    for (const CollectionItem* item : collections->GetItems())
        if (item->_pCollectionType() != eCollectionType::MEDAL &&
            item->_pCollectionType() != eCollectionType::SOCIAL_FX)
            rewards.emplace_back(eRewardSource::MYSTERY_BOX, *item, "");
    for (const eRewardType type : {eRewardType::POWERUP_FREEZE, eRewardType::POWERUP_HAMMER, eRewardType::POWERUP_WAND})
        for (const int count : {1, 3}) rewards.emplace_back(eRewardSource::MYSTERY_BOX, type, "", count, "");
    ASSERT_GT(rewards.size(), 100u) << "the shipped content holds fewer items than it should";
    std::map<std::string, int> rarities;
    for (const RewardDisplay& reward : rewards) {
        SceneObject* card = UIData::GetRewardTemplateInstance(&reward, *panel, true, true);
        ASSERT_TRUE(card) << reward._pCollectionItemID();
        UiSystem::Current().Layout();
        const std::string what = std::string(EnumName(reward._pRewardType())) + " " + reward._pCollectionItemID();
        const auto [size, where] = SmallestText(*card);
        EXPECT_GE(size, theme::kSmallestText - 0.5f) << what << ": " << where << " is drawn at " << size;
        const Rect bounds = card->GetComponent<RectTransform>()->WorldBounds();
        const SceneObject* icon = Named(*card, "Icon");
        // The card's own words, below its picture, on the face over its slab's; the rarity's tag stands across its
        // top edge.
        const SceneObject* anim = card->Find("Anim");
        ASSERT_TRUE(anim) << what;
        const SceneObject* face = nullptr;
        for (size_t i = 0; i < anim->ChildCount(); ++i)
            if (anim->Child(i).Name() == "Face") face = &anim->Child(i);
        ASSERT_TRUE(face) << what;
        for (Label* label : face->GetComponentsInChildren<Label>()) {
            if (!label->Object().IsActiveInHierarchy() || label->Text().empty()) continue;
            const Rect box = label->Object().GetComponent<RectTransform>()->WorldBounds();
            EXPECT_FALSE(label->Overflows()) << what << ": \"" << label->Layout().shown << "\" runs out of its box";
            EXPECT_TRUE(Inside(box, Inflated(bounds, 1)))
                << what << ": \"" << label->Layout().shown << "\" leaves the card";
            // The words keep clear of the card's outline by as much again as it is thick.
            constexpr float kOutline = 10;
            const Rect letters = Letters(*label);
            EXPECT_GE(letters.x, bounds.x + 2 * kOutline)
                << what << ": \"" << label->Layout().shown << "\" touches the card's left edge";
            EXPECT_LE(letters.x + letters.width, bounds.x + bounds.width - 2 * kOutline)
                << what << ": \"" << label->Layout().shown << "\" touches the card's right edge";
            if (icon && label->Object().Name() == "Name")
                EXPECT_FALSE(Overlap(box, icon->GetComponent<RectTransform>()->WorldBounds()))
                    << what << ": \"" << label->Layout().shown << "\" runs onto the picture";
        }
        // The rarity's word keeps clear of its tag's round ends, by about half the tag's height.
        if (const SceneObject* tag = Named(*anim, "Rarity")) {
            const RectTransform& rect = *tag->GetComponent<RectTransform>();
            const Rect edges = rect.WorldBounds();
            const float end = 34 * edges.height / rect.SizeDelta().y;
            Label& word = *tag->Find("Text")->GetComponent<Label>();
            const Rect letters = Letters(word);
            EXPECT_GE(letters.x, edges.x + end)
                << what << ": \"" << word.Layout().shown << "\" runs onto its tag's end";
            EXPECT_LE(letters.x + letters.width, edges.x + edges.width - end)
                << what << ": \"" << word.Layout().shown << "\" runs onto its tag's end";
            EXPECT_GE(edges.x, bounds.x - 1) << what << ": the rarity's tag is wider than the card";
            EXPECT_LE(edges.x + edges.width, bounds.x + bounds.width + 1)
                << what << ": the rarity's tag is wider than the card";
            ++rarities[word.Layout().shown];
            // The picture stands clear below the tag, by more than the outline drawn around each: a phrase's or a
            // chat style's bubble, or the card's picture.
            const SceneObject* bubble = Named(*card, "Bubble");
            if (const SceneObject* picture = bubble ? bubble : icon; picture && picture->IsActiveInHierarchy()) {
                float top = -std::numeric_limits<float>::max();
                for (const Vector2& point : PictureInk(*picture->GetComponent<Picture>())) top = std::max(top, point.y);
                EXPECT_GE(edges.y - top, 16) << what << ": its picture stands " << edges.y - top << " below the tag";
            }
        }
        card->Destroy();
        driver.RunSeconds(0.02);
    }
    for (const char* rarity : {"Common", "Rare", "Epic", "Legendary"})
        EXPECT_GT(rarities[rarity], 0) << "no card shows the rarity " << rarity;
}

TEST_P(StandingClear, TheOnlineGameInfosPlayersStandClearOfTheStakeButtonsAtEveryStake) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenPopupOnlineGameInfo");
    auto* popup = ScreenPopupOnlineGameInfo::_pInstance();
    ASSERT_TRUE(popup);
    driver.RunSeconds(2);
    const std::string players = "Popup/Panel/Body/Lines/Players/";
    for (int step = 0; step < 3; ++step) {
        UiSystem::Current().Layout();
        const Rect minus = Bounds(popup->Object(), players + "Decrease");
        const Rect plus = Bounds(popup->Object(), players + "Increase");
        int shown = 0;
        for (int i = 0; i < 4; ++i) {
            const Rect disc = Bounds(popup->Object(), players + "Stake/Fan/Player" + std::to_string(i));
            if (disc.width < 1) continue;
            ++shown;
            EXPECT_FALSE(Overlap(Inflated(disc, 10), minus)) << "player " << i << " at stake " << popup->_pStake();
            EXPECT_FALSE(Overlap(Inflated(disc, 10), plus)) << "player " << i << " at stake " << popup->_pStake();
        }
        EXPECT_EQ(shown, popup->_pStake() + 1);
        popup->OnBtnIncreasePlayers();
        driver.RunSeconds(2);
    }
}

TEST_P(StandingClear, TheOnlineGameInfosPlayButtonsStandJustBelowItsDeckWithOrWithoutTheHeader) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenPopupOnlineGameInfo");
    auto* popup = ScreenPopupOnlineGameInfo::_pInstance();
    ASSERT_TRUE(popup);
    driver.RunSeconds(2);
    UiSystem::Current().Layout();
    // A landscape game shows no header: the panel is as much shorter, so that no empty band stands in its place
    // between the deck and the play buttons.
    const Rect deck = Bounds(popup->Object(), "Popup/Panel/Body/Lines/Deck");
    const Rect play = Bounds(popup->Object(), "Popup/Panel/Play");
    const Rect panel = popup->_pRectPopup()->WorldBounds();
    EXPECT_GT(deck.y, play.y + play.height) << "the deck runs into the play buttons";
    EXPECT_LT(deck.y - (play.y + play.height), 0.12f * panel.width) << "an empty band stands above the play buttons";
    EXPECT_TRUE(Inside(panel, UiSystem::Current().Frame().visible)) << "the panel is cut off";
}

TEST_P(StandingClear, TheResultsStarsStandOnTheTitlesRibbonInsideTheWindowAndClearOfThePlayersStrip) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenPopupResults");
    auto* popup = ScreenPopupResults::_pInstance();
    ASSERT_TRUE(popup);
    driver.RunSeconds(3);
    UiSystem::Current().Layout();
    const Rect ribbon = Bounds(popup->Object(), "Popup/Panel/Title");
    const float ribbonTop = ribbon.y + ribbon.height;
    auto* strip = ScreenLayerPlayerInfoStrip::_pInstance();
    for (int i = 0; i < 3; ++i) {
        const Rect star = Bounds(popup->Object(), "Popup/Panel/Stars/Star" + std::to_string(i) + "/Picture");
        // Their feet rest on the ribbon's top edge: a little behind it at most, and never floating above it.
        EXPECT_LE(ribbonTop - star.y, star.height * 0.15f) << "star " << i << " sits behind the ribbon";
        EXPECT_LE(star.y - ribbonTop, star.height * 0.15f) << "star " << i << " floats above the ribbon";
        EXPECT_TRUE(Inside(star, UiSystem::Current().Frame().visible))
            << "star " << i << " top " << star.y + star.height << " window top "
            << UiSystem::Current().Frame().visible.y + UiSystem::Current().Frame().visible.height;
        if (strip && strip->_pIsShowing())
            EXPECT_FALSE(Overlap(star, Bounds(strip->Object(), "InfoStrip"))) << "star " << i << " covers the strip";
    }
}

// Where the results' lines stand: each showing line's drawn pieces, top to bottom, and the title's ribbon, the stars
// and the buttons around them.
struct ResultsFrame {
    std::vector<std::pair<std::string, Rect>> lines;
    Rect ribbon, buttons, panel;
    std::vector<Rect> stars;
};

// Each line of the results, configured as a round of that kind ends it.
struct ResultsCase {
    const char* name;
    eLevelType type;
    bool opponent;
    eLocalPlayer winner;
};

TEST_P(StandingClear, TheResultsPlayersStandJustBelowTheTitleAndTheRowsJustAboveTheButtons) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenPopupResults");
    auto* popup = ScreenPopupResults::_pInstance();
    ASSERT_TRUE(popup);
    const auto frame = [&] {
        UiSystem::Current().Layout();
        ResultsFrame at{{},
                        Bounds(popup->Object(), "Popup/Panel/Title"),
                        Bounds(popup->Object(), "Popup/Panel/Body/Buttons"),
                        Bounds(popup->Object(), "Popup/Panel")};
        const SceneObject* lines = popup->Object().Find("Popup/Panel/Body/Lines");
        for (size_t i = 0; lines && i < lines->ChildCount(); ++i) {
            const SceneObject& line = lines->Child(i);
            if (!line.IsActiveInHierarchy()) continue;
            Rect all{0, 0, 0, 0};
            std::vector<std::pair<std::string, Rect>> pieces = Drawn(line);
            for (Label* label : line.GetComponentsInChildren<Label>())
                if (label->Object().IsActiveInHierarchy() && !label->Text().empty())
                    pieces.emplace_back(label->Object().Path(), Ink(*label));
            for (const auto& [path, rect] : pieces) {
                if (path.ends_with("/Shadow")) continue;  // a soft shadow may spread under its neighbours
                if (all.width == 0) all = rect;
                const float right = std::max(all.x + all.width, rect.x + rect.width);
                const float top = std::max(all.y + all.height, rect.y + rect.height);
                all.x = std::min(all.x, rect.x), all.y = std::min(all.y, rect.y);
                all.width = right - all.x, all.height = top - all.y;
            }
            if (all.width > 0) at.lines.emplace_back(line.Name(), all);
        }
        if (const SceneObject* stars = popup->Object().Find("Popup/Panel/Stars"); stars && stars->IsActiveInHierarchy())
            for (const auto& [path, rect] : Drawn(*stars)) at.stars.push_back(rect);
        return at;
    };
    const auto check = [&](const std::string& what) {
        const ResultsFrame at = frame();
        ASSERT_FALSE(at.lines.empty()) << what;
        const Rect& first = at.lines.front().second;
        const Rect& last = at.lines.back().second;
        const float above = at.ribbon.y - (first.y + first.height);
        const float below = last.y - (at.buttons.y + at.buttons.height);
        EXPECT_GT(above, 0) << what << ": the players run into the title";
        EXPECT_LT(above, 0.1f * at.panel.width) << what << ": an empty band stands under the title, " << above;
        EXPECT_GT(below, 0) << what << ": the rows run into the buttons";
        EXPECT_LT(below, 0.1f * at.panel.width) << what << ": an empty band stands above the buttons, " << below;
        for (size_t i = 1; i < at.lines.size(); ++i)
            EXPECT_FALSE(Overlap(at.lines[i - 1].second, at.lines[i].second))
                << what << ": " << at.lines[i - 1].first << " runs into " << at.lines[i].first;
        for (const Rect& star : at.stars)
            for (const auto& [name, line] : at.lines) EXPECT_FALSE(Overlap(star, line)) << what << ": " << name;
        const Rect window = UiSystem::Current().Frame().visible;
        EXPECT_TRUE(Inside(at.panel, window)) << what << ": the panel is cut off";
        for (const Rect& star : at.stars) EXPECT_TRUE(Inside(star, window)) << what << ": a star is cut off";
    };
    driver.RunSeconds(3);
    check("the gallery's win");

    const ResultsPlayerInfo player = ResultsPlayer(4, 2);
    const ResultsPlayerInfo opponent = ResultsOpponent(5);
    for (const ResultsCase& round :
         {ResultsCase{"a lost duel", eLevelType::REGULAR, true, eLocalPlayer::PLAYER_2},
          ResultsCase{"a won timed level", eLevelType::TIMED, false, eLocalPlayer::PLAYER_1},
          ResultsCase{"a lost timed level", eLevelType::TIMED, false, eLocalPlayer::PLAYER_2},
          ResultsCase{"a won boss", eLevelType::BOSS, true, eLocalPlayer::PLAYER_1}}) {
        std::vector<ResultsPlayerInfo> lines{player};
        if (round.opponent)
            lines.insert(round.winner == eLocalPlayer::PLAYER_2 ? lines.begin() : lines.end(), opponent);
        const bool won = round.winner == eLocalPlayer::PLAYER_1;
        popup->Configure(eGameMode::SINGLE_PLAYER_STORY, round.type, &lines, round.winner, nullptr, won, won, 900,
                         false, won, 150, false, 0, false, 0, round.opponent, 3, round.opponent ? 2 : -1, false);
        check(round.name);
    }
}

TEST_P(StandingClear, TheResultsPanelFitsTheWindowAgainWhenItIsResizedWhileItShows) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenPopupResults");
    auto* popup = ScreenPopupResults::_pInstance();
    ASSERT_TRUE(popup);
    // The tallest results a won level shows: every row of what the round earned.
    const ResultsPlayerInfo player = ResultsPlayer(5, 3);
    const ResultsPlayerInfo opponent = ResultsOpponent(2);
    const std::vector<ResultsPlayerInfo> lines{player, opponent};
    popup->Configure(eGameMode::SINGLE_PLAYER_STORY, eLevelType::REGULAR, &lines, eLocalPlayer::PLAYER_1, nullptr, true,
                     true, 1700, true, true, 300, true, 2, true, 4, true, 4, 3, false);
    driver.RunSeconds(3);
    // Lower and wider windows than the one it opened in, then the first again: at each the panel stands in the
    // middle, or as little below it as lets the stars show whole.
    const Shape& shape = GetParam();
    for (const auto [width, height] :
         {std::pair{shape.width * 2, shape.width * 9 / 8}, std::pair{shape.width, shape.width * 3 / 4},
          std::pair{shape.height * 16 / 9, shape.height}, std::pair{shape.width, shape.height}}) {
        driver.GetApp().SetScreenPixels(width, height);
        driver.RunSeconds(0.2);
        UiSystem::Current().Layout();
        const Rect window = UiSystem::Current().Frame().visible;
        const Rect panel = Bounds(popup->Object(), "Popup/Panel");
        const std::string at = std::to_string(width) + "x" + std::to_string(height);
        EXPECT_TRUE(Inside(panel, window)) << at << ": the panel is cut off";
        float starsTop = -std::numeric_limits<float>::max();
        for (int i = 0; i < 3; ++i) {
            const Rect star = Bounds(popup->Object(), "Popup/Panel/Stars/Star" + std::to_string(i) + "/Picture");
            EXPECT_TRUE(Inside(star, window)) << at << ": star " << i << " is cut off";
            starsTop = std::max(starsTop, star.y + star.height);
        }
        const float lowered = (window.y + window.height / 2) - (panel.y + panel.height / 2);
        const float room = window.y + window.height - starsTop;
        EXPECT_TRUE(std::abs(lowered) < 1 || room < 0.05f * panel.width)
            << at << ": the panel stands " << lowered << " below the middle with " << room << " above its stars";
    }
}

TEST_P(StandingClear, APowerUpsPopupsStandItsNameOnTheTitleRibbonAsEveryPopupDoes) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The gallery describes the freeze and sells the hammer.
    for (const auto& [entry, id] :
         {std::pair{"ScreenPopupPowerUpInfo", "FREEZE"}, {"ScreenPopupPurchasePowerUp", "HAMMER"}}) {
        ShowFor(entry, 1);
        UiSystem::Current().Layout();
        const PowerUp* powerUp = GameData::GetPowerUp(id);
        ASSERT_TRUE(powerUp);
        const SceneObject* top = entry == std::string("ScreenPopupPowerUpInfo")
                                     ? &ScreenPopupPowerUpInfo::_pInstance()->Object()
                                     : &ScreenPopupPurchasePowerUp::_pInstance()->Object();
        const SceneObject* words = top->Find("Popup/Panel/Title/Text");
        ASSERT_TRUE(words && words->IsActiveInHierarchy()) << entry << " has no title ribbon";
        EXPECT_EQ(words->GetComponent<Label>()->Text(), powerUp->_pName()) << entry;
        const Rect ribbon = Bounds(*top, "Popup/Panel/Title");
        const Rect panel = Bounds(*top, "Popup/Panel");
        EXPECT_GT(ribbon.y + ribbon.height, panel.y + panel.height)
            << entry << ": the ribbon stands on the panel's top";
        EXPECT_TRUE(Inside(ribbon, UiSystem::Current().Frame().visible)) << entry;
        EXPECT_FALSE(Overlap(ribbon, Bounds(*top, "Popup/Panel/Body/Lines/Stage"))) << entry;
    }
}

TEST_P(StandingClear, TheNewDecksCardsStandJustBelowThePopupsTitle) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenPopupDeckUnlockedOrDiscovered");
    auto* popup = ScreenPopupDeckUnlockedOrDiscovered::_pInstance();
    ASSERT_TRUE(popup);
    driver.RunSeconds(2);
    UiSystem::Current().Layout();
    const Rect title = Bounds(popup->Object(), "Popup/Panel/Title");
    const Rect cards = Bounds(popup->Object(), "Popup/Panel/Body/Cards/Medium/Picture");
    const Rect button = Bounds(popup->Object(), "Popup/Panel/Body/Continue");
    const Rect panel = Bounds(popup->Object(), "Popup/Panel");
    EXPECT_LT(title.y - (cards.y + cards.height), 200)
        << "the panel is empty below its title, " << title.y - (cards.y + cards.height);
    EXPECT_GE(title.y, cards.y + cards.height - 10) << "the cards run under the title";
    EXPECT_TRUE(Inside(button, panel));
    EXPECT_TRUE(Inside(panel, UiSystem::Current().Frame().visible));
}

TEST_P(StandingClear, ALockedItemsWaysToUnlockStandWithNoEmptyBandBetweenThem) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The gallery's item is bought in the shop, found in chests (with no button) or in the vault.
    Show("ScreenPopupCollectionItemLocked");
    auto* popup = ScreenPopupCollectionItemLocked::_pInstance();
    ASSERT_TRUE(popup);
    driver.RunSeconds(1);
    UiSystem::Current().Layout();
    const SceneObject* ways = Named(popup->Object(), "ToUnlock");
    ASSERT_TRUE(ways);
    // Each showing piece of each way, top to bottom.
    std::vector<Rect> pieces;
    for (size_t i = 0; i < ways->ChildCount(); ++i) {
        const SceneObject& way = ways->Child(i);
        if (!way.IsActiveInHierarchy() || !way.GetComponent<UnlockMethod>()) continue;
        for (size_t j = 0; j < way.ChildCount(); ++j)
            if (way.Child(j).IsActiveInHierarchy())
                pieces.push_back(way.Child(j).GetComponent<RectTransform>()->WorldBounds());
    }
    ASSERT_GE(pieces.size(), 5u);
    for (size_t i = 1; i < pieces.size(); ++i)
        EXPECT_LT(pieces[i - 1].y - (pieces[i].y + pieces[i].height), 40)
            << "an empty band of " << pieces[i - 1].y - (pieces[i].y + pieces[i].height) << " above piece " << i;
    // The panel ends a little below the last way, and holds the item above the first.
    const Rect panel = Bounds(popup->Object(), "Popup/Panel");
    EXPECT_GE(pieces.back().y - panel.y, 60) << "the last way runs off the panel";
    EXPECT_LT(pieces.back().y - panel.y, 200) << "the panel is empty below its last way, " << pieces.back().y - panel.y;
    const Rect heading = Bounds(*ways, "Heading");
    EXPECT_LT(Bounds(popup->Object(), "Popup/Panel/Title").y - (heading.y + heading.height), 700)
        << "an empty band stands above the ways";
}

TEST_P(StandingClear, AMedalNotYetEarnedEndsItsPanelBelowWhatItAsks) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The gallery's medal is not earned yet: there is nothing to show off, and no button for it.
    Show("ScreenPopupMedalInfo");
    auto* popup = ScreenPopupMedalInfo::_pInstance();
    ASSERT_TRUE(popup);
    driver.RunSeconds(1);
    UiSystem::Current().Layout();
    const SceneObject* equip = Named(popup->Object(), "Equip");
    EXPECT_FALSE(equip) << "a medal not yet earned offers to be shown off";
    const Rect card = Bounds(popup->Object(), "Popup/Panel/Body/Lines/ToUnlockOrUpgrade");
    const Rect panel = Bounds(popup->Object(), "Popup/Panel");
    EXPECT_GE(card.y - panel.y, 40) << "the card runs off the panel";
    EXPECT_LT(card.y - panel.y, 200) << "the panel is empty below the card, " << card.y - panel.y;
}

TEST_P(StandingClear, OnlineResultsHoldNoEmptyMiddleWhateverRowsTheyShow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A duel's results show every row; a party's only the players and their coins.
    for (const char* entry : {"ScreenPopupResultsOnline", "ScreenPopupResultsOnline_Party"}) {
        Show(entry);
        auto* results = ScreenPopupResultsOnline::_pInstance();
        ASSERT_TRUE(results);
        UiSystem::Current().Layout();
        const SceneObject* lines = Named(results->Object(), "Lines");
        const SceneObject* buttons = Named(results->Object(), "Continue");
        ASSERT_TRUE(lines && buttons);
        float lowest = std::numeric_limits<float>::max();
        for (size_t i = 0; i < lines->ChildCount(); ++i)
            if (const SceneObject& row = lines->Child(i); row.IsActiveInHierarchy())
                lowest = std::min(lowest, row.GetComponent<RectTransform>()->WorldBounds().y);
        const Rect below = buttons->GetComponent<RectTransform>()->WorldBounds();
        EXPECT_LT(lowest - (below.y + below.height), 200)
            << entry << " leaves the panel empty above its buttons, " << lowest - (below.y + below.height);
        EXPECT_GE(lowest, below.y + below.height)
            << entry << "'s rows run into its buttons, " << lowest - (below.y + below.height);
        ClosePopups();
    }
}

TEST_P(StandingClear, TheEventResultsPlayersStandJustBelowTheTitleAndTheirRowsJustAboveTheButtons) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPopupResultsEvent", 3);
    auto* results = ScreenPopupResultsEvent::_pInstance();
    ASSERT_TRUE(results);
    UiSystem::Current().Layout();
    const SceneObject* title = Named(results->Object(), "Title");
    const SceneObject* versus = Named(results->Object(), "Versus");
    const SceneObject* coins = Named(results->Object(), "Coins");
    const SceneObject* buttons = Named(results->Object(), "Buttons");
    ASSERT_TRUE(title && versus && coins && buttons);
    auto at = [](const SceneObject* piece) { return piece->GetComponent<RectTransform>()->WorldBounds(); };
    const float players = at(versus).height;
    const float above = at(title).y - (at(versus).y + players);
    const float below = at(coins).y - (at(buttons).y + at(buttons).height);
    EXPECT_GT(above, 0) << "the players run into the title";
    EXPECT_LT(above, 0.45f * players) << "an empty band stands between the title and the players";
    EXPECT_GT(below, 0) << "the rows run into the buttons";
    EXPECT_LT(below, 0.45f * players) << "an empty band stands between the rows and the buttons";
}

TEST_P(StandingClear, TheGallerysEventResultsOfferTheBossAgainForItsCostWhicheverSeasonRanBefore) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // An earlier picture may leave no season running.
    GameData::ForceOnlyEventSeasonActive(static_cast<eEventSeason>(-1));
    Show("ScreenPopupResultsEvent");
    auto* results = ScreenPopupResultsEvent::_pInstance();
    ASSERT_TRUE(results);
    const SceneObject* again = Named(results->Object(), "TryAgain");
    ASSERT_TRUE(again) << "the boss cannot be fought again";
    std::string cost;
    for (Label* label : again->GetComponentsInChildren<Label>())
        if (label->Object().IsActiveInHierarchy() && label->Object().Name() == "Amount") cost = label->Text();
    EXPECT_EQ(cost, std::to_string(GameData::_pCoinCostEventSeasonBoss()));
}

TEST_P(StandingClear, TheNewBestTagStandsClearOfTheScoresCaptionAndValue) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPopupResults", 3);
    auto* results = ScreenPopupResults::_pInstance();
    ASSERT_TRUE(results);
    const SceneObject* score = Named(results->Object(), "Score");
    ASSERT_TRUE(score);
    Label& value = *score->Find("Value")->GetComponent<Label>();
    Label& caption = *score->Find("Caption")->GetComponent<Label>();
    // The gallery's score, and one of five digits.
    for (const std::string& shown : {value.Text(), std::string("99999")}) {
        value.SetText(shown);
        UiSystem::Current().Layout();
        // A clear gap, its outline and tilt included, on either side.
        const Rect tag = Inflated(Bounds(*score, "NewBest"), 40);
        EXPECT_FALSE(Overlap(tag, Ink(value))) << "the tag touches the score's " << shown;
        EXPECT_FALSE(Overlap(tag, Ink(caption))) << "the tag touches the caption";
        EXPECT_TRUE(Inside(Bounds(*score, "NewBest"), Bounds(*score->Parent(), "Score")))
            << "the tag runs off the score's row";
    }
}

TEST_P(StandingClear, TheDuelWinsMarkerCoinTickAndNumbersStandClearOfOneAnother) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPopupResultsOnline", 2);
    auto* results = ScreenPopupResultsOnline::_pInstance();
    ASSERT_TRUE(results);
    UiSystem::Current().Layout();
    const SceneObject* streak = Named(results->Object(), "DuelWins");
    ASSERT_TRUE(streak);
    // The gallery's player stands at their third win, where the marker rides over the coin that it won.
    const Rect marker = Bounds(*streak, "Marker/Picture");
    const Rect coin = Bounds(*streak, "Coin/Picture");
    const Rect tick = Bounds(*streak, "Coin/Tick/Picture");
    ASSERT_LT(std::abs(marker.Center().x - coin.Center().x), coin.width) << "the marker is not over the coin";
    EXPECT_FALSE(Overlap(marker, coin)) << "the marker lies over the coin";
    EXPECT_FALSE(Overlap(marker, tick)) << "the marker lies over the tick";
    EXPECT_FALSE(Overlap(marker, Bounds(*streak, "Caption"))) << "the marker lies over the caption";
    // The tick stands beside the coin with a gap, where touching its rim it read as a flaw of the coin.
    const float unit = Bounds(*streak, "Bar").width / 820;
    EXPECT_GE(tick.x - (coin.x + coin.width), 8 * unit) << "the tick touches the coin";
    for (int i = 0; i <= 5; ++i) {
        const Rect number = Bounds(*streak, "Win" + std::to_string(i));
        EXPECT_FALSE(Overlap(number, tick)) << "the tick lies over win " << i;
        EXPECT_FALSE(Overlap(number, coin)) << "the coin lies over win " << i;
    }
}

TEST_P(StandingClear, TheOnlineResultsRankBadgeStandsClearOfThePortraitsInsideThePanel) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPopupResultsOnline", 2);
    auto* results = ScreenPopupResultsOnline::_pInstance();
    ASSERT_TRUE(results);
    auto row = [](std::string name, bool local, int number) {
        ResultsPlayerInfo info;
        info._name = std::move(name);
        info._avatarID = local ? "AV_FOX" : "AV_PANDA";
        info._displayMatches = true;
        info._matches = info._score = 3 - number;
        info._showPosition = true;
        info._isLocalPlayer = local;
        info._playerNumber = number;
        return info;
    };
    // The player's duel won, as the gallery draws it, and lost, where their portrait stands second; a party of three
    // or four on the match's board, the player in each place.
    struct Case {
        const char* name;
        int players, place;  // place -1: as the gallery draws it
    };
    for (const Case& match :
         {Case{"won", 2, -1}, Case{"lost", 2, 1}, Case{"party first", 4, 0}, Case{"party second", 4, 1},
          Case{"party third", 4, 2}, Case{"party last", 4, 3}, Case{"party of three, last", 3, 2}}) {
        if (match.place >= 0) {
            std::vector<ResultsPlayerInfo> rows;
            const char* names[] = {"Ziblie", "Kitpo69", "Bandit"};
            for (int i = 0, other = 0; i < match.players; ++i)
                rows.push_back(i == match.place ? row("SAM", true, i) : row(names[other++], false, i));
            results->Configure(match.players > 2 ? eGameMode::MULTIPLAYER_3PLUS : eGameMode::MULTIPLAYER, rows, true,
                               100, true, 10, false, match.players == 2, 3, false, "DUEL_CLASSIC_DAILY");
            driver.RunSeconds(2);
        }
        UiSystem::Current().Layout();
        const SceneObject* badge = Named(results->Object(), "RankBadge");
        ASSERT_TRUE(badge) << match.name << ": no rank badge shows";
        const SceneObject* players = results->Object().Find("Popup/Panel/Body/Lines/Players");
        ASSERT_TRUE(players);
        Label* time = badge->FindChild("Time")->GetComponent<Label>();
        ASSERT_FALSE(time->Layout().shown.empty());
        const Rect disc = Bounds(*badge, "Body/Disc");
        const Rect letters = Letters(*time);
        const Rect panel = Bounds(results->Object(), "Popup/Panel");
        for (const Rect& part : {disc, letters})
            EXPECT_TRUE(Inside(part, Inflated(panel, -30))) << match.name << ": the badge runs off the panel";
        for (size_t i = 0; i < players->ChildCount(); ++i) {
            const SceneObject& player = players->Child(i);
            if (!player.IsActiveSelf()) continue;
            const Rect ring = Bounds(player, "Portrait/Ring");
            for (const Rect& part : {disc, letters}) {
                EXPECT_FALSE(Overlap(Inflated(part, 0.2f * ring.width), ring))
                    << match.name << ": the badge all but touches " << player.Name() << "'s ring";
                for (const char* line : {"Name", "Matches"})
                    if (Label* words = player.FindChild(line)->GetComponent<Label>(); !words->Text().empty())
                        EXPECT_FALSE(Overlap(part, Letters(*words)))
                            << match.name << ": the badge covers " << player.Name() << "'s " << line;
            }
        }
        // The rows below the players stand clear of it.
        for (const char* line : {"Coins", "Points", "DuelWins"})
            if (const SceneObject* shown = results->Object().Find(std::string("Popup/Panel/Body/Lines/") + line);
                shown && shown->IsActiveInHierarchy())
                for (const Rect& part : {disc, letters})
                    EXPECT_FALSE(Overlap(part, shown->GetComponent<RectTransform>()->WorldBounds()))
                        << match.name << ": the badge covers the " << line << " row";
    }
}

TEST_P(StandingClear, TheRewardLessonsBubbleHangsBelowTheRewardsPanelInsideTheWindow) {
    ExpectTheRewardLessonsBubbleBelowTheRewardsPanelInsideTheWindow();
}

TEST_P(StandingClear, TheLevelPopupsLessonHangsClearOfThePopupItsTailAtWhoSpeaks) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    HearOutTheFirstLessons();
    ShowFor("ScreenPopupLevelInfo", 1.5);
    ASSERT_EQ(ControllerFtue::_pActiveModuleType(), FtueModuleBase::eModuleType::FACINGANOPPONENT);
    FtueSpeech* bubble = SpeakingBubble();
    ASSERT_TRUE(bubble) << "the lesson shows no bubble";
    UiSystem::Current().Layout();
    auto* popup = ScreenPopupLevelInfo::_pInstance();
    const RectTransform* figure = ScreenPopupLevelInfo::_pFtueFigure();
    ASSERT_TRUE(popup && figure) << "no lesson figure speaks on the popup";
    const Rect face = bubble->_rectTransSpeechBubble->WorldBounds();
    EXPECT_FALSE(Overlap(face, popup->_pRectPopup()->WorldBounds())) << "the bubble hides the popup's goal or Play";
    ExpectInTheWindowOffTheBar(face);
    // The figure's picture has room around it; its middle shows.
    const Rect body = figure->WorldBounds();
    EXPECT_FALSE(Overlap(face, Inflated(body, -0.25f * body.width))) << "the bubble hides Quibby";
    ExpectTailAt(*bubble, body, "Quibby");
}

TEST_P(StandingClear, TheOnlineGameInfosLessonStandsInsideTheWindowClearOfThePopup) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The gallery's round ends the first lesson; the gallery draws the popup as a player sees it after its lesson,
    // which a player new to it hears first.
    Show("ScreenGame");
    Show("ScreenPopupOnlineGameInfo");
    ControllerFtue::_pInstance()->ResetModules();
    std::vector<FtueModuleBase::eModuleType> others;
    for (const auto& lesson : ControllerFtue::_pModules())
        if (lesson->_pModuleType() != FtueModuleBase::eModuleType::ONLINEGAMEINFO)
            others.push_back(lesson->_pModuleType());
    for (FtueModuleBase::eModuleType other : others) ControllerFtue::CompleteModuleByType(other);
    driver.RunSeconds(3);
    ASSERT_EQ(ControllerFtue::_pActiveModuleType(), FtueModuleBase::eModuleType::ONLINEGAMEINFO);
    auto* lesson = ScreenPopupFtue::_pInstance();
    auto* popup = ScreenPopupOnlineGameInfo::_pInstance();
    ASSERT_TRUE(lesson && lesson->_pIsShowing() && popup);
    UiSystem::Current().Layout();
    const Rect window = UiSystem::Current().Frame().visible;
    const Rect bubble = Bounds(lesson->Object(), "Panel/Bubble");
    const Rect quibby = Bounds(lesson->Object(), "Panel/Character");
    EXPECT_TRUE(Inside(bubble, window)) << "the bubble is cut off";
    // His picture has room around him.
    EXPECT_TRUE(Inside(Inflated(quibby, -0.15f * quibby.width), window)) << "Quibby stands out of the window";
    // Upright the lesson stands low over the popup's foot, below what it talks about; in a landscape game beside
    // the popup.
    if (GetParam().landscape) {
        EXPECT_FALSE(Overlap(bubble, popup->_pRectPopup()->WorldBounds())) << "the bubble covers the popup";
    }
}

TEST_P(StandingClear, TheFriendsListsLessonLeavesTheButtonsItPointsAtInView) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A player new to the friends list hears its lesson first, the others heard.
    Show("ScreenGame");
    Show("ScreenCollections");
    Show("ScreenPopupFriendsList");
    ControllerFtue::_pInstance()->ResetModules();
    std::vector<FtueModuleBase::eModuleType> others;
    for (const auto& lesson : ControllerFtue::_pModules())
        if (lesson->_pModuleType() != FtueModuleBase::eModuleType::FRIENDSLIST)
            others.push_back(lesson->_pModuleType());
    for (FtueModuleBase::eModuleType other : others) ControllerFtue::CompleteModuleByType(other);
    driver.RunSeconds(3);
    ASSERT_EQ(ControllerFtue::_pActiveModuleType(), FtueModuleBase::eModuleType::FRIENDSLIST);
    auto* lesson = ScreenPopupFtue::_pInstance();
    ASSERT_TRUE(lesson && lesson->_pIsShowing());
    UiSystem::Current().Layout();
    const Rect window = UiSystem::Current().Frame().visible;
    const Rect bubble = Bounds(lesson->Object(), "Panel/Bubble");
    const Rect quibby = Bounds(lesson->Object(), "Panel/Character");
    EXPECT_TRUE(Inside(bubble, window)) << "the bubble is cut off";
    // Share and Add friend, which the lesson points at in turn, show whole beside Quibby and his bubble.
    for (const char* id : {"FRIENDSLIST_SHARE", "FRIENDSLIST_ADD"}) {
        const ProjectButton* button = ProjectButton::GetButtonById(id);
        ASSERT_TRUE(button) << id;
        const Rect at = button->Object().GetComponent<RectTransform>()->WorldBounds();
        EXPECT_FALSE(Overlap(Inflated(quibby, -0.15f * quibby.width), at)) << "Quibby stands over " << id;
        EXPECT_FALSE(Overlap(bubble, at)) << "the bubble stands over " << id;
    }
}

TEST_P(StandingClear, TheMapsFirstLessonLeavesTheFirstLevelsNumberInView) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenGame");
    ShowFor("ScreenMap", 2);
    ASSERT_EQ(ControllerFtue::_pActiveModuleType(), FtueModuleBase::eModuleType::INTRO);
    UiSystem::Current().Layout();
    const ProjectButton* level = ProjectButton::GetButtonById("MAP1QUIBBYSVILLAGE");
    ASSERT_TRUE(level);
    auto* number = level->Object().Find("Number")->GetComponent<Label>();
    ASSERT_TRUE(number && number->Object().IsActiveInHierarchy() && !number->Text().empty());
    const Rect letters = Letters(*number);
    bool pointed = false;
    for (const FtueFinger* finger : Scenes::FindComponents<FtueFinger>()) {
        if (!finger->Object().IsActiveInHierarchy()) continue;
        pointed = true;
        EXPECT_FALSE(Overlap(letters, Bounds(finger->Object(), "Position/Root/Finger")))
            << "the hand hides the level's number";
    }
    EXPECT_TRUE(pointed) << "no hand points at the first level";
    // Quibby, who stands on the level, says it.
    FtueSpeech* bubble = SpeakingBubble();
    ASSERT_TRUE(bubble) << "the lesson shows no bubble";
    const MapQuibbyMarker* quibby = ScreenMap::_pInstance()->_pQuibbyMarker();
    ASSERT_TRUE(quibby && quibby->_imgQuibby);
    EXPECT_FALSE(Overlap(letters, bubble->_rectTransSpeechBubble->WorldBounds())) << "the bubble hides the number";
    ExpectTailAt(*bubble, quibby->_imgQuibby->Rect().WorldBounds(), "Quibby");
}

TEST_P(StandingClear, AMedalRewardsMedalStandsBetweenTheTitleAndYouReceiveClearOfBothUnderARibbonNoWiderThanThePanel) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPopupRewards_Medal", 3);
    auto* rewards = ScreenPopupRewards::_pInstance();
    ASSERT_TRUE(rewards);
    UiSystem::Current().Layout();
    const Rect title = Bounds(rewards->Object(), "Content/Title");
    const Rect medal = Bounds(rewards->Object(), "Content/Medal/Background");
    auto* words = rewards->Object().Find("Content/YouReceive/Text");
    ASSERT_TRUE(words);
    const Rect receive = Letters(*words->GetComponent<Label>());
    constexpr float kClear = 30;
    EXPECT_GE(title.y - (medal.y + medal.height), kClear)
        << "the medal's top at " << medal.y + medal.height << ", the title's foot at " << title.y;
    EXPECT_GE(medal.y - (receive.y + receive.height), kClear)
        << "\"You receive\" reaches " << receive.y + receive.height << ", the medal's foot at " << medal.y;
    // Its ribbon reaches no further than the panel's sides.
    const Rect panel = Bounds(rewards->Object(), "Content/Panel");
    EXPECT_TRUE(title.x >= panel.x && Right(title) <= Right(panel))
        << "the title's ribbon, from " << title.x << " to " << Right(title) << ", is wider than the panel, from "
        << panel.x << " to " << Right(panel);
}

TEST_P(StandingClear, TheRewardsStandUnderTheirTitleAsFarAsCollectStandsUnderThem) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A quest's rewards and the login bonus's opened chest: "You receive" and its cards hang below the title's foot
    // by about the band that parts the cards from Collect, as the other bands of the panel are.
    for (const char* entry : {"ScreenPopupRewards", "ScreenPopupRewards_Chest"}) {
        ShowFor(entry, 4);
        auto* rewards = ScreenPopupRewards::_pInstance();
        ASSERT_TRUE(rewards && rewards->_pIsShowing()) << entry;
        UiSystem::Current().Layout();
        const Rect title = Bounds(rewards->Object(), "Content/Title");
        auto* words = rewards->Object().Find("Content/YouReceive/Text");
        ASSERT_TRUE(words) << entry;
        const Rect receive = Letters(*words->GetComponent<Label>());
        float cardsFoot = std::numeric_limits<float>::max();
        for (RewardBase* card : rewards->Object().Find("Content/Rewards")->GetComponentsInChildren<RewardBase>())
            cardsFoot = std::min(cardsFoot, card->Object().GetComponent<RectTransform>()->WorldBounds().y);
        ASSERT_LT(cardsFoot, title.y) << entry << " shows no reward card";
        const Rect collect = Bounds(rewards->Object(), "Content/TapPrompt/Collect");
        const float underTitle = title.y - (receive.y + receive.height);
        const float underCards = cardsFoot - (collect.y + collect.height);
        EXPECT_GT(underTitle, 0) << entry << ": \"You receive\" runs onto the title";
        EXPECT_LE(std::abs(underTitle - underCards), 0.25f * underCards)
            << entry << ": \"You receive\" stands " << underTitle << " under the title, Collect " << underCards
            << " under the cards";
        ClosePopups();
    }
}

TEST_P(StandingClear, TheLogosLettersAreJoinedByItsOutlineWithNoHoleForTheSkyToShowThrough) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    Pictures& pictures = UiSystem::Current().PictureSet();
    const AlphaMask& mask = pictures.Mask(pictures.Get("art/logo"));
    ASSERT_GT(mask.width, 100);
    const int w = mask.width, h = mask.height;
    auto ink = [&](int x, int y) { return mask.alpha[static_cast<size_t>(y * w + x)] > 127; };
    // What of the clear around the word the picture's edges reach: any other clear pixel is a hole in the word,
    // through which a cloud passing behind it shows.
    std::vector<bool> reached(static_cast<size_t>(w * h), false);
    std::vector<std::pair<int, int>> open;
    for (int x = 0; x < w; ++x) open.insert(open.end(), {{x, 0}, {x, h - 1}});
    for (int y = 0; y < h; ++y) open.insert(open.end(), {{0, y}, {w - 1, y}});
    while (!open.empty()) {
        auto [x, y] = open.back();
        open.pop_back();
        if (x < 0 || y < 0 || x >= w || y >= h || ink(x, y) || reached[static_cast<size_t>(y * w + x)]) continue;
        reached[static_cast<size_t>(y * w + x)] = true;
        open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    int holes = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) holes += !ink(x, y) && !reached[static_cast<size_t>(y * w + x)];
    EXPECT_EQ(holes, 0) << "pixels of the sky show through the word";
    // The word's foot runs on under its letters, from the first letter's middle to the last's: the clear never
    // cuts up into it between two letters by more than a twentieth of its height.
    std::vector<int> foot(static_cast<size_t>(w), -1);
    for (int x = 0; x < w; ++x)
        for (int y = h - 1; y >= 0 && foot[static_cast<size_t>(x)] < 0; --y)
            if (ink(x, y)) foot[static_cast<size_t>(x)] = y;
    const int low = *std::max_element(foot.begin(), foot.end());
    int deepest = 0, at = 0;
    for (int x = w / 10; x < w * 9 / 10; ++x) {
        // The run of the foot within a letter's width either side of this column: a notch is where the foot rises
        // above both sides.
        const int reach = w / 12;
        const int left = *std::max_element(foot.begin() + std::max(0, x - reach), foot.begin() + x + 1);
        const int right = *std::max_element(foot.begin() + x, foot.begin() + std::min(w, x + reach + 1));
        const int cut = std::min(left, right) - foot[static_cast<size_t>(x)];
        if (cut > deepest) deepest = cut, at = x;
    }
    EXPECT_LE(deepest, h / 20) << "the foot cuts " << deepest << " of " << h << " pixels up into the word at " << at
                               << " of " << w << "; its lowest row is " << low;
}

TEST_P(StandingClear, TheShopShowsItsTitleAndItsOffersStandAboveTheNavigationBar) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenShop");
    auto* shop = ScreenShop::_pInstance();
    auto* navigation = ScreenLayerNavigation::_pInstance();
    ASSERT_TRUE(shop && navigation && navigation->_pIsShowing());
    UiSystem::Current().Layout();
    // The title shows in either orientation, clear of the strip above it and of the tabs below; the collections
    // show theirs too.
    const char* titleName = GetParam().landscape ? "LandscapeTitle" : "Header";
    const SceneObject* title = Named(shop->Object(), titleName);
    ASSERT_TRUE(title) << "the shop shows no title";
    const Rect ribbon = title->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_TRUE(Inside(ribbon, UiSystem::Current().Frame().visible));
    EXPECT_FALSE(Overlap(ribbon, Bounds(shop->Object(), "Tabs")));
    const Rect bar = Bounds(navigation->Object(), "Bar");
    for (const char* offer : {"Pages/Featured/Column/Offers/Deals", "Pages/Featured/Column/Offers/MysteryBox"})
        EXPECT_FALSE(Overlap(Bounds(shop->Object(), offer), bar)) << offer << " reaches the navigation bar";
    Show("ScreenCollections");
    auto* collections = ScreenCollections::_pInstance();
    ASSERT_TRUE(collections);
    const SceneObject* theirs = Named(collections->Object(), titleName);
    ASSERT_TRUE(theirs) << "the collections show no title";
    EXPECT_TRUE(Inside(theirs->GetComponent<RectTransform>()->WorldBounds(), UiSystem::Current().Frame().visible));
}

TEST_P(StandingClear, TheBigButtonsOfTheShopAndTheCollectionsStandAboveTheNavigationBarAndInALandscapeGameInTheMiddle) {
    ExpectTheBigButtonsAboveTheNavigationBarAndInALandscapeGameInTheMiddle();
}

TEST_P(StandingClear, EveryPhraseFitsEachOfItsBubblesAtAReadableSize) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::vector<std::string> phrases = EveryPhrase();
    ASSERT_FALSE(phrases.empty());
    // Every place a phrase is drawn: the collections' and the shop's pages of phrases and chat styles with the
    // equipped tray, the purchase of one, the deals and the round's chat bubbles.
    for (const char* entry : {"ScreenCollections_Phrases", "ScreenCollections_ChatStyles", "ScreenShop_Phrases",
                              "ScreenShop", "ScreenPopupSoftPurchaseConfirm_Phrase", "ScreenGame_ChatBubbles"}) {
        ShowFor(entry, 1);
        UiSystem::Current().Layout();
        std::set<Label*> seen;
        int checked = 0, failed = 0;
        std::string first;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens())
            for (PhraseBubble* bubble : screen->Object().GetComponentsInChildren<PhraseBubble>(true)) {
                Label* words = bubble->_txtTitle.Get();
                if (!words || !seen.insert(words).second) continue;
                const std::string was = words->Text();
                // A chat style's bubble only ever says "Aa"; a phrase's says any phrase.
                const std::vector<std::string> said = was == "Aa" ? std::vector<std::string>{was} : phrases;
                for (const std::string& phrase : said) {
                    // Laid out in the box the label is given: one on a page not yet shown is not laid out yet.
                    bubble->_pTextPhrase(phrase);
                    const Vector2 box = words->Object().GetComponent<RectTransform>()->SizeDelta();
                    const TextLayout layout = UiSystem::Current().FontSet().Layout(words->Text(), words->Style(), box);
                    if (layout.fontSize >= theme::kSmallestText && !layout.overflows) continue;
                    if (failed++ == 0 || first.find(std::to_string(box.x)) == std::string::npos) {
                        first += std::string(entry) + ": \"" + phrase + "\" in " + bubble->Object().Parent()->Name() +
                                 "'s bubble of " + std::to_string(box.x) + " by " + std::to_string(box.y) + " at " +
                                 std::to_string(layout.fontSize) + (layout.overflows ? ", overflowing; " : "; ");
                    }
                }
                bubble->_pTextPhrase(was);
                ++checked;
            }
        EXPECT_GT(checked, 0) << entry << " holds no phrase bubble";
        EXPECT_EQ(failed, 0) << failed << " phrases are too small to read or do not fit: " << first;
    }
}

TEST_P(StandingClear, EveryPhrasesWordsStandClearOfItsStylesIconInsideItsBubble) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::vector<std::string> phrases = EveryPhrase();
    ASSERT_FALSE(phrases.empty());
    // The gallery's player speaks in a style with an icon, which stands in the bubble's corner on the cards, in the
    // equipped tray and on the purchase popup. Each bubble says each phrase in turn, every bubble a different one.
    for (const char* entry :
         {"ScreenShop_Phrases", "ScreenCollections_Phrases", "ScreenPopupSoftPurchaseConfirm_Phrase"}) {
        ShowFor(entry, 1);
        UiSystem::Current().Layout();
        std::vector<PhraseBubble*> bubbles;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens())
            for (PhraseBubble* bubble : screen->Object().GetComponentsInChildren<PhraseBubble>(false))
                if (bubble->_txtTitle.Get() && bubble->_imgIcon.Get() &&
                    bubble->_imgIcon->Object().IsActiveInHierarchy())
                    bubbles.push_back(bubble);
        ASSERT_FALSE(bubbles.empty()) << entry << " shows no phrase with its style's icon";
        int failed = 0;
        std::string first;
        for (size_t turn = 0; turn < phrases.size(); ++turn) {
            for (size_t i = 0; i < bubbles.size(); ++i) bubbles[i]->_pTextPhrase(phrases[(i + turn) % phrases.size()]);
            UiSystem::Current().Layout();
            for (PhraseBubble* bubble : bubbles) {
                Label& words = *bubble->_txtTitle;
                const Rect icon = bubble->_imgIcon->Object().GetComponent<RectTransform>()->WorldBounds();
                const Rect body = bubble->Object().GetComponent<RectTransform>()->WorldBounds();
                bool touches = false;
                for (const Rect& letter : Glyphs(words)) touches = touches || Overlap(letter, icon);
                const bool inside = Inside(Letters(words), body);
                if (!touches && inside && words.Layout().fontSize >= theme::kSmallestText && !words.Layout().overflows)
                    continue;
                if (failed++ < 3)
                    first += "\"" + words.Text() + "\" in " + bubble->Object().Path() +
                             (touches  ? " touches the icon; "
                              : inside ? " is small; "
                                       : " runs out; ");
            }
        }
        EXPECT_EQ(failed, 0) << entry << ": " << failed << " phrases stand badly: " << first;
    }
}

TEST_P(StandingClear, TheItemPurchaseLeavesNoEmptyBandWhereAPhraseHasNoName) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Most kinds show their name between the stage and Buy; a phrase's words are in its bubble. Whichever shows, the
    // panel ends as far below Buy, and Buy stands just below what stands above it.
    struct Drawn {
        float gap, foot;
    };
    std::vector<std::pair<std::string, Drawn>> seen;
    for (const char* entry : {"ScreenPopupSoftPurchaseConfirm", "ScreenPopupSoftPurchaseConfirm_Frame",
                              "ScreenPopupSoftPurchaseConfirm_Phrase", "ScreenPopupSoftPurchaseConfirm_ChatStyle",
                              "ScreenPopupSoftPurchaseConfirm_Deck"}) {
        ShowFor(entry, 1);
        ScreenBase<>* popup = ScreenFacade::Instance()->FindScreen("ScreenPopupSoftPurchaseConfirm");
        ASSERT_TRUE(popup && popup->_pIsShowing()) << entry;
        UiSystem::Current().Layout();
        const std::string lines = "Popup/Panel/Body/Lines/";
        const Rect buy = Bounds(popup->Object(), lines + "Buy");
        const Rect panel = Bounds(popup->Object(), "Popup/Panel");
        // The lowest of what shows above Buy: the stage, or a name beneath it.
        float above = Bounds(popup->Object(), lines + "Item/Stage").y;
        for (Label* label : popup->Object().Find(lines + "Item")->GetComponentsInChildren<Label>(false))
            if (!label->Text().empty() && label->Object().Parent()->Name() != "Bubble")
                above = std::min(above, Ink(*label).y);
        seen.push_back({entry, {above - (buy.y + buy.height), buy.y - panel.y}});
    }
    const Drawn& avatar = seen.front().second;
    for (const auto& [entry, drawn] : seen) {
        EXPECT_LT(drawn.gap, avatar.gap + 1) << entry << ": an empty band stands above Buy";
        EXPECT_NEAR(drawn.foot, avatar.foot, 1) << entry << ": the panel ends at another distance below Buy";
    }
}

TEST_P(StandingClear, TheItemPagesOfTheShopAndTheCollectionsSpreadAcrossAWideWindow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Pages of one category and of several, in the collections and in the shop.
    for (const char* entry : {"ScreenCollections_Avatars", "ScreenCollections_Category", "ScreenShop_Avatars"}) {
        ShowFor(entry, 1);
        UiSystem::Current().Layout();
        const Rect layout = UiSystem::Current().Frame().layout;
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        std::set<int> columns;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens()) {
            if (!screen->_pIsShowing() || screen->_pIsLayer()) continue;
            for (CollectionItemButton* button : screen->Object().GetComponentsInChildren<CollectionItemButton>()) {
                if (!button->Object().IsActiveInHierarchy()) continue;
                const Rect r = button->Object().GetComponent<RectTransform>()->WorldBounds();
                left = std::min(left, r.x);
                right = std::max(right, r.x + r.width);
                columns.insert(static_cast<int>(std::lround(r.x)));
            }
        }
        ASSERT_FALSE(columns.empty()) << entry << " shows no items";
        EXPECT_GE(columns.size(), 3u) << entry;
        // The cards stand inside the window and, but for a margin narrower than a card, reach across it.
        EXPECT_GE(left, layout.x) << entry << "'s cards run off the window's left";
        EXPECT_LE(right, layout.x + layout.width) << entry << "'s cards run off the window's right";
        EXPECT_GT(right - left, layout.width * 0.7f)
            << entry << ": " << columns.size() << " columns of cards stand in a column " << right - left
            << " wide in a window " << layout.width << " wide";
    }
}

TEST_P(StandingClear, TheDailySpinsWheelTitleAndButtonsStandInsideTheWindowClearOfTheBarsAndOneAnother) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenDailySpin", 2);
    auto* spin = ScreenDailySpin::_pInstance();
    auto* navigation = ScreenLayerNavigation::_pInstance();
    auto* strip = ScreenLayerPlayerInfoStrip::_pInstance();
    ASSERT_TRUE(spin && navigation && navigation->_pIsShowing() && strip && strip->_pIsShowing());
    UiSystem::Current().Layout();
    const Rect bar = Bounds(navigation->Object(), "Bar");
    const Rect top = Bounds(strip->Object(), "InfoStrip");
    const std::pair<const char*, const char*> pieces[] = {{"the title", "TitlePlace/Title"},
                                                          {"the wheel", "WheelPlace/WheelPanel/Rim"},
                                                          {"the bonus bar", "WheelPlace/WheelPanel/Bonus"},
                                                          {"the spin button", "SpinPlace/SpinPanel/Buttons/Spin"},
                                                          {"the video button", "SpinPlace/SpinPanel/Buttons/SpinAd"}};
    for (const auto& [what, path] : pieces) {
        const Rect r = Bounds(spin->Object(), path);
        EXPECT_TRUE(Inside(r, UiSystem::Current().Frame().visible)) << what << " is cut off";
        EXPECT_FALSE(Overlap(r, bar)) << what << " runs under the navigation bar";
        EXPECT_FALSE(Overlap(r, top)) << what << " runs under the coins and buttons along the top";
    }
    const Rect wheel = Bounds(spin->Object(), "WheelPlace/WheelPanel/Rim");
    for (const char* path : {"TitlePlace/Title", "SpinPlace/SpinPanel/Buttons"})
        EXPECT_FALSE(Overlap(wheel, Bounds(spin->Object(), path))) << path << " stands over the wheel";
    EXPECT_FALSE(
        Overlap(Bounds(spin->Object(), "WheelPlace/WheelPanel/Pointer"), Bounds(spin->Object(), "TitlePlace/Title")))
        << "the wheel's pointer reaches up over the title";
}

TEST_P(StandingClear, TheDailySpinsPrizeTitleStandsClearOfTheScreensOwnTitle) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenDailySpin", 2);
    auto* spin = ScreenDailySpin::_pInstance();
    ASSERT_TRUE(spin && spin->_pIsShowing());
    ASSERT_TRUE(Json::Parse(driver.Command("tap DAILYSPIN_SPIN"))->Get("ok")->Bool());
    auto* rewards = ScreenPopupRewards::_pInstance();
    for (double waited = 0; waited < 12 && !(rewards && rewards->_pIsShowing()); waited += 0.5) driver.RunSeconds(0.5);
    ASSERT_TRUE(rewards && rewards->_pIsShowing()) << "the prize is not shown";
    driver.RunSeconds(2.5);
    UiSystem::Current().Layout();
    // The prize's ribbon reads as the popup's own: apart from the screen's, above, below or beside it, by half a
    // ribbon at least.
    const Rect screens = Bounds(spin->Object(), "TitlePlace/Title");
    const Rect prizes = Bounds(rewards->Object(), "Content/Title");
    const float apart = std::max({screens.y - (prizes.y + prizes.height), prizes.y - (screens.y + screens.height),
                                  screens.x - (prizes.x + prizes.width), prizes.x - (screens.x + screens.width)});
    EXPECT_GT(apart, prizes.height / 2) << "the prize's title stands " << apart << " from the screen's";
    EXPECT_TRUE(Inside(prizes, UiSystem::Current().Frame().visible)) << "the prize's title is cut off";
}

TEST_P(StandingClear, EachPrizeCountOnTheDailySpinsWheelHasRoomFromItsPictureTheHubAndItsSlicesEdges) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenDailySpin", 2);
    auto* spin = ScreenDailySpin::_pInstance();
    ASSERT_TRUE(spin);
    UiSystem::Current().Layout();
    const SceneObject* hub = spin->Object().Find("WheelPlace/WheelPanel/Hub");
    const SceneObject* slices = spin->Object().Find("WheelPlace/WheelPanel/Wheel/Segment0");
    ASSERT_TRUE(hub && slices);
    constexpr float kRoom = 36, kHalfSpan = 30;
    int counts = 0;
    for (const DailySpinReward* reward : spin->Object().GetComponentsInChildren<DailySpinReward>()) {
        Label* count = reward->_txtReward;
        if (!count || !count->Object().IsActiveInHierarchy() || count->Text().empty()) continue;
        ++counts;
        // Everything is measured along the prize's own slice, which the wheel turns: up is out from the hub.
        const SceneObject& slice = reward->Object();
        auto along = [&slice](Vector2 world) {
            const Vector3 local = slice.InverseTransformPoint({world.x, world.y, 0});
            return Vector2{local.x, local.y};
        };
        auto bounds = [](std::vector<Vector2> points) {
            Vector2 low = points.front(), high = low;
            for (const Vector2& at : points) low = glm::min(low, at), high = glm::max(high, at);
            return Rect::FromMinMax(low, high);
        };
        // Round things have a radius of half their side, however the wheel stands.
        auto radius = [&along](const SceneObject& round) {
            const auto corners = round.GetComponent<RectTransform>()->WorldCorners();
            return glm::length(along(corners[1]) - along(corners[0])) / 2;
        };
        const auto frame = count->Object().GetComponent<RectTransform>()->WorldCorners();
        const Rect box = count->Object().GetComponent<RectTransform>()->LocalRect();
        std::vector<Vector2> ink;
        for (const LaidGlyph& glyph : count->Layout().glyphs)
            for (const Vector2& corner : glyph.corners)
                ink.push_back(along(frame[0] + (frame[3] - frame[0]) * (corner.x / box.width) +
                                    (frame[1] - frame[0]) * (corner.y / box.height)));
        ASSERT_FALSE(ink.empty());
        const Rect letters = bounds(ink);
        const auto corners = reward->_imgReward->Object().GetComponent<RectTransform>()->WorldCorners();
        const Rect picture = bounds({along(corners[0]), along(corners[1]), along(corners[2]), along(corners[3])});
        const std::string what = "\"" + count->Text() + "\"";
        EXPECT_FALSE(Overlap(Inflated(letters, kRoom), picture))
            << what << " stands within " << kRoom << " units of its picture";
        const float nearest = glm::length(glm::clamp(Vector2{0, 0}, Vector2{letters.x, letters.y},
                                                     Vector2{letters.x + letters.width, letters.y + letters.height}));
        EXPECT_GE(nearest, radius(*hub) + kRoom)
            << what << " stands " << nearest - radius(*hub) << " units from the hub";
        float farthest = 0;
        for (const Vector2& at : ink) farthest = std::max(farthest, glm::length(at));
        EXPECT_LE(farthest, radius(*slices) - kRoom)
            << what << " stands " << radius(*slices) - farthest << " units from the slice's rim";
        // The slice's edges run out from the hub at half its span either side of up.
        EXPECT_LE(std::max(-letters.x, letters.x + letters.width),
                  letters.y * std::tan(kHalfSpan * 3.14159265f / 180) - kRoom)
            << what << " runs near its slice's edge";
    }
    EXPECT_EQ(counts, 2) << "the wheel shows the counts of its two coin prizes";
}

TEST_P(StandingClear, TheEventsAndTheOnlineHubsTilesStandInsideTheWindowAboveTheNavigationBar) {
    ExpectTheEventsAndTheOnlineHubsTilesInsideTheWindowAboveTheNavigationBar();
}

TEST_P(StandingClear, TheUpdatesTicketsAndCoinsCountsStandClearOfTheirIconsInsideTheirPanels) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ScreenBase<>* popup = ShowLaidOut("ScreenPopupNewVersion", 8);
    ASSERT_TRUE(popup) << "ScreenPopupNewVersion" << " does not show";
    const SceneObject* exchange = Named(popup->Object(), "Exchange");
    ASSERT_TRUE(exchange);
    for (const char* panelName : {"Tickets", "Coins"}) {
        const SceneObject* panel = Named(*exchange, panelName);
        ASSERT_TRUE(panel) << panelName;
        const Rect box = panel->GetComponent<RectTransform>()->WorldBounds();
        const Rect icon = Bounds(*panel, "Icon");
        const SceneObject* count = Named(*panel, "Count");
        ASSERT_TRUE(count) << panelName;
        const Rect words = Ink(*count->GetComponent<Label>());
        EXPECT_LE(icon.x + icon.width, words.x) << panelName << ": the count runs onto the icon";
        EXPECT_TRUE(Inside(icon, box)) << panelName << ": the icon runs past its panel";
        EXPECT_LE(words.x + words.width, box.x + box.width) << panelName << ": the count runs past its panel";
    }
}

TEST_P(StandingClear, AnOnlineBoardBeingJoinedStandsItsTrophyWordsRowAndButtonWithNoEmptyBandsBetweenThem) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The gallery's player has played too few duels to be on the daily board.
    ShowFor("ScreenPopupOnlineLeaderboard", 1);
    auto* popup = ScreenPopupOnlineLeaderboard::_pInstance();
    ASSERT_TRUE(popup && !popup->_pLeaderboardActive());
    UiSystem::Current().Layout();
    const SceneObject& root = popup->Object();
    const Rect panel = Bounds(root, "Popup/Panel");
    const Rect caption = Letters(*Named(root, "Caption")->GetComponent<Label>());
    const Rect trophy = Bounds(root, "Popup/Panel/Body/Inactive/Lines/Trophy");
    const Rect words = Letters(*Named(root, "PlayMore")->GetComponent<Label>());
    const Rect row = Bounds(root, "Popup/Panel/Body/Player");
    const Rect button = Bounds(root, "Popup/Panel/Body/Buttons/Main");
    const float band = 0.08f * panel.width;
    // One over another, top to bottom, each a little below the one before.
    const std::vector<std::pair<const char*, Rect>> column = {{"the caption", caption},
                                                              {"the trophy", trophy},
                                                              {"the words", words},
                                                              {"the player's row", row},
                                                              {"the button", button}};
    for (size_t i = 1; i < column.size(); ++i) {
        const auto& [above, upper] = column[i - 1];
        const auto& [below, lower] = column[i];
        const float gap = upper.y - (lower.y + lower.height);
        EXPECT_GE(gap, 0) << below << " runs into " << above;
        EXPECT_LT(gap, band) << "an empty band stands between " << above << " and " << below;
    }
    EXPECT_TRUE(Inside(button, panel)) << "the panel ends above its button";
    EXPECT_LT(button.y - panel.y, 0.15f * panel.width) << "an empty band stands under the button";
    EXPECT_TRUE(Inside(panel, UiSystem::Current().Frame().visible)) << "the panel is cut off";
}

TEST_P(StandingClear, TheEndedSeasonsUnrankedRowShowsThePlayersFaceBesideTheirNameOnTheBoardsOwnRow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPopupEventSeasonEnded", 2);
    ScreenPopupEventSeasonEnded_Content* content = nullptr;
    for (auto* found : Scenes::FindComponents<ScreenPopupEventSeasonEnded_Content>())
        if (found->Object().IsActiveInHierarchy()) content = found;
    ASSERT_TRUE(content && content->_playerRow && content->_playerRow->IsActiveInHierarchy());
    UiSystem::Current().Layout();
    LeaderboardEntryDisplayOnline* entry = content->_leaderboardEntryPlayer;
    ASSERT_TRUE(entry && entry->_profilePic && entry->_txtName);
    // The gallery's player is on no place of the board: their face and name, and no rank, score or prize.
    EXPECT_EQ(entry->_txtName->Text(), ControllerPlayerProfile::_pPlayerName());
    EXPECT_EQ(entry->_profilePic->_pAvatarID(), ControllerPlayerProfile::_pPlayerAvatarID());
    EXPECT_TRUE(entry->_txtRank->Text().empty() && entry->_txtScore->Text().empty());
    const Rect row = content->_playerRow->GetComponent<RectTransform>()->WorldBounds();
    ASSERT_TRUE(entry->_profilePic->Object().IsActiveInHierarchy()) << "the player's face does not show";
    const Rect face = entry->_profilePic->Object().GetComponent<RectTransform>()->WorldBounds();
    const Rect name = Letters(*entry->_txtName);
    EXPECT_TRUE(Inside(face, Inflated(row, 1))) << "the face runs past the row";
    EXPECT_TRUE(Inside(name, row)) << "the name runs past the row";
    EXPECT_FALSE(Overlap(face, name)) << "the face lies over the name";
    EXPECT_LT(name.x - (face.x + face.width), 0.1f * row.width) << "the name stands far from the face";
    // What the season's count counts is said beside it, clear of the collectable's picture.
    const SceneObject* total = Named(content->Object(), "Total");
    ASSERT_TRUE(total && Named(*total, "Caption") && Named(*total, "Icon"));
    Label& caption = *Named(*total, "Caption")->GetComponent<Label>();
    EXPECT_EQ(caption.Text(), ProjectLocalisationFacade::GetLocalisedText("ScreenPopupEventSeasonEnded.Collected"));
    EXPECT_TRUE(caption.Object().IsActiveInHierarchy()) << "the count shows with no words to say what it counts";
    const Rect icon = Named(*total, "Icon")->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_LE(Letters(caption).x + Letters(caption).width, icon.x) << "the count's words run onto the collectable";
}

TEST_P(StandingClear, TheGiftBoxEndsJustBelowCollectWhileReadyAndJustBelowTheTimeToTheNextGiftWhileNot) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPopupGiftBox", 2);
    ScreenBase<>* popup = ScreenFacade::Instance()->FindScreen("ScreenPopupGiftBox");
    ASSERT_TRUE(popup && popup->_pIsShowing());
    for (const bool ready : {true, false}) {
        if (!ready) {
            // Collected a moment ago: the popup counts down to the next gift in its place.
            ControllerPlayerProfile::ResetGiftBoxTimer();
            driver.RunSeconds(0.5);
        }
        ASSERT_EQ(ControllerPlayerProfile::_pIsGiftBoxReady(), ready);
        UiSystem::Current().Layout();
        const char* what = ready ? "ready" : "waiting";
        const Rect panel = Bounds(popup->Object(), "Popup/Panel");
        const Rect last =
            Bounds(popup->Object(), ready ? "Popup/Panel/Body/Ready/Collect" : "Popup/Panel/Body/NotReady/Timer");
        EXPECT_TRUE(Inside(last, panel)) << what << ": the panel ends above its last piece";
        EXPECT_LT(last.y - panel.y, 0.15f * panel.width) << what << ": an empty band stands under its last piece";
        EXPECT_TRUE(Inside(panel, UiSystem::Current().Frame().visible)) << what << ": the panel is cut off";
    }
}

TEST_P(StandingClear, PopupsEndAsFarBelowTheirLastPiece) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The chapter's popups end below their button, or below the progress where there is nowhere to go, whatever
    // the height of their own picture; the share popup below Share, its social connect being hidden; the others
    // below their buttons, the pin pad below its lowest keys, whether it says why it asks or not, and party play
    // below Friends, or below Join for a player who may not see friends.
    struct Ending {
        const char* entry;
        const char* last;
        std::function<void()> then = {};
        const char* state = "";
    };
    const Ending endings[] = {
        {"ScreenPopupChapterStars", "Progress"},
        {"ScreenPopupChapterRewards", "Progress"},
        {"ScreenPopupChapterCompletionReward", "Progress"},
        {"ScreenPopupChapterMedal", "CallToAction"},
        {"ScreenPopupChapterStickers", "CallToAction"},
        {"ScreenPopupConnect", "ShareButton"},
        {"ScreenPopupInviteFriendsToLobby", "Send"},
        {"ScreenPopupKeepPlaying", "WatchAd"},
        {"ScreenPopupPinPad", "Cross"},
        {"ScreenPopupPinPad", "Cross", [] { ScreenPopupPinPad::_pInstance()->ConfigureOpenURL([] {}); },
         " before a link"},
        {"ScreenPopupPartyPlay", "Friends"},
        {"ScreenPopupPlayWithFriends", "Local"},
        {"ScreenPopupPowerUps", "Buy"},
        {"ScreenPopupSoftPurchaseConfirm", "Buy"},
        {"ScreenPopupPurchasePowerUp", "Buy"},
        {"ScreenPopupEventSeasonEnded", "PlayerRow"},
        {"ScreenPopupPartyPlay", "Join",
         [] { ControllerPermissions::SetPermission(eFeature::NAVIGATION_FRIENDS, false, false); }, " without friends"},
    };
    std::map<std::string, float> bands;
    for (const Ending& ending : endings) {
        const std::string entry = std::string(ending.entry) + ending.state;
        ScreenBase<>* popup = ShowLaidOut(ending.entry, 1.5);
        ASSERT_TRUE(popup) << entry << " does not show";
        if (ending.then) {
            ending.then();
            driver.RunSeconds(0.1);
            UiSystem::Current().Layout();
        }
        const SceneObject* panelAt = ShowingPanel(popup->Object());
        ASSERT_TRUE(panelAt) << entry;
        const Rect panel = panelAt->GetComponent<RectTransform>()->WorldBounds();
        const float unit = panel.width / panelAt->GetComponent<RectTransform>()->SizeDelta().x;
        // The piece that should be last, and nothing showing lower.
        const SceneObject* last = Named(*panelAt, ending.last);
        ASSERT_TRUE(last && last->IsActiveInHierarchy()) << entry << " shows no " << ending.last;
        const float lastFoot = last->GetComponent<RectTransform>()->WorldBounds().y;
        for (const char* other : {"Progress", "CallToAction", "ConnectButton", "Friends", "Buttons"})
            if (const SceneObject* piece = Named(*panelAt, other);
                piece && piece != last && piece->IsActiveInHierarchy())
                EXPECT_GE(piece->GetComponent<RectTransform>()->WorldBounds().y, lastFoot)
                    << entry << ": " << other << " stands below " << ending.last;
        const float band = (lastFoot - panel.y) / unit;
        EXPECT_GT(band, 100) << entry << ": " << ending.last << " crowds the panel's foot";
        EXPECT_LT(band, 180) << entry << ": an empty band " << band << " units tall under " << ending.last;
        EXPECT_TRUE(Inside(panel, UiSystem::Current().Frame().visible)) << entry << ": the panel is cut off";
        bands[entry] = band;
        ClosePopups();
    }
    const auto [least, most] = std::minmax_element(bands.begin(), bands.end(),
                                                   [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LT(most->second - least->second, 10) << most->first << " ends " << most->second << " units below its last "
                                                << "piece, " << least->first << " " << least->second;
}

TEST_P(StandingClear, EachDayOfTheLoginBonusStandsItsNamePrizeCountAndTickClearOfOneAnother) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPopupDailyLoginBonus", 2);
    ScreenBase<>* popup = ScreenFacade::Instance()->FindScreen("ScreenPopupDailyLoginBonus");
    ASSERT_TRUE(popup && popup->_pIsShowing());
    constexpr float kGap = 20;
    for (int day = 1; day <= 7; ++day) {
        const std::string name = "Day" + std::to_string(day);
        const SceneObject* tile = Named(popup->Object(), name);
        ASSERT_TRUE(tile) << name;
        // As on a collected day.
        SceneObject* tick = const_cast<SceneObject*>(tile)->Find("Icon/Tick");
        ASSERT_TRUE(tick) << name;
        tick->SetActive(true);
        UiSystem::Current().Layout();
        const Rect box = tile->GetComponent<RectTransform>()->WorldBounds();
        const Rect label = Letters(*tile->Find("Label")->GetComponent<Label>());
        const Rect count = Letters(*tile->Find("Count")->GetComponent<Label>());
        const Rect icon = tile->Find("Icon")->GetComponent<RectTransform>()->WorldBounds();
        const Rect mark = tick->GetComponent<RectTransform>()->WorldBounds();
        const float scale = box.width / tile->GetComponent<RectTransform>()->SizeDelta().x;
        const float gap = kGap * scale;
        EXPECT_GT(label.y - (icon.y + icon.height), gap) << name << ": its name stands on its prize";
        EXPECT_GT(icon.y - (count.y + count.height), gap) << name << ": its count stands on its prize";
        for (const auto& [what, words] : {std::pair{"name", label}, std::pair{"count", count}})
            EXPECT_FALSE(Overlap(mark, words)) << name << ": the tick covers its " << what;
        for (const Rect& piece : {label, count, icon, mark}) EXPECT_TRUE(Inside(piece, box)) << name;
        tick->SetActive(false);
    }
}

TEST_P(StandingClear, TheLoginBonussRingForTodayKeepsRoomFromTheOtherDaysAsItBreathes) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPopupDailyLoginBonus", 2);
    ScreenBase<>* popup = ScreenFacade::Instance()->FindScreen("ScreenPopupDailyLoginBonus");
    ASSERT_TRUE(popup && popup->_pIsShowing());
    const SceneObject* today = nullptr;
    for (int day = 1; day <= 7 && !today; ++day)
        if (const SceneObject* tile = Named(popup->Object(), "Day" + std::to_string(day));
            tile && Named(*tile, "Today"))
            today = tile;
    ASSERT_TRUE(today) << "no day is marked as today";
    const float scale = today->GetComponent<RectTransform>()->WorldBounds().height /
                        today->GetComponent<RectTransform>()->SizeDelta().y;
    // Each slab's ink outline stands outside its box; the ring keeps this much more room from the other days' outlines
    // at the largest of its breath.
    const float outline = theme::kOutline * scale, room = 16 * scale;
    for (int step = 0; step < 14; ++step) {
        driver.RunSeconds(0.1);
        UiSystem::Current().Layout();
        const Rect ring = Inflated(Bounds(*today, "Today"), outline + room);
        for (int day = 1; day <= 7; ++day) {
            const SceneObject* tile = Named(popup->Object(), "Day" + std::to_string(day));
            ASSERT_TRUE(tile);
            if (tile == today) continue;
            EXPECT_FALSE(Overlap(ring, Inflated(tile->GetComponent<RectTransform>()->WorldBounds(), outline)))
                << "the ring for " << today->Name() << " comes within " << room / scale << " units of Day" << day;
        }
    }
}

TEST_P(StandingClear, TheNewSeasonsGoStandsJustBelowTheTimeItHasLeft) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ScreenBase<>* popup = ShowLaidOut("ScreenPopupNewEventSeason", 2);
    ASSERT_TRUE(popup) << "ScreenPopupNewEventSeason" << " does not show";
    const SceneObject* endsIn = Named(popup->Object(), "EndsIn");
    const SceneObject* go = Named(popup->Object(), "Go");
    const SceneObject* panel = Named(popup->Object(), "Panel");
    ASSERT_TRUE(endsIn && go && panel);
    const Rect time = endsIn->GetComponent<RectTransform>()->WorldBounds();
    const Rect button = go->GetComponent<RectTransform>()->WorldBounds();
    const Rect box = panel->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_GT(time.y, button.y + button.height) << "the time left runs into Go";
    EXPECT_LT(time.y - (button.y + button.height), 0.12f * box.width) << "an empty band stands above Go";
    EXPECT_TRUE(Inside(button, box)) << "Go runs past the panel";
}

TEST_P(StandingClear, TheUnlockedDecksNameStandsBelowItsTinAndItsLinesBelowTheName) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ScreenBase<>* popup = ShowLaidOut("ScreenPopupDeckUnlockedOrDiscovered", 2);
    ASSERT_TRUE(popup) << "ScreenPopupDeckUnlockedOrDiscovered" << " does not show";
    const SceneObject* tin = popup->Object().Find("Popup/Panel/Body/Tin/Picture");
    ASSERT_TRUE(tin);
    // The tin's picture as drawn, at its own proportions inside its square.
    const Rect box = tin->GetComponent<RectTransform>()->WorldBounds();
    const Vector2 native = tin->GetComponent<Picture>()->PictureSize();
    ASSERT_GT(native.x, 0);
    const float drawn = std::min(box.height, box.width * native.y / native.x);
    const float tinFoot = box.y + (box.height - drawn) / 2;
    const Rect name = Bounds(popup->Object(), "Popup/Panel/Body/Name");
    const Rect first = Ink(*popup->Object().Find("Popup/Panel/Body/Description1")->GetComponent<Label>());
    const Rect next = Bounds(popup->Object(), "Popup/Panel/Body/Continue");
    // The tin's shadow, the foot of its picture, keeps clear of the ribbon's outline.
    EXPECT_LE(name.y + name.height + 40, tinFoot) << "the name stands close under the tin's foot";
    // The first line's words, a line of body text, stand a little below the name's ribbon.
    const float lineTop = first.y + first.height / 2 + 45;
    EXPECT_LE(lineTop + 20, name.y) << "the first line touches the name";
    const Rect second = Bounds(popup->Object(), "Popup/Panel/Body/Description2");
    EXPECT_GE(second.y + second.height / 2 - 45, next.y + next.height) << "the second line runs into Continue";
}

TEST_P(StandingClear, EachDailyDealsCountdownStandsInsideItsCardBelowThePrice) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenShop", 2);
    auto* shop = ScreenShop::_pInstance();
    ASSERT_TRUE(shop && shop->_pIsShowing());
    UiSystem::Current().Layout();
    // The cards and the mystery box keep a margin from the window's sides, the narrowest phone's too.
    const Rect window = UiSystem::Current().Frame().visible;
    constexpr float kSideMargin = 50;
    const Rect inner{window.x + kSideMargin, window.y, window.width - 2 * kSideMargin, window.height};
    EXPECT_TRUE(Inside(Bounds(shop->Object(), "Pages/Featured/Column/Offers/MysteryBox"), inner))
        << "the mystery box reaches the window's sides";
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Deal" + std::to_string(i);
        const SceneObject* card = Named(shop->Object(), name);
        ASSERT_TRUE(card) << name;
        const Rect box = card->GetComponent<RectTransform>()->WorldBounds();
        EXPECT_TRUE(Inside(box, inner)) << name << " reaches the window's sides";
        const SceneObject* endsIn = Named(*card, "EndsIn");
        ASSERT_TRUE(endsIn) << name;
        Label& label = *endsIn->GetComponent<Label>();
        ASSERT_FALSE(label.Text().empty()) << name << " shows no countdown";
        // The words across, and their line's height, a body line's, about the label's middle.
        const Rect words = Ink(label);
        const float middle = words.y + words.height / 2, half = label.Layout().bounds.height / 2;
        // Clear of the card's outline by as much again, and of its lip below.
        constexpr float kOutline = 10, kLip = 18, kMargin = 30;
        EXPECT_GE(words.x, box.x + kOutline + kMargin) << name << ": the countdown reaches the card's left edge";
        EXPECT_LE(words.x + words.width, box.x + box.width - kOutline - kMargin)
            << name << ": it reaches the right edge";
        EXPECT_GE(middle - half, box.y + kLip + kOutline + kMargin) << name << ": it reaches the card's foot";
        // A free deal shows a video's button in the price's place.
        const SceneObject* price = Named(*card, "Price");
        if (!price) price = Named(*card, "Video");
        ASSERT_TRUE(price) << name << " shows no price";
        EXPECT_LE(middle + half, price->GetComponent<RectTransform>()->WorldBounds().y)
            << name << ": it runs into the price";
    }
}

TEST_P(StandingClear, EveryDailyDealsPictureStandsClearBelowItsDiscountTagAndAboveItsName) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenShop", 2);
    auto* shop = ScreenShop::_pInstance();
    const CollectionDatas* collections = GameData::_pCollections();
    ASSERT_TRUE(shop && shop->_pIsShowing() && collections && GameData::_pInstance());
    UiSystem::Current().Layout();
    const SceneObject* card = Named(shop->Object(), "Deal0");
    ASSERT_TRUE(card);
    auto* deal = card->GetComponent<DailyDealButton>();
    ASSERT_TRUE(deal);
    // Every item a deal can be and every power-up, put on the first card in turn.
    const std::set<eCollectionType> dealt = {eCollectionType::AVATAR,        eCollectionType::FRAME,
                                             eCollectionType::BANNER,        eCollectionType::SOCIAL_EMOJI,
                                             eCollectionType::SOCIAL_PHRASE, eCollectionType::SOCIAL_CHAT_STYLE};
    std::vector<const CollectionItem*> items;
    for (const CollectionItem* item : collections->GetItems())
        if (dealt.contains(item->_pCollectionType())) items.push_back(item);
    const std::vector<PowerUp>& powerUps = GameData::_pInstance()->_powerUpData._powerUps;
    ASSERT_FALSE(powerUps.empty());
    const Rect tag = Bounds(*card, "Discount");
    // In the card's own units, however small the page is drawn.
    const float unit =
        card->GetComponent<RectTransform>()->WorldBounds().height / card->GetComponent<RectTransform>()->SizeDelta().y;
    std::set<eCollectionType> kinds;
    // The picture's ink, its outlines and a phrase's icon on its bubble's corner included, stands below the tag's
    // outline by four times its thickness, and above the name's letters or a power-up's own name by once.
    auto expectClear = [&](const std::string& what, const SceneObject& picture, Label* name) {
        float top = -std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::max();
        for (const Picture* layer : picture.GetComponentsInChildren<Picture>()) {
            if (!layer->Object().IsActiveInHierarchy() || layer->GetColor().a <= 0 || layer->PictureName().empty() ||
                layer->Object().Name() == "Shadow")
                continue;
            for (const Vector2& point : PictureInk(*layer)) {
                top = std::max(top, point.y);
                bottom = std::min(bottom, point.y);
            }
        }
        ASSERT_GT(top, bottom) << what << " draws nothing";
        constexpr float kOutline = 10;
        EXPECT_GE((tag.y - top) / unit, kOutline + 4 * kOutline)
            << what << ": its picture stands " << (tag.y - top) / unit << " below its tag's foot";
        ASSERT_TRUE(name && !name->Text().empty()) << what << " shows no name";
        const Rect letters = Letters(*name);
        EXPECT_GE((bottom - (letters.y + letters.height)) / unit, kOutline)
            << what << ": its picture comes down to \"" << name->Layout().shown << "\"";
    };
    for (const CollectionItem* item : items) {
        deal->SetCollectionItem(item);
        deal->SetPowerUp(nullptr);
        UiSystem::Current().Layout();
        kinds.insert(item->_pCollectionType());
        expectClear(std::string(EnumName(item->_pCollectionType())) + " " + item->_pId(), *Named(*card, "Item"),
                    deal->_txtName);
    }
    for (const PowerUp& powerUp : powerUps) {
        deal->SetCollectionItem(nullptr);
        deal->SetPowerUp(&powerUp);
        UiSystem::Current().Layout();
        expectClear("power-up " + powerUp._pID(), *Named(*card, "PowerUp"), deal->_txtPowerUpName);
    }
    EXPECT_EQ(kinds, dealt);
}

TEST_P(StandingClear, TheRemindersQuestionStandsJustAboveItsButtons) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ScreenBase<>* popup = ShowLaidOut("ScreenPopupNotifications", 2);
    ASSERT_TRUE(popup) << "ScreenPopupNotifications" << " does not show";
    const SceneObject* lines = Named(popup->Object(), "Lines");
    const SceneObject* buttons = Named(popup->Object(), "Buttons");
    const SceneObject* box = Named(popup->Object(), "Panel");
    ASSERT_TRUE(lines && buttons && box);
    const SceneObject* body = lines->Find("Body");
    ASSERT_TRUE(body && body->GetComponent<Label>());
    const float foot = Letters(*body->GetComponent<Label>()).y;
    const Rect row = buttons->GetComponent<RectTransform>()->WorldBounds();
    const float band = foot - (row.y + row.height);
    EXPECT_GT(band, 0) << "the question runs into its buttons";
    EXPECT_LT(band, 0.12f * box->GetComponent<RectTransform>()->WorldBounds().width)
        << "an empty band " << band << " units tall stands above the buttons";
}

TEST_P(StandingClear, TheOpponentLeftsContinueStandsJustBelowItsMessage) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenGame_OnlineChaosDuel");
    ScreenBase<>* popup = ShowLaidOut("ScreenPopupLostOpponentMp", 2);
    ASSERT_TRUE(popup) << "ScreenPopupLostOpponentMp" << " does not show";
    const SceneObject* message = Named(popup->Object(), "Message");
    const SceneObject* next = Named(popup->Object(), "Continue");
    ASSERT_TRUE(message && next);
    Label& label = *message->GetComponent<Label>();
    const Rect words = Ink(label);
    const float foot = words.y + words.height / 2 - label.Layout().bounds.height / 2;
    const Rect button = next->GetComponent<RectTransform>()->WorldBounds();
    const SceneObject* box = Named(popup->Object(), "Panel");
    ASSERT_TRUE(box);
    const Rect panel = box->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_GT(foot, button.y + button.height) << "the message runs into Continue";
    EXPECT_LT(foot - (button.y + button.height), 0.12f * panel.width) << "an empty band stands above Continue";
}

TEST_P(StandingClear, TheLostConnectionsButtonsStandApartJustBelowItsMessageAndJustAboveItsFoot) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenGame_OnlineChaosDuel");
    Show("ScreenPopupLostConnectionMp");
    auto* popup = ScreenPopupLostConnectionMp::_pInstance();
    ASSERT_TRUE(popup && popup->_pIsShowing());
    // From a friends lobby Reconnect shows over Continue; from a match Continue stands alone. Either message.
    for (const bool retry : {true, false})
        for (const bool desynced : {false, true}) {
            const std::string what =
                std::string(retry ? "with" : "without") + " Reconnect" + (desynced ? ", out of step" : "");
            ClosePopups();
            popup->_pAllowRetry(retry);
            popup->_pDesynced(desynced);
            ScreenFacade::Instance()->ShowPopupOverlay(popup);
            driver.RunSeconds(1);
            UiSystem::Current().Layout();
            const Rect panel = Bounds(popup->Object(), "Popup/Panel");
            const float unit = panel.width / 1160;
            const SceneObject* message = Named(popup->Object(), "Message");
            const SceneObject* next = Named(popup->Object(), "Continue");
            ASSERT_TRUE(message && next) << what;
            const SceneObject* again = Named(popup->Object(), "Reconnect");
            ASSERT_EQ(again != nullptr, retry) << what;
            Label& label = *message->GetComponent<Label>();
            EXPECT_FALSE(label.Overflows()) << what << ": the message does not fit its box";
            const Rect continueAt = next->GetComponent<RectTransform>()->WorldBounds();
            const Rect top = again ? again->GetComponent<RectTransform>()->WorldBounds() : continueAt;
            if (again)
                EXPECT_GE(top.y - (continueAt.y + continueAt.height), 39 * unit)
                    << what << ": Reconnect stands too close to Continue";
            const float above = Letters(label).y - (top.y + top.height);
            EXPECT_GT(above, 0) << what << ": the message runs into the buttons";
            EXPECT_LT(above, 120 * unit) << what << ": an empty band " << above / unit
                                         << " units tall stands above the buttons";
            const float below = continueAt.y - panel.y;
            EXPECT_LT(below, 200 * unit) << what << ": the panel is empty below Continue, " << below / unit;
            EXPECT_TRUE(Inside(panel, UiSystem::Current().Frame().visible)) << what << ": the panel is cut off";
        }
}

TEST_P(StandingClear, TheMessageBoxsWordsStandBetweenEvenBandsUnderItsHeadingAndOverItsButtons) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPopupDialogue", 2);
    auto* dialogue = ScreenPopupDialogue::_pInstance();
    ASSERT_TRUE(dialogue && dialogue->_pIsShowing());
    const std::string longBody =
        "Quibby will miss you! Your stars, your coins and every sticker you found wait for you here, just as you "
        "left them, and tomorrow's spin, quests and gift box will be ready when you come back. Do you want to close "
        "the game now, or play a little longer?";
    struct Message {
        const char* what;
        std::string heading, body;
    };
    for (const Message& message : {Message{"the quit question", Text("Quit.App.Title"), Text("Quit.App.Body")},
                                   Message{"a long question", Text("Quit.App.Title"), longBody},
                                   Message{"a question with no heading", "", Text("Quit.App.Body")}}) {
        dialogue->ConfigureYesNo(message.heading, message.body, {}, {});
        UiSystem::Current().Layout();
        const Rect panel = Bounds(dialogue->Object(), "Popup/Panel");
        const Rect buttons = Bounds(dialogue->Object(), "Popup/Panel/Buttons/YesNo/Yes");
        const SceneObject* body = Named(dialogue->Object(), "Message");
        ASSERT_TRUE(body) << message.what;
        Label& label = *body->GetComponent<Label>();
        const Rect words = Letters(label);
        const float top =
            message.heading.empty() ? panel.y + panel.height : Bounds(dialogue->Object(), "Popup/Panel/Title").y;
        const float above = top - (words.y + words.height), below = words.y - (buttons.y + buttons.height);
        const float foot = buttons.y - panel.y;
        EXPECT_FALSE(label.Overflows()) << message.what << ": the words do not fit their box";
        EXPECT_GT(below, 0) << message.what << ": the words run into the buttons";
        EXPECT_GT(above, 0) << message.what << ": the words run into the heading";
        // The bands under the heading (or the panel's top), between the words and the buttons and under them are
        // about as tall, none of them a gap.
        for (const float band : {above, below})
            EXPECT_LT(std::abs(band - foot), 0.05f * panel.width)
                << message.what << ": a band of " << band << " units where the buttons stand " << foot
                << " above the foot";
        EXPECT_TRUE(Inside(panel, UiSystem::Current().Frame().visible)) << message.what << ": the panel is cut off";
    }
}

TEST_P(StandingClear, TheSecondPlayersLooksShowWholeOrNotAtAllInTheirRow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPlayer2Setup", 2);
    ScreenBase<>* setup = ScreenFacade::Instance()->FindScreen("ScreenPlayer2Setup");
    ASSERT_TRUE(setup && setup->_pIsShowing());
    UiSystem::Current().Layout();
    const SceneObject* carousel = Named(setup->Object(), "Carousel");
    ASSERT_TRUE(carousel);
    // Where the row's clip draws its faces at full strength, inside its soft edges.
    const Rect view = carousel->GetComponent<RectTransform>()->WorldBounds();
    const float soft = carousel->GetComponent<RectClip>()->Softness().x;
    const Rect clear{view.x + soft, view.y, view.width - 2 * soft, view.height};
    int whole = 0;
    const SceneObject* content = Named(*carousel, "Content");
    ASSERT_TRUE(content);
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        const SceneObject& item = content->Child(i);
        const SceneObject* face = item.IsActiveInHierarchy() ? Named(item, "Portrait") : nullptr;
        if (!face) continue;
        const Rect at = face->GetComponent<RectTransform>()->WorldBounds();
        // At rest a look stands whole in the row or wholly beyond it: none shows as a sliver at its edge.
        if (Inside(at, clear))
            ++whole;
        else
            EXPECT_LE(std::min(at.x + at.width, view.x + view.width) - std::max(at.x, view.x), 0.0f)
                << "look " << i << " shows cut off at the row's edge";
    }
    EXPECT_EQ(whole, 1) << "the row rests with one look whole in its middle";
}

TEST_P(StandingClear, TheSeasonHomesGroundAndItsPropsStandInsideTheWindowAboveTheNavigationBar) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenEventSeasonHome", 1);
    ScreenBase<>* home = ScreenFacade::Instance()->FindScreen("ScreenEventSeasonHome");
    ASSERT_TRUE(home && home->_pIsShowing());
    auto* navigation = ScreenLayerNavigation::_pInstance();
    ASSERT_TRUE(navigation && navigation->_pIsShowing());
    UiSystem::Current().Layout();
    const SceneObject* background = Named(home->Object(), "Background");
    ASSERT_TRUE(background);
    // A wide window cuts off the picture's top and foot; what it keeps is the ground with the season's props, whole
    // and clear of the bar, where it kept the middle of the sky and hid the props under the bar.
    const Rect picture = background->GetComponent<RectTransform>()->WorldBounds();
    const float top = picture.y + picture.height * (1 - SeasonContent::kGroundTop);
    const float foot = picture.y + picture.height * (1 - SeasonContent::kGroundFoot);
    const Rect bar = Bounds(navigation->Object(), "Bar");
    const Rect window = UiSystem::Current().Frame().visible;
    EXPECT_LE(top, window.y + window.height) << "the ground's props are cut off at the window's top";
    EXPECT_GE(foot, bar.y + bar.height) << "the ground's props stand under the navigation bar, "
                                        << bar.y + bar.height - foot << " units of them";
}

// Each season's props on its home's picture, as the picture's own file places them: the season's name, and each
// prop's name and box in the picture's units, from its top-left corner.
struct SeasonProp {
    std::string name;
    Rect box;
};
std::vector<SeasonProp> PropsOfPicture(const std::string& picture, Vector2& size) {
    std::ifstream file(std::string(QUIBBO_SOURCE_DIR) + "/assets/" + picture + ".svg");
    const std::string svg{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto number = [&svg](size_t from, const std::string& key) {
        const size_t at = svg.find(key + "=\"", from);
        return at == std::string::npos ? 0.0f : std::stof(svg.substr(at + key.size() + 2));
    };
    const size_t box = svg.find("viewBox=\"");
    if (box != std::string::npos) {
        std::istringstream view(svg.substr(box + 9));
        float x = 0, y = 0;
        view >> x >> y >> size.x >> size.y;
    }
    std::vector<SeasonProp> props;
    for (size_t at = svg.find("<image "); at != std::string::npos; at = svg.find("<image ", at + 1)) {
        const size_t name = svg.find("picture:", at) + 8;
        props.push_back({svg.substr(name, svg.find('"', name) - name),
                         {number(at, "x"), number(at, "y"), number(at, "width"), number(at, "height")}});
    }
    return props;
}

TEST_P(StandingClear, EachSeasonsPropsStandWholeInTheWindowClearOfItsHomesButtonsAndCounters) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenEventSeasonHome", 1);
    auto* home = ScreenEventSeasonHome::_pInstance();
    ASSERT_TRUE(home);
    for (const eEventSeason season :
         {eEventSeason::CHRISTMAS_2023, eEventSeason::EASTER_2024, eEventSeason::HALLOWEEN_2024,
          eEventSeason::VALENTINES_2024, eEventSeason::NEWYEARS_2024}) {
        EventSeason* data = GameData::GetEventSeason(season);
        ASSERT_TRUE(data);
        // A later visit, with the season's info already read.
        data->GetPlayerSaveData().SetHasHomeScreenInfoPopupShown(true, false);
        Show("ScreenEvents");
        GameData::ForceOnlyEventSeasonActive(season);
        home->_pEventSeasonToLoadOnShowScreen(season);
        ScreenFacade::Instance()->ShowScreen(home, false, true);
        driver.RunSeconds(1.5);
        ASSERT_TRUE(home->_pIsShowing());
        UiSystem::Current().Layout();
        const std::string seasonName(EnumName(season));
        const SceneObject* background = Named(home->Object(), "Background");
        ASSERT_TRUE(background) << seasonName;
        Vector2 size;
        const std::vector<SeasonProp> props = PropsOfPicture(data->_pBackgroundAssetRef(), size);
        ASSERT_FALSE(props.empty()) << seasonName << "'s picture has no props";
        ASSERT_GT(size.x * size.y, 0) << seasonName;
        // What the player reads and presses on the home: its name and time left, the counter and the info, the boss
        // and its Fight, the track and the board, and the bars along the window's top and foot.
        std::vector<std::pair<std::string, Rect>> pieces;
        for (const char* name : {"Title", "EndsIn", "Collectables", "Info", "Art", "Fight", "Rewards", "Leaderboard"}) {
            const SceneObject* piece = Named(home->Object(), name);
            ASSERT_TRUE(piece) << seasonName << "'s home shows no " << name;
            pieces.emplace_back(name, piece->GetComponent<RectTransform>()->WorldBounds());
        }
        pieces.emplace_back("the navigation bar", Bounds(ScreenLayerNavigation::_pInstance()->Object(), "Bar"));
        pieces.emplace_back("the player's strip",
                            Bounds(ScreenLayerPlayerInfoStrip::_pInstance()->Object(), "InfoStrip"));
        pieces.emplace_back("the back button", Bounds(ScreenLayerBackButton::_pInstance()->Object(), "Holder/Back"));
        const Rect picture = background->GetComponent<RectTransform>()->WorldBounds();
        const Vector2 scale{picture.width / size.x, picture.height / size.y};
        const Rect window = UiSystem::Current().Frame().visible;
        for (const SeasonProp& prop : props) {
            const Rect at{picture.x + prop.box.x * scale.x,
                          picture.y + picture.height - (prop.box.y + prop.box.height) * scale.y,
                          prop.box.width * scale.x, prop.box.height * scale.y};
            // A narrow window cuts off the picture's sides: every prop stands whole inside it.
            EXPECT_TRUE(at.x >= window.x && at.x + at.width <= window.x + window.width)
                << seasonName << "'s " << prop.name << " is cut off at the window's side";
            for (const auto& [what, piece] : pieces)
                EXPECT_FALSE(Overlap(at, piece)) << seasonName << "'s " << prop.name << " stands behind " << what;
        }
    }
}

TEST_P(StandingClear, TheEventsTilesStandUnderTheBackButtonUprightAndInTheMiddleOfTheirRoomInALandscapeGame) {
    ExpectTheEventsTilesUnderTheBackButtonUprightAndInTheMiddleOfTheirRoomInALandscapeGame();
}

TEST_P(StandingClear, TheHouseAdsQuibbyStandsClearOfItsCardsAndItsHeadline) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ScreenBase<>* ad = ShowLaidOut("ScreenPopupHouseAd", 1);
    ASSERT_TRUE(ad) << "ScreenPopupHouseAd" << " does not show";
    const SceneObject* poster = Named(ad->Object(), "Poster");
    const SceneObject* quibby = poster ? Named(*poster, "Quibby") : nullptr;
    const SceneObject* headline = poster ? Named(*poster, "Headline") : nullptr;
    ASSERT_TRUE(quibby && headline);
    const RectTransform& posterRect = *poster->GetComponent<RectTransform>();
    const float scale = posterRect.WorldBounds().width / posterRect.SizeDelta().x;
    // The room Quibby keeps from a card's ink outline, in the poster's units.
    const float room = 24 * scale;
    const std::vector<Vector2> ink = PictureInk(*quibby->GetComponent<Picture>());
    ASSERT_FALSE(ink.empty());
    const Rect window = UiSystem::Current().Frame().visible;
    for (const Vector2& point : ink)
        ASSERT_TRUE(Inside({point.x, point.y, 0, 0}, window)) << "Quibby is cut off at the window's edge";
    // A card is a disc with its outline around it.
    for (const char* side : {"Cards/Left", "Cards/Right"}) {
        const Rect card = Bounds(*poster, side);
        const Vector2 middle{card.x + card.width / 2, card.y + card.height / 2};
        const float rim = card.width / 2 + theme::kOutline * scale;
        float nearest = std::numeric_limits<float>::max();
        for (const Vector2& point : ink)
            nearest = std::min(nearest, std::hypot(point.x - middle.x, point.y - middle.y));
        EXPECT_GT(nearest - rim, room) << "Quibby stands " << (nearest - rim) / scale << " units from the rim of "
                                       << side;
    }
    const Rect words = Letters(*headline->GetComponent<Label>());
    float nearest = std::numeric_limits<float>::max();
    for (const Vector2& point : ink)
        nearest = std::min(nearest, std::hypot(point.x - std::clamp(point.x, words.x, words.x + words.width),
                                               point.y - std::clamp(point.y, words.y, words.y + words.height)));
    // The letters' thick outline stands outside their boxes, and a headline reads best with air above it.
    EXPECT_GT(nearest, 80 * scale) << "Quibby stands " << nearest / scale << " units from the headline's letters";
}

TEST_P(StandingClear, TheCutscenesBalloonStandsInsideTheWindowAboveQuibbysHead) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenCutscene");
    // Once the balloon has grown and while it is read.
    driver.RunSeconds(2);
    ScreenBase<>* cutscene = ScreenFacade::Instance()->FindScreen("ScreenCutscene");
    ASSERT_TRUE(cutscene && cutscene->_pIsShowing());
    UiSystem::Current().Layout();
    const Rect balloon = Bounds(cutscene->Object(), "Balloon/Face");
    const Rect quibby = Bounds(cutscene->Object(), "Cast/Quibby/Picture");
    EXPECT_TRUE(Inside(balloon, UiSystem::Current().Frame().visible)) << "the balloon is cut off";
    // Quibby's picture has a little room above his ears, into which the balloon's foot may reach.
    EXPECT_GE(balloon.y, quibby.y + quibby.height - 20)
        << "the balloon comes down over Quibby: its foot at " << balloon.y << ", his picture's top at "
        << quibby.y + quibby.height;
}

TEST_P(StandingClear, TheFriendsLobbysSeatsStandInsideTheWindowClearOfItsPlateAndStartButton) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The gallery's lobby: the host in the first of four seats, the others waiting.
    ScreenBase<>* lobby = ShowLaidOut("ScreenMpLobby", 2);
    ASSERT_TRUE(lobby) << "ScreenMpLobby" << " does not show";
    const Rect window = UiSystem::Current().Frame().visible;
    const Rect start = Bounds(lobby->Object(), "Start/StartGame");
    const Rect plate = Bounds(lobby->Object(), "RoomName");
    for (const Rect& r : {start, plate, Bounds(lobby->Object(), "Title")}) EXPECT_TRUE(Inside(r, window));
    int seats = 0;
    for (int i = 1; i <= 4; ++i) {
        const std::string seat = "Ready/Slots/Slot" + std::to_string(i);
        const SceneObject* found = lobby->Object().Find(seat);
        if (!found || !found->IsActiveInHierarchy()) continue;
        ++seats;
        const Rect r = found->GetComponent<RectTransform>()->WorldBounds();
        EXPECT_TRUE(Inside(r, window)) << seat << " is cut off";
        EXPECT_FALSE(Overlap(r, start)) << seat << " stands under the Start button";
        EXPECT_FALSE(Overlap(r, plate)) << seat << " stands over the room's name";
    }
    EXPECT_EQ(seats, 4);
}

TEST_P(StandingClear, ADecksSymbolsKeepFiveColumnsUprightAndFillALandscapeWindow) {
    ExpectTheDeckSymbolsInFiveColumnsUprightAndFillingALandscapeWindow();
}

TEST_P(StandingClear, TheChapterInfoBarsReadTheirCountsAtAReadableSize) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A new player's bars are empty, so the count is all they show.
    for (const char* entry : {"ScreenMap", "ScreenChapterSelect"}) {
        ShowFor(entry, 1);
        UiSystem::Current().Layout();
        ChapterInfoButtons* strip = nullptr;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens())
            if (screen->_pIsShowing() && !screen->_pIsLayer())
                for (ChapterInfoButtons* found : screen->Object().GetComponentsInChildren<ChapterInfoButtons>())
                    if (found->Object().IsActiveInHierarchy()) strip = found;
        ASSERT_TRUE(strip) << entry << " shows no chapter info";
        int bars = 0;
        for (ChapterSelectInfoButton* button :
             {strip->_btnCompletionRewards, strip->_btnStickers, strip->_btnRewards, strip->_btnMedal}) {
            if (!button->Object().IsActiveInHierarchy() || !button->_pShowsProgress()) continue;
            ASSERT_TRUE(button->_txtProgress) << entry << ": " << button->_id << " has no count";
            EXPECT_NE(button->_txtProgress->Text().find('/'), std::string::npos)
                << entry << ": " << button->_id << " reads \"" << button->_txtProgress->Text() << "\"";
            ++bars;
        }
        EXPECT_GT(bars, 0) << entry << " shows no bar";
        const auto [size, where] = SmallestText(strip->Object());
        EXPECT_GE(size, theme::kSmallestText - 0.5f) << entry << ": " << where << " is drawn at " << size;
        EXPECT_TRUE(
            Inside(strip->Object().GetComponent<RectTransform>()->WorldBounds(), UiSystem::Current().Frame().visible))
            << entry << "'s chapter info runs off the window";
    }
}

TEST_P(StandingClear, TheSymbolsCirclingTheCentredPortalPassClearOfTheChapterSelectsTitleAndButtons) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenChapterSelect", 1);
    auto* select = ScreenChapterSelect::_pInstance();
    ASSERT_TRUE(select && !select->_pPortals().empty());
    const ChapterSelectScreenPortal* portal = select->_pPortals()[static_cast<size_t>(select->_pIndex())];
    std::vector<ChapterPortalButtonOrbitingSymbol*> symbols =
        portal->_pRectTransOrbitingSymbols()->Object().GetComponentsInChildren<ChapterPortalButtonOrbitingSymbol>();
    ASSERT_FALSE(symbols.empty()) << "no symbol circles the portal";
    UiSystem::Current().Layout();
    const std::vector<std::pair<std::string, Rect>> pieces{{"the info buttons", Bounds(select->Object(), "Lower/Info")},
                                                           {"the stars", Bounds(select->Object(), "Lower/Stars")},
                                                           {"Go", Bounds(select->Object(), "Lower/Go")},
                                                           {"the title", Bounds(select->Object(), "Title")}};
    // Go stands off the navigation bar beneath it, not on its edge.
    auto* navigation = ScreenLayerNavigation::_pInstance();
    ASSERT_TRUE(navigation && navigation->_pIsShowing());
    const Rect bar = Bounds(navigation->Object(), "Bar");
    EXPECT_GE(pieces[2].second.y - (bar.y + bar.height), 40) << "Go stands on the navigation bar's edge";
    // Once round the circle, a little at a time: every symbol passes each point of it.
    std::set<std::string> met;
    for (double t = 0; t < 1 / ChapterPortalButtonOrbitingSymbol::ORBIT_RPS; t += 0.5) {
        driver.RunSeconds(0.5);
        UiSystem::Current().Layout();
        for (const ChapterPortalButtonOrbitingSymbol* symbol : symbols) {
            const Rect at = symbol->Object().GetComponent<RectTransform>()->WorldBounds();
            for (const auto& [name, piece] : pieces)
                if (Overlap(at, piece) && met.insert(name).second)
                    ADD_FAILURE() << "a circling symbol passes behind " << name << " at " << at.y << ".."
                                  << at.y + at.height << ", which stands at " << piece.y << ".."
                                  << piece.y + piece.height;
        }
    }
}

TEST_P(StandingClear, TheFirstLevelsMarkerStandsWholeAboveTheNavigationBarAtTheMapsFoot) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A new player's map, brought down to its foot, where the first level stands.
    ShowFor("ScreenMap", 1);
    ScreenMap* map = ScreenMap::_pInstance();
    ASSERT_TRUE(map && map->_pContent());
    map->CentreOnMapMarker(0, false);
    ClosePopups();
    UiSystem::Current().Layout();
    const MapLevelMarker* marker = map->_pContent()->GetMapMarker(0);
    ASSERT_TRUE(marker);
    auto* navigation = ScreenLayerNavigation::_pInstance();
    ASSERT_TRUE(navigation && navigation->_pIsShowing());
    const Rect bar = Bounds(navigation->Object(), "Bar");
    // Its ink lip below the disc and, as the current level, the glowing ring round it.
    for (const char* part : {"Lip", "ActiveRing"}) {
        const SceneObject* shown = marker->Object().Find(part);
        if (!shown || !shown->IsActiveInHierarchy()) continue;
        const Rect at = shown->GetComponent<RectTransform>()->WorldBounds();
        EXPECT_GE(at.y, bar.y + bar.height) << "the first level's " << part << " reaches down to " << at.y
                                            << ", under the navigation bar's top at " << bar.y + bar.height;
    }
}

TEST_P(StandingClear, EveryOpenLevelOfTheMapAndTheFindQuibbyButtonStandClearOfTheChapterStrip) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const Chapter* chapter = GameData::_pChapterQuibbysVillage();
    ASSERT_TRUE(chapter);
    const int levels = static_cast<int>(chapter->_pLevels().size());
    const auto reachable = [&](const std::string& id) {
        for (Button* button : driver.ReachableButtons())
            if (Driver::ButtonId(*button) == id) return true;
        return false;
    };
    // The map scrolled to `level`'s marker, or as near as it scrolls, with nothing over it.
    const auto centre = [&](ScreenMap& map, int level, double settle) {
        map.CentreOnMapMarker(level, false);
        ScreenBaseProject<>::KillPopUps();
        driver.RunSeconds(settle);
        UiSystem::Current().Layout();
    };
    // Every lesson done, as a player who meets these levels has them.
    std::vector<FtueModuleBase::eModuleType> lessons;
    for (const auto& lesson : ControllerFtue::_pModules()) lessons.push_back(lesson->_pModuleType());
    for (FtueModuleBase::eModuleType lesson : lessons) ControllerFtue::CompleteModuleByType(lesson);
    const auto showMap = [&] {
        ShowFor("ScreenMap", 1);
        ScreenMap* map = ScreenMap::_pInstance();
        EXPECT_TRUE(map && map->_pContent() && map->_pIsShowing());
        return map;
    };
    // A new player's first level out of view below: the find-Quibby button waits at the bottom of the view.
    ScreenMap* map = showMap();
    ASSERT_TRUE(map && map->_pContent());
    centre(*map, levels - 1, 1);
    ASSERT_TRUE(map->_pFindQuibbyDirection()) << "the first level shows from the map's top";
    EXPECT_TRUE(reachable("MAP_FIND_QUIBBY")) << "the find-Quibby button takes no tap at the bottom";

    // Every level open, the last one current.
    chapter->SetHighestCompletedMapLevelIndex(levels - 2, false, false);
    while (chapter->_pMapLevelIndex() < levels - 1) chapter->IncreaseMapLevel(false);
    map = showMap();
    ASSERT_TRUE(map && map->_pContent());
    const SceneObject* strip = Named(map->Object(), "ChapterInfo");
    ASSERT_TRUE(strip) << "the map shows no chapter strip";
    // Brought to the middle of the view as the map brings the current level, or as near as the map scrolls, each
    // marker stands clear of the strip and takes a tap.
    for (int level = 0; level < levels; ++level) {
        centre(*map, level, 1.0 / 60);
        const MapLevelMarker* marker = map->_pContent()->GetMapMarker(level);
        ASSERT_TRUE(marker);
        const std::string id = Driver::ButtonId(*marker->_button);
        EXPECT_FALSE(Overlap(marker->Object().GetComponent<RectTransform>()->WorldBounds(),
                             strip->GetComponent<RectTransform>()->WorldBounds()))
            << id << " stands under the chapter strip";
        EXPECT_TRUE(reachable(id)) << id << " takes no tap";
    }
    // The last level out of view above: the button waits at the top of the view, below the strip.
    centre(*map, 0, 1);
    ASSERT_TRUE(map->_pFindQuibbyDirection()) << "the last level shows from the map's foot";
    EXPECT_TRUE(reachable("MAP_FIND_QUIBBY")) << "the find-Quibby button takes no tap at the top";
    if (const SceneObject* find = Named(map->Object(), "FindQuibby"))
        EXPECT_FALSE(Overlap(find->GetComponent<RectTransform>()->WorldBounds(),
                             strip->GetComponent<RectTransform>()->WorldBounds()))
            << "the find-Quibby button stands under the chapter strip";
}

TEST_P(StandingClear, WhatThePlayersSayStandsClearOfTheirNames) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The opponent has said a phrase and the player an emoji, each over their own picture.
    ShowFor("ScreenGame_ChatBubbles", 1);
    UiSystem::Current().Layout();
    auto* panels = ScreenLayerPlayerGamePanels::_pInstance();
    ASSERT_TRUE(panels);
    int bubbles = 0;
    for (const char* player : {"Player1", "Player2"}) {
        const SceneObject* chat = Named(*panels->Object().Find(player), "Chat");
        ASSERT_TRUE(chat) << player << " has no chat bubbles";
        for (const char* name : {"Player1/Ribbon", "Player2/Ribbon"})
            for (const auto& [piece, at] : Drawn(*chat)) {
                if (piece.ends_with("/Shadow")) continue;
                EXPECT_FALSE(Overlap(at, Bounds(panels->Object(), name))) << piece << " lies over " << name;
                ++bubbles;
            }
    }
    EXPECT_GT(bubbles, 0) << "nobody has said anything";
}

// The emoji the player sends stands beside their picture, clear of both cards' rims and of the chat panel they sent it
// from, at every shape.
TEST_P(StandingClear, ThePlayersEmojiStandsClearOfTheCardsAndOfTheOpenChatPanel) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const char* entry : {"ScreenGame_ChatBubbles", "ScreenGame_ChatPanel"}) {
        ShowFor(entry, 1);
        UiSystem::Current().Layout();
        auto* panels = ScreenLayerPlayerGamePanels::_pInstance();
        ScreenGame* game = ScreenGame::_pInstance();
        ASSERT_TRUE(panels && game && game->_pCardTop() && game->_pCardBottom());
        const EmojiBubble* sent = panels->Object().Find("Player1")->GetComponentInChildren<EmojiBubble>(false);
        ASSERT_TRUE(sent) << entry << ": the player's emoji does not show";
        std::optional<Rect> panel;
        for (ChatInterface* chat : Scenes::FindComponents<ChatInterface>())
            if (chat->Object().IsActiveInHierarchy() && chat->_pShowing()) panel = chat->_transPanel->WorldBounds();
        for (const auto& [piece, at] : Drawn(sent->Object())) {
            if (piece.ends_with("/Shadow")) continue;
            for (Card* card : {game->_pCardTop(), game->_pCardBottom()}) {
                const auto [middle, rim] = Disc(*card);
                const float dx = middle.x - std::clamp(middle.x, at.x, at.x + at.width);
                const float dy = middle.y - std::clamp(middle.y, at.y, at.y + at.height);
                EXPECT_GT(std::hypot(dx, dy), rim)
                    << entry << ": " << piece << " stands " << rim - std::hypot(dx, dy) << " units over a card's rim";
            }
            if (panel) EXPECT_FALSE(Overlap(at, *panel)) << entry << ": " << piece << " stands under the chat panel";
        }
    }
}

TEST_P(StandingClear, TheChatPanelStandsClearOfThePlayersPanelAndEndsJustBelowItsRows) {
    ExpectTheChatPanelClearOfThePlayerAndFitted();
}

// What either player says stands beside them, clear of the cards, names, panel and prompt: the longest phrase from
// both, a phrase and an emoji sent at once, two phrases in a row, a phrase with the chat panel open and while frozen.
TEST_P(StandingClear, WhatThePlayersSayStandsBesideThemClearOfTheCardsThePanelAndThePrompt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const CollectionDatas* collections = GameData::_pCollections();
    ASSERT_TRUE(collections);
    const auto phrase = [&](eRemotePlayer who, const char* id, const char* style) {
        ControllerChat::_OnShowPhrase().Raise(who, collections->GetPhrase(id, true),
                                              collections->GetChatStyle(style, true));
    };
    const auto emoji = [&](eRemotePlayer who, const char* id) {
        ControllerChat::_OnShowEmoji().Raise(who, collections->GetEmoji(id, true));
    };
    constexpr eRemotePlayer kPlayer = eRemotePlayer::PLAYER_1, kOpponent = eRemotePlayer::PLAYER_2;
    ShowFor("ScreenGame_ChatBubbles", 1);
    ASSERT_NO_FATAL_FAILURE(BothPlayersListen());
    phrase(kPlayer, "PH_HOW", "CS_SUNNY");
    phrase(kOpponent, "PH_HOW", "CS_OCEAN");
    ExpectWhatIsSaidBesideItsSender("the longest phrase", 2);
    emoji(kPlayer, "EM_PARTYING_FACE");
    phrase(kPlayer, "PH_GOOD_LUCK", "CS_CLASSIC");
    phrase(kOpponent, "PH_WOW", "CS_CANDY");
    emoji(kOpponent, "EM_GRINNING_FACE");
    ExpectWhatIsSaidBesideItsSender("a phrase and an emoji at once", 2);
    for (const char* said : {"PH_HOW", "PH_HELLO"}) {
        phrase(kPlayer, said, "CS_ROYAL");
        phrase(kOpponent, said, "CS_MINTY");
        driver.RunSeconds(0.2);
    }
    ExpectWhatIsSaidBesideItsSender("two phrases in a row", 2);
    ShowFor("ScreenGame_ChatPanel", 1);
    ASSERT_NO_FATAL_FAILURE(BothPlayersListen());
    phrase(kPlayer, "PH_YOU_GOT_THIS", "CS_SKY");
    phrase(kOpponent, "PH_TOO_FAST", "CS_SUNSET");
    ExpectWhatIsSaidBesideItsSender("with the chat panel open", 2);
    Show("ScreenGame_ChaosBlizzard");
    ASSERT_NO_FATAL_FAILURE(BothPlayersListen());
    driver.RunSeconds(1);
    phrase(kPlayer, "PH_HOW", "CS_MEADOW");
    phrase(kOpponent, "PH_HOW", "CS_SUNNY");
    ExpectWhatIsSaidBesideItsSender("while frozen", 2);
}

TEST_P(StandingClear, TheBlizzardsIceCoversTheFrozenCardAndItsPromptStandsClearOfTheCardAboveAndThePanels) {
    ExpectTheBlizzardsIceOnTheCardAndItsPromptClear();
}

TEST_P(StandingClear, TheChaosBannerStandsInsideTheWindowClearOfEverySymbolOfBothCards) {
    ExpectTheChaosBannerClearOfTheSymbols();
}

TEST_P(StandingClear, InALandscapeGameTheOpenChatPanelStandsAtTheFootClearOfTheCardsSymbols) {
    ExpectTheOpenChatPanelClearOfTheSymbolsInALandscapeGame();
}

// Every ability's news, gained or cast, with a short name and one of the longest a player may take, reads whole at
// a size that can be read and stands clear of the cards: a phone's foot takes it in the banner's narrow form.
TEST_P(StandingClear, TheChaosBannerReadsWholeForEveryAbilityAndName) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenGame_OnlineChaosDuel");
    ScreenGame* game = ScreenGame::_pInstance();
    ASSERT_TRUE(game && game->_pMpGameLayer());
    MultiplayerGame& overlay = *game->_pMpGameLayer();
    for (const char* name : {"Ziblie", "Aruster72", "Nedster93Bob"})
        for (const eChaosAbility ability : {eChaosAbility::DARKCLOUDS, eChaosAbility::BLIZZARD, eChaosAbility::WHOOSH,
                                            eChaosAbility::LIGHTNING, eChaosAbility::WHIRLPOOL})
            for (const bool cast : {false, true}) {
                if (cast)
                    overlay.OnRemotePlayerUsedChaos(name, ability);
                else
                    overlay.OnRemotePlayerGainedChaos(name, ability);
                UiSystem::Current().Layout();
                SceneObject* banner = const_cast<SceneObject*>(Named(overlay.Object(), "ChaosEvent"));
                ASSERT_TRUE(banner) << "the chaos banner does not show";
                ExpectTheRoundsMessageClear(*banner, std::string("the banner of ") + name +
                                                         (cast ? " casting " : " gaining ") +
                                                         std::string(EnumName(ability)));
            }
    // A wide window's banner shows whole again after a narrow one, with the ability's icons.
    ASSERT_NO_FATAL_FAILURE(ExpectTheChaosBannerClearOfTheSymbols());
}

// Frozen by an opponent, the player hears who froze them and then how to break free: where the banner and the
// blizzard's prompt would stand over each other the prompt waits for the banner to go.
TEST_P(StandingClear, TheBlizzardsPromptWaitsWhileTheBannerStandsWhereItStands) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenGame_ChaosBlizzard");
    ChaosBlizzard* blizzard = ShowingBlizzard();
    ScreenGame* game = ScreenGame::_pInstance();
    ASSERT_TRUE(blizzard && game && game->_pMpGameLayer());
    game->_pMpGameLayer()->Object().SetActive(true);
    driver.RunSeconds(1);
    SceneObject* prompt = const_cast<SceneObject*>(Named(blizzard->Object(), "Prompt"));
    ASSERT_TRUE(prompt);
    CanvasGroup& shown = *prompt->GetComponent<CanvasGroup>();
    ASSERT_GT(shown.Alpha(), 0.99f) << "the prompt does not show";
    game->_pMpGameLayer()->OnRemotePlayerUsedChaos("Ziblie", eChaosAbility::BLIZZARD);
    driver.Frame();
    UiSystem::Current().Layout();
    const SceneObject* banner = Named(game->_pMpGameLayer()->Object(), "ChaosEvent");
    ASSERT_TRUE(banner && banner->IsActiveInHierarchy());
    const bool together = Overlap(banner->GetComponent<RectTransform>()->WorldBounds(),
                                  prompt->GetComponent<RectTransform>()->WorldBounds());
    if (together) EXPECT_EQ(shown.Alpha(), 0) << "the prompt stands under the banner";
    driver.RunSeconds(2.5);
    if (together) EXPECT_EQ(shown.Alpha(), 0) << "the prompt comes back under the banner";
    driver.RunSeconds(1.5);
    EXPECT_FALSE(game->_pMpGameLayer()->_pChaosEventShowing());
    EXPECT_GT(shown.Alpha(), 0.99f) << "the prompt does not come back once the banner has gone";
}

// A portrait game in a window wider than it is tall lays out as an upright one in the column in the window's middle:
// the round's player panel at the column's foot, and the quests' toast above the popup's title.
class InAWideWindow : public StandingClear {};

TEST_P(InAWideWindow, TheChatPanelStandsClearOfThePlayersPanelAndEndsJustBelowItsRows) {
    ExpectTheChatPanelClearOfThePlayerAndFitted();
}

TEST_P(InAWideWindow, TheAllQuestsToastRestsBelowThePlayersStripAndAboveThePopupsTitle) {
    ExpectTheAllQuestsToastClearOfTheStripTheTitleAndTheBackButton();
}

TEST_P(InAWideWindow, TheBlizzardsIceCoversTheFrozenCardAndItsPromptStandsClearOfTheCardAboveAndThePanels) {
    ExpectTheBlizzardsIceOnTheCardAndItsPromptClear();
}

TEST_P(InAWideWindow, TheChaosBannerStandsInsideTheWindowClearOfEverySymbolOfBothCards) {
    ExpectTheChaosBannerClearOfTheSymbols();
}

INSTANTIATE_TEST_SUITE_P(Shapes, InAWideWindow, testing::Values(Shape{"PortraitGameInAWideWindow", 1920, 1080}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// A landscape game in a window too tall to lay out low but wider than 3:4 lays its screens out upright in the middle,
// with room beside them: the map keeps its own width, a deck's symbols fill the width, and the quests' toast stands
// beside the popup, where above it the title would stand under it.
class InANearlySquareLandscapeWindow : public StandingClear {};

TEST_P(InANearlySquareLandscapeWindow, TheMapStandsBesideTheChapterStrip) {
    ExpectTheMapBesideTheChapterStripInALandscapeGame();
}

TEST_P(InANearlySquareLandscapeWindow, TheEquippedTrayLeavesTheItemsTwoWholeRows) {
    ExpectTheEquippedTrayToLeaveTheItemsTwoWholeRows();
}

TEST_P(InANearlySquareLandscapeWindow,
       TheEventsTilesStandUnderTheBackButtonUprightAndInTheMiddleOfTheirRoomInALandscapeGame) {
    ExpectTheEventsTilesUnderTheBackButtonUprightAndInTheMiddleOfTheirRoomInALandscapeGame();
}

TEST_P(InANearlySquareLandscapeWindow, TheEventsAndTheOnlineHubsTilesStandInsideTheWindowAboveTheNavigationBar) {
    ExpectTheEventsAndTheOnlineHubsTilesInsideTheWindowAboveTheNavigationBar();
}

TEST_P(InANearlySquareLandscapeWindow, TheRewardLessonsBubbleHangsBelowTheRewardsPanelInsideTheWindow) {
    ExpectTheRewardLessonsBubbleBelowTheRewardsPanelInsideTheWindow();
}

TEST_P(InANearlySquareLandscapeWindow,
       TheBigButtonsOfTheShopAndTheCollectionsStandAboveTheNavigationBarAndInALandscapeGameInTheMiddle) {
    ExpectTheBigButtonsAboveTheNavigationBarAndInALandscapeGameInTheMiddle();
}

TEST_P(InANearlySquareLandscapeWindow, ADecksSymbolsFillTheWindowsWidth) {
    ExpectTheDeckSymbolsInFiveColumnsUprightAndFillingALandscapeWindow();
}

TEST_P(InANearlySquareLandscapeWindow, TheAllQuestsToastRestsClearOfThePlayersStripAndThePopupsTitle) {
    ExpectTheAllQuestsToastClearOfTheStripTheTitleAndTheBackButton();
}

TEST_P(InANearlySquareLandscapeWindow, TheOpenChatPanelStandsAtTheFootClearOfTheCardsSymbols) {
    ExpectTheOpenChatPanelClearOfTheSymbolsInALandscapeGame();
}

TEST_P(InANearlySquareLandscapeWindow, TheBlizzardsIceCoversTheFrozenCardAndItsPromptStandsClearOfTheCardAndThePanels) {
    ExpectTheBlizzardsIceOnTheCardAndItsPromptClear();
}

TEST_P(InANearlySquareLandscapeWindow, ThePlayersNameStandsOnItsBannerBetweenThePortraitAndTheCoins) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenCollections", 1);
    auto* strip = ScreenLayerPlayerInfoStrip::_pInstance();
    ASSERT_TRUE(strip && strip->_pIsShowing());
    UiSystem::Current().Layout();
    const Rect banner = Bounds(strip->Object(), "InfoStrip/Banner");
    const SceneObject* name = strip->Object().Find("InfoStrip/Banner/Name");
    ASSERT_TRUE(name && name->GetComponent<Label>());
    EXPECT_FALSE(name->GetComponent<Label>()->Text().empty()) << "the banner shows no name";
    EXPECT_FALSE(Overlap(banner, Bounds(strip->Object(), "InfoStrip/Coins")))
        << "the name's banner runs under the coins";
}

// A landscape game of 16:10 and one wider than 2:1: the opponent's panel stands nearer the frozen card or further.
class InOtherLandscapeWindows : public StandingClear {};

TEST_P(InOtherLandscapeWindows, TheBlizzardsIceCoversTheFrozenCardAndItsPromptStandsClearOfTheCardAndThePanels) {
    ExpectTheBlizzardsIceOnTheCardAndItsPromptClear();
}

INSTANTIATE_TEST_SUITE_P(Shapes, InOtherLandscapeWindows,
                         testing::Values(Shape{"SixteenByTenLandscape", 1280, 800, true},
                                         Shape{"VeryWideLandscape", 2100, 900, true}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Shapes, InANearlySquareLandscapeWindow,
                         testing::Values(Shape{"SevenBySixLandscape", 700, 600, true},
                                         Shape{"SquareLandscape", 1000, 1000, true}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });
TEST_P(StandingClear, ThePlayerSetupsLogoStandsBelowTheWindowsTopAndAboveTheNamesPanel) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPlayerSetup", 2);
    auto* setup = ScreenPlayerSetup::_pInstance();
    ASSERT_TRUE(setup && setup->_pIsShowing());
    UiSystem::Current().Layout();
    const Rect logo = setup->_pTransLogo()->WorldBounds();
    const Rect name = Bounds(setup->Object(), "NamePlace/Name");
    const Rect window = UiSystem::Current().Frame().visible;
    // The logo's picture fills its box's height: its outline stands a margin below the window's top, where a low
    // window left the box's top past the window's edge and the outline some 30 units from it.
    EXPECT_LE(logo.y + logo.height, window.y + window.height - 60) << "the logo crowds the window's top";
    EXPECT_GE(logo.y, name.y + name.height + 60) << "the logo stands on the name's panel";
}

TEST_P(StandingClear, TheDeckCompletePopupsNameStandsBelowItsTinAndAboveItsRewards) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPopupDeckComplete", 2);
    auto* popup = ScreenPopupDeckComplete::_pInstance();
    ASSERT_TRUE(popup);
    UiSystem::Current().Layout();
    const SceneObject* tin = Named(popup->Object(), "Tin");
    const SceneObject* name = Named(popup->Object(), "Name");
    const SceneObject* subtitle = Named(popup->Object(), "Subtitle");
    const SceneObject* rewards = Named(popup->Object(), "Rewards");
    ASSERT_TRUE(tin && name && subtitle && rewards);
    const Rect base = Bounds(*tin, "Base");
    const Rect words = Ink(*name->GetComponent<Label>());
    const Rect under = Ink(*subtitle->GetComponent<Label>());
    const Rect shelf = rewards->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_GE(base.y + 0.5f, words.y + words.height) << "the deck's name lies over its tin";
    EXPECT_GE(words.y + 0.5f, under.y + under.height) << "the name runs into the line under it";
    EXPECT_GE(under.y + 0.5f, shelf.y + shelf.height) << "the line under the name runs into the rewards";
}

TEST_P(StandingClear, TheUnlockedFeaturesDiscStandsBetweenItsRibbonAndItsLine) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto* popup = ScreenPopupFeatureUnlocked::_pInstance();
    ASSERT_TRUE(popup);
    // Shown twice, as the landing shows one feature after another: the second showing starts where the first did,
    // not where the first one's picture flew off to.
    for (int showing = 1; showing <= 2; ++showing) {
        Show("ScreenPopupFeatureUnlocked");
        UiSystem::Current().Layout();
        const SceneObject* feature = Named(popup->Object(), "Feature");
        const SceneObject* ribbon = Named(popup->Object(), "Ribbon");
        const SceneObject* description = Named(popup->Object(), "Description");
        ASSERT_TRUE(feature && ribbon && description) << "at showing " << showing;
        const Rect disc = Bounds(*feature, "Disc");
        const Rect plate = Bounds(*description, "Plate");
        const Rect band = ribbon->GetComponent<RectTransform>()->WorldBounds();
        EXPECT_GE(disc.y + 0.5f, plate.y + plate.height) << "the disc lies over the line at showing " << showing;
        EXPECT_GE(band.y + 0.5f, disc.y + disc.height) << "the disc lies over the ribbon at showing " << showing;
        // The picture flies off to its button and the popup closes itself.
        driver.RunSeconds(3);
        ASSERT_FALSE(popup->_pIsShowing()) << "at showing " << showing;
    }
}

TEST_P(StandingClear, TheNewChaptersRibbonItsLineAndItsButtonsStandApart) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Over the map, once the ribbon has slid in and the buttons have come up.
    Show("ScreenMap");
    ScreenBase<>* popup = ShowLaidOut("ScreenPopupNewChapter", 3);
    ASSERT_TRUE(popup);
    const Rect ribbon = Bounds(popup->Object(), "Content/ChapterName");
    const Rect line = Bounds(popup->Object(), "Content/Description");
    const Rect go = Bounds(popup->Object(), "Content/Buttons/GoToChapter");
    // A lip and an outline take some 30 units of each edge: as much again stands between them.
    constexpr float kApart = 60;
    EXPECT_GE(ribbon.y - (line.y + line.height), kApart) << "the ribbon stands close over its line";
    EXPECT_GE(line.y - (go.y + go.height), kApart) << "the line stands close over its buttons";
    // The last button ends above the navigation bar that shows under the map.
    const Rect keep = Bounds(popup->Object(), "Content/Buttons/KeepPlaying");
    EXPECT_TRUE(Inside(keep, UiSystem::Current().Frame().visible)) << "Keep playing is cut off";
    auto* navigation = ScreenLayerNavigation::_pInstance();
    ASSERT_TRUE(navigation && navigation->_pIsShowing());
    EXPECT_FALSE(Overlap(keep, Bounds(navigation->Object(), "Bar"))) << "Keep playing stands on the navigation bar";
}

TEST_P(StandingClear, TheFriendsListsPanelEndsAboveTheNavigationBarWithItsTraysBetweenItsParts) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Show("ScreenCollections");
    auto* navigation = ScreenLayerNavigation::_pInstance();
    ASSERT_TRUE(navigation && navigation->_pIsShowing());
    ScreenBase<>* popup = ShowLaidOut("ScreenPopupFriendsList", 1);
    ASSERT_TRUE(popup);
    auto* friends = dynamic_cast<ScreenPopupFriendsList*>(popup);
    ASSERT_TRUE(friends);
    const Rect bar = Bounds(navigation->Object(), "Bar");
    const std::string body = "Popup/Panel/Body/";
    // Each page: its tray stands between the parts above it and the buttons below, and keeps room for rows.
    for (const char* page : {"FriendsPage", "InvitesPage"}) {
        if (std::string(page) == "InvitesPage") friends->OnBtnInvitesTab();
        driver.RunSeconds(0.5);
        UiSystem::Current().Layout();
        const Rect panel = Bounds(popup->Object(), "Popup/Panel");
        EXPECT_TRUE(Inside(panel, UiSystem::Current().Frame().visible)) << page << ": the panel is cut off";
        EXPECT_GE(panel.y, bar.y + bar.height) << page << ": the panel's foot stands on the navigation bar";
        const Rect tray = Bounds(popup->Object(), body + page + "/Tray");
        const Rect above =
            Bounds(popup->Object(), body + (std::string(page) == "FriendsPage" ? "FriendsPage/SearchBand" : "Tabs"));
        const Rect share = Bounds(popup->Object(), body + "ShareBand/Share");
        EXPECT_GE(above.y, tray.y + tray.height) << page << ": the tray runs up over the parts above it";
        EXPECT_GE(tray.y, share.y + share.height + 40) << page << ": the tray runs down onto Share";
        EXPECT_GE(panel.y + panel.height - 60, share.y) << page << ": Share stands outside the panel";
        EXPECT_GE(share.y, panel.y + 40) << page << ": Share stands on the panel's foot";
        EXPECT_GE(tray.height, 3 * 216.0f) << page << ": the tray shows fewer than three rows";
    }
}

TEST_P(StandingClear, TheTallPopupsEndAboveTheNavigationBarWithTheirPartsInsideThem) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const char* entry : {"ScreenPopupFriendsList", "ScreenPopupInviteFriendsToLobby", "ScreenPopupCredits"}) {
        Show("ScreenCollections");
        auto* navigation = ScreenLayerNavigation::_pInstance();
        ASSERT_TRUE(navigation && navigation->_pIsShowing()) << entry;
        ScreenBase<>* popup = ShowTopmost(entry, 1);
        ASSERT_TRUE(popup) << entry;
        const Rect panel = Bounds(popup->Object(), "Popup/Panel");
        const Rect bar = Bounds(navigation->Object(), "Bar");
        EXPECT_TRUE(Inside(panel, UiSystem::Current().Frame().visible)) << entry << ": the panel is cut off";
        EXPECT_GE(panel.y, bar.y + bar.height) << entry << ": the panel's foot stands on the navigation bar";
        // Its buttons, but the close that stands out over the corner, stand inside it.
        for (ProjectButton* button : popup->Object().GetComponentsInChildren<ProjectButton>())
            if (button->Object().IsActiveInHierarchy() && button->Object().Name() != "Close")
                EXPECT_TRUE(Inside(button->Object().GetComponent<RectTransform>()->WorldBounds(), panel))
                    << entry << ": " << button->Object().Path() << " stands outside the panel";
        // The credits rise out of a window whose foot stands above Continue, not cut across the button.
        if (std::string_view(entry) == "ScreenPopupCredits") {
            const Rect next = Bounds(popup->Object(), "Popup/Panel/Continue");
            EXPECT_GE(Bounds(popup->Object(), "Popup/Panel/Body/Window").y, next.y + next.height)
                << "the credits run behind Continue";
        }
        ClosePopups();
    }
}

TEST_P(StandingClear, TheLockedItemsOrStandsApartFromTheWaysToUnlockAboveAndBelowIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Luna is bought in the star shop, found in chests or found in the vault: two "or"s, one under a button.
    ScreenBase<>* popup = ShowLaidOut("ScreenPopupCollectionItemLocked", 1.5);
    ASSERT_TRUE(popup);
    const SceneObject* ways = Named(popup->Object(), "ToUnlock");
    ASSERT_TRUE(ways);
    const Rect panel = Bounds(popup->Object(), "Popup/Panel");
    const float unit = panel.width / popup->Object().Find("Popup/Panel")->GetComponent<RectTransform>()->SizeDelta().x;
    // What each way to unlock shows, top to bottom: its line's letters, its button, its "or"'s letters.
    std::vector<std::pair<std::string, Rect>> pieces;
    for (size_t i = 0; i < ways->ChildCount(); ++i) {
        const SceneObject& way = ways->Child(i);
        if (!way.IsActiveInHierarchy() || !way.GetComponent<UnlockMethod>()) continue;
        for (const char* piece : {"Text", "Buttons", "Or"}) {
            const SceneObject* shown = way.Find(piece);
            if (!shown || !shown->IsActiveInHierarchy()) continue;
            const std::string name = way.Name() + "/" + piece;
            if (Label* words = shown->GetComponent<Label>()) {
                if (!words->Text().empty()) pieces.emplace_back(name, Letters(*words));
            } else {
                // A button as it is drawn, its outline and lip below its face, its soft shadow aside.
                for (const char* button : {"CallToAction", "CoinPurchase"})
                    if (const SceneObject* at = shown->Find(button); at && at->IsActiveInHierarchy()) {
                        Rect drawn = at->GetComponent<RectTransform>()->WorldBounds();
                        for (const auto& [path, where] : Drawn(*at))
                            if (!path.ends_with("/Shadow") && where.y < drawn.y) {
                                drawn.height += drawn.y - where.y;
                                drawn.y = where.y;
                            }
                        pieces.emplace_back(name, drawn);
                    }
            }
        }
    }
    int ors = 0;
    for (size_t i = 1; i < pieces.size(); ++i) {
        const bool nextToOr = pieces[i].first.ends_with("/Or") || pieces[i - 1].first.ends_with("/Or");
        if (!nextToOr) continue;
        ors += pieces[i].first.ends_with("/Or");
        const float gap = pieces[i - 1].second.y - (pieces[i].second.y + pieces[i].second.height);
        // Half the smallest letters' height.
        EXPECT_GE(gap, theme::kSmallestText / 2 * unit)
            << pieces[i].first << " stands " << gap / unit << " units from " << pieces[i - 1].first << " above it";
    }
    EXPECT_EQ(ors, 2) << "Luna's ways to unlock show two \"or\"s";
    EXPECT_TRUE(Inside(panel, UiSystem::Current().Frame().visible)) << "the panel is cut off";
}

TEST_P(StandingClear, EveryDecksWordsOnAnItemPopupsStageStandBelowItsTinAndAboveTheStagesFoot) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The locked item's popup has the lower stage, the purchase's the taller one.
    for (const char* entry : {"ScreenPopupCollectionItemLocked", "ScreenPopupSoftPurchaseConfirm_Deck"}) {
        ScreenBase<>* popup = ShowTopmost(entry, 1.5);
        ASSERT_TRUE(popup) << entry;
        std::vector<CollectionItemPopupHeader*> headers =
            popup->Object().GetComponentsInChildren<CollectionItemPopupHeader>();
        ASSERT_EQ(headers.size(), 1u) << entry;
        int decks = 0;
        for (const CollectionItem* item : GameData::_pCollections()->GetItems()) {
            if (item->_pCollectionType() != eCollectionType::DECK) continue;
            ++decks;
            headers.front()->SetCollectionItem(item);
            UiSystem::Current().Layout();
            const std::string what = std::string(entry) + " " + item->_pId();
            const SceneObject* stageAt = Named(popup->Object(), "Stage");
            const SceneObject* deck = Named(popup->Object(), "Deck");
            ASSERT_TRUE(stageAt && deck) << what;
            const Rect stage = stageAt->GetComponent<RectTransform>()->WorldBounds();
            const float unit = stage.height / stageAt->GetComponent<RectTransform>()->SizeDelta().y;
            Label& words = *deck->Find("Subtitle")->GetComponent<Label>();
            ASSERT_FALSE(words.Text().empty()) << what;
            const Rect letters = Letters(words);
            EXPECT_FALSE(words.Overflows()) << what << ": \"" << words.Layout().shown << "\" does not fit its box";
            EXPECT_GE(letters.y - stage.y, 12 * unit)
                << what << ": \"" << words.Layout().shown << "\" runs down onto the stage's foot";
            for (const char* picture : {"Picture/Tin", "Picture/Card"}) {
                const Rect drawn = deck->Find(picture)->GetComponent<RectTransform>()->WorldBounds();
                EXPECT_GE(drawn.y, letters.y + letters.height) << what << ": the words run onto the " << picture;
                EXPECT_LE(drawn.y + drawn.height, stage.y + stage.height)
                    << what << ": " << picture << " leaves the stage";
            }
        }
        EXPECT_GT(decks, 0) << "the content holds no deck";
        ClosePopups();
    }
}

TEST_P(StandingClear, EveryBosssAbilityStandsItsIconAndWordsTogetherInTheMiddleOfItsPlate) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPopupLevelInfo_Boss", 1);
    auto* popup = ScreenPopupLevelInfo::_pInstance();
    ASSERT_TRUE(popup && popup->_pIsShowing());
    int bosses = 0;
    for (const Chapter& chapter : *GameData::_pChapters())
        for (const Level& level : chapter._pLevels()) {
            if (level._pLevelType() != eLevelType::BOSS) continue;
            popup->Configure(&level, &chapter);
            UiSystem::Current().Layout();
            const std::string what = chapter._pChapterID() + " level " + std::to_string(level._pLevelIndex() + 1) +
                                     " (" + level._pAIPlayerID() + ")";
            const SceneObject* plate = Named(popup->Object(), "PanelImage");
            const SceneObject* row = Named(popup->Object(), "BossAbility");
            ASSERT_TRUE(plate && row) << what;
            Label& words = *row->Find("Text")->GetComponent<Label>();
            if (words.Text().empty()) continue;
            ++bosses;
            const Rect edges = plate->GetComponent<RectTransform>()->WorldBounds();
            const Rect icon = row->Find("Icon")->GetComponent<RectTransform>()->WorldBounds();
            const Rect letters = Letters(words);
            const float unit = edges.width / plate->GetComponent<RectTransform>()->SizeDelta().x;
            EXPECT_FALSE(words.Overflows()) << what << ": \"" << words.Layout().shown << "\" does not fit its box";
            EXPECT_LT(icon.x + icon.width, letters.x) << what << ": the words run onto the icon";
            const float left = icon.x - edges.x, right = edges.x + edges.width - (letters.x + letters.width);
            EXPECT_GT(right, 0) << what << ": \"" << words.Layout().shown << "\" runs off the plate";
            EXPECT_LT(std::abs(left - right), 40 * unit)
                << what << ": the icon stands " << left / unit << " units from the plate's left edge, the words "
                << right / unit << " from its right";
        }
    EXPECT_GT(bosses, 0) << "no boss level has an ability";
}

TEST_P(StandingClear, TheWordsOnAPopupsPlatesAndButtonsStandOffTheirEdges) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A gallery entry, the plate or button the words stand on, and what holds the words (the plate itself, or the
    // level popup's page of the kind shown, which lies over its picture).
    struct Plate {
        const char* entry;
        const char* frame;
        const char* words;
    };
    const Plate plates[] = {
        {"ScreenPopupLevelInfo", "PanelImage", "PanelRegular"},
        {"ScreenPopupLevelInfo_Timed", "PanelImage", "PanelTimed"},
        {"ScreenPopupLevelInfo_Survival", "PanelImage", "PanelSurvival"},
        {"ScreenPopupLevelInfo_Boss", "PanelImage", "PanelBoss"},
        {"ScreenPopupLevelInfo_MemoryMatch", "PanelImage", "PanelMemoryMatch"},
        {"ScreenPopupFeatureUnlocked", "Description", "Description"},
        {"ScreenPopupMedalInfo", "ToUnlockOrUpgrade", "ToUnlockOrUpgrade"},
        {"ScreenPopupOutOfCoins", "FreeCoinsButton", "FreeCoinsButton"},
    };
    // Letters keep the smallest letters' height of room at either side, and a third of it above and below.
    constexpr float kAcross = theme::kSmallestText, kUp = theme::kSmallestText / 3;
    for (const Plate& plate : plates) {
        ShowFor(plate.entry, 1);
        UiSystem::Current().Layout();
        const SceneObject *frame = nullptr, *holder = nullptr;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens())
            if (screen->_pIsShowing() && (frame = Named(screen->Object(), plate.frame)) &&
                (holder = Named(screen->Object(), plate.words)))
                break;
        ASSERT_TRUE(frame && holder) << plate.entry << " shows no " << plate.frame << " or " << plate.words;
        const Rect edges = frame->GetComponent<RectTransform>()->WorldBounds();
        const Rect room = {edges.x + kAcross, edges.y + kUp, edges.width - 2 * kAcross, edges.height - 2 * kUp};
        int shown = 0;
        for (Label* label : holder->GetComponentsInChildren<Label>()) {
            if (!label->Object().IsActiveInHierarchy() || label->Layout().shown.empty()) continue;
            ++shown;
            EXPECT_TRUE(Inside(Letters(*label), room))
                << plate.entry << ": \"" << label->Layout().shown << "\" runs to the edge of its " << plate.frame;
        }
        EXPECT_GT(shown, 0) << plate.entry << " shows no words on its " << plate.frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StandingClear,
                         testing::Values(Shape{"Phone", 540, 960}, Shape{"NarrowPhone", 400, 900},
                                         Shape{"ThreeByFour", 720, 960}, Shape{"NineByTwentyOne", 540, 1260},
                                         Shape{"Landscape", 960, 540, true}, Shape{"WideLandscape", 1600, 900, true},
                                         Shape{"SquareLandscape", 800, 600, true}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
