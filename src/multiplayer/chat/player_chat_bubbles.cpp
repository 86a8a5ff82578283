/*
 * Routes the chat hub's two events to the matching bubble and keeps that bubble clear of the open
 * chat panel. StartUse subscribes and StopUse unsubscribes; in between, the handlers drop events
 * for other player numbers, hide the other bubble, fill and show their own, then place it with
 * StandInRoom. OnLateUpdate places the bubble again before it measures the lift, because the lift
 * depends on where the bubble rests.
 */
#include "multiplayer/chat/player_chat_bubbles.h"

#include "content/config/game_data.h"
#include "features/collections/phrase_bubble.h"
#include "multiplayer/chat/chat_interface.h"
#include "multiplayer/chat/controller_chat.h"
#include "multiplayer/chat/emoji_bubble.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"

#include <optional>
#include <string>

namespace {

// A little air between a raised bubble's foot and the panel's top.
constexpr float kAbovePanel = 24;

}  // namespace

void PlayerChatBubbles::HideBoth() {
    if (EmojiBubble* emoji = _emojiBubble.Get()) emoji->SetShowing(false, false);
    if (PhraseBubble* phrase = _phraseBubble.Get()) phrase->SetShowing(false, false);
}

void PlayerChatBubbles::StartUse(eRemotePlayer playerNumber) {
    // Ends any earlier use first, so that a second StartUse in a row doesn't leave two
    // subscriptions answering each message.
    StopUse();
    _playerNumber = playerNumber;
    _inUse = true;
    ControllerChat::_OnShowEmoji().Subscribe(this, &PlayerChatBubbles::OnEmojiRequested);
    ControllerChat::_OnShowPhrase().Subscribe(this, &PlayerChatBubbles::OnPhraseRequested);
}

void PlayerChatBubbles::StopUse() {
    HideBoth();
    if (!_inUse) return;
    _inUse = false;
    ControllerChat::_OnShowEmoji().UnsubscribeAll(*this);
    ControllerChat::_OnShowPhrase().UnsubscribeAll(*this);
}

void PlayerChatBubbles::OnEmojiRequested(eRemotePlayer player, const SocialEmoji* emoji) {
    EmojiBubble* bubble = _emojiBubble.Get();
    // Checked before the other bubble is hidden, so a message that can't be shown leaves the
    // current one up.
    if (player != _playerNumber || !bubble || !emoji) return;
    // One message at a time beside a picture: the newest.
    if (PhraseBubble* phrase = _phraseBubble.Get()) phrase->SetShowing(false, false);
    bubble->SetEmoji(emoji);
    bubble->Show(true, GameData::_pTimeShowChat());
    StandInRoom();
}

void PlayerChatBubbles::OnPhraseRequested(eRemotePlayer player, const SocialPhrase* phrase,
                                          const SocialChatStyle* style) {
    PhraseBubble* bubble = _phraseBubble.Get();
    if (player != _playerNumber || !bubble || !phrase || !style) return;
    if (EmojiBubble* emoji = _emojiBubble.Get()) emoji->SetShowing(false, false);
    bubble->_pPhrase(phrase);
    bubble->SetStyle(style);
    // The tail in the style's colours too, where it stayed white beside a coloured bubble.
    if (SceneObject* tail = bubble->Object().FindChild("Tail"))
        for (Picture* picture : tail->GetComponentsInChildren<Picture>(true)) {
            const std::string& part = picture->Object().Name();
            if (part == "Face" || part == "Lip") picture->SetColor(style->_pColorBubbleFill());
            if (part == "Outline") picture->SetColor(style->_pColorStroke());
        }
    bubble->Show(true, GameData::_pTimeShowChat());
    // Comes after Show, because StandInRoom works on the bubble that Showing() finds, and that one
    // must be active in the hierarchy.
    StandInRoom();
}

float PlayerChatBubbles::LiftClearOfChatPanel() const {
    RectTransform* holder = _transHolder.Get();
    const std::optional<Rect> panel = ChatInterface::VisiblePanel();
    if (!holder || !panel) return 0;
    const ChatBubbleBase* bubble = Showing();
    if (!bubble) return 0;
    // Where the bubble stands at rest, whole, unraised and unscaled by its spring: its box off the holder's corner.
    const RectTransform& box = *bubble->Object().GetComponent<RectTransform>();
    const Rect over = holder->WorldBounds();
    const Vector2 size = holder->LocalRect().Size();
    const float scale = size.x > 0 ? over.width / size.x : 1;
    const Vector2 at = box.AnchorMin() * size + box.OffsetMin();
    // Taking off the holder's own height undoes the present lift. Measured where it is raised, the
    // bubble would no longer overlap the panel, the lift would fall to 0, and it would drop and
    // rise by turns.
    const Rect rest{over.x + at.x * scale, over.y + (at.y - holder->AnchoredPosition().y) * scale,
                    box.SizeDelta().x * scale, box.SizeDelta().y * scale};
    if (!rest.Overlaps(*panel)) return 0;
    // With scale 0.5, a panel top at 400 and the bubble's foot at 350, this is (400 + 12 - 350) /
    // 0.5 = 124 holder units.
    return (panel->y + panel->height + kAbovePanel * scale - rest.y) / scale;
}

ChatBubbleBase* PlayerChatBubbles::Showing() const {
    ChatBubbleBase* bubble = nullptr;
    if (EmojiBubble* emoji = _emojiBubble.Get(); emoji && emoji->Object().IsActiveInHierarchy()) bubble = emoji;
    // Tested last, so the phrase's bubble wins if both are active.
    if (PhraseBubble* phrase = _phraseBubble.Get(); phrase && phrase->Object().IsActiveInHierarchy()) bubble = phrase;
    return bubble;
}

void PlayerChatBubbles::OnLateUpdate() {
    RectTransform* holder = _transHolder.Get();
    if (!holder) return;
    StandInRoom();
    const float lift = LiftClearOfChatPanel();
    // A lift of 0 brings the holder back down; an unchanged one is not written again.
    if (holder->AnchoredPosition().y != lift) holder->SetAnchoredPosition({holder->AnchoredPosition().x, lift});
}
