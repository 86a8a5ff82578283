/*
 * Builds a friend row in code, pools copies of it and binds each copy in use to one friend record.
 * SetPlayers sends the rows in use back and takes one for each friend; SetFriend then ties the row
 * to its record, and a change in the record redraws the row through UpdateVisualData. A press
 * travels up as events, from the button to the row to the list and on to the list's listeners.
 * Setup has to succeed first, since SetPlayers does nothing without a pool.
 */
#include "social/friends_popup/player_list.h"

#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/shared/social_pictures.h"
#include "ui/buttons/project_button.h"
#include "ui/pools/template_pool_helper.h"
#include "ui/theme/parts.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr float kRowWidth = 1040;
constexpr float kRowHeight = 200;

// Folds case one byte at a time, so that SetFilter can compare a query with a name. The lambda
// takes an unsigned char because tolower is undefined for the negative values a plain char can
// hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void PlayerListItem::RegisterTemplate() {
    if (!Templates::Exists(kTemplate)) Templates::Register(kTemplate, &PlayerListItem::Build);
}

void PlayerListItem::Build(SceneObject& root) {
    root.AddComponent<RectTransform>();
    theme::Node row(root);
    row.Size(kRowWidth, kRowHeight);
    auto& item = root.AddComponent<PlayerListItem>();
    // The strip slides out when the row goes; the buttons go with it.
    auto strip = row.Child("Strip");
    strip.Fill();
    item._infoStrip = &strip.Object();
    theme::Slab(strip, {theme::kSand, theme::kSand},
                {.radius = 40, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    auto portrait = theme::Portrait(strip, "Portrait", "art/quibby/idle", 150);
    portrait.Pin({0, 0.5f}, {26, 0});
    item._imgAvatar = portrait.Object().FindChild("Avatar")->GetComponent<Picture>();
    auto dot = strip.Child("Status");
    dot.Pin({0, 0.5f}, {140, -50}).Size(46, 46);
    Slab(dot, theme::kInkTone, {.radius = 23, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    auto inner = dot.Child("Dot");
    inner.Fill(7, 7, 7, 7);
    item._imgStatusDot = &inner.Object().AddComponent<Picture>("art/ui/circle");
    item._imgStatusDot->SetRaycastTarget(false);

    auto nameNode = strip.Child("Name");
    nameNode.Fill(210, 96, 330, 14);
    TextStyle nameStyle = theme::Strong(62);
    nameStyle.wrap = false;
    nameStyle.autoSize = true;
    nameStyle.verticalAlign = TextVerticalAlign::Middle;
    item._txtName = &nameNode.Object().AddComponent<Label>("", nameStyle);
    item._txtName->SetPlain(true);
    item._txtName->SetRaycastTarget(false);
    auto status = strip.Child("StatusText");
    status.Fill(210, 20, 330, 100);
    TextStyle statusStyle = theme::Body(50);
    statusStyle.verticalAlign = TextVerticalAlign::Middle;
    item._txtStatus = &status.Object().AddComponent<Label>("", statusStyle);
    item._txtStatus->SetRaycastTarget(false);

    auto button = [&](std::string_view which, theme::Tone tone, std::string_view icon, float x) {
        auto& b = theme::RoundButton(strip, which, tone, icon, 150);
        theme::Node(b.Object()).Pin({1, 0.5f}, {x, 0});
        return &b;
    };
    // Remove and Decline share one place at the right, which works because UpdateVisualData never
    // shows both. Accept stands 168 further in (196 - 28), so two 150-wide buttons have 18 between
    // them.
    ProjectButton* remove = button("Remove", theme::kCoral, "mingcute/delete-2-fill", -28);
    ProjectButton* accept = button("Accept", theme::kLeaf, "mingcute/check-fill", -196);
    ProjectButton* decline = button("Decline", theme::kCoral, "mingcute/close-fill", -28);
    item._goRemoveBtn = &remove->Object();
    item._goAcceptBtn = &accept->Object();
    item._goDeclineBtn = &decline->Object();
    remove->_OnClick.Subscribe(item, [&item] { item._OnRemove.Raise(item); });
    accept->_OnClick.Subscribe(item, [&item] { item._OnAccept.Raise(item); });
    decline->_OnClick.Subscribe(item, [&item] { item._OnDecline.Raise(item); });
}

void PlayerListItem::OnReturnToPool() {
    // Letting go of the friend stops a resting row from being redrawn. Its texts and colours stay
    // as they were until the next SetFriend writes over them.
    SetFriend(nullptr);
    Object().SetName(kTemplate);
}

void PlayerListItem::OnInstantiated(TemplatePool&) {
    // Remembers where the strip rests, because FadeOut leaves it off to the left and SetFriend has
    // to bring it back for the row's next friend.
    if (_infoStrip) _infoStripInitX = _infoStrip->GetComponent<RectTransform>()->AnchoredPosition().x;
}

void PlayerListItem::OnDestroy() {
    SetFriend(nullptr);
}

std::string PlayerListItem::_pPlayerName() const {
    return _txtName ? _txtName->Text() : std::string();
}

eFriendType PlayerListItem::_pFriendType() const {
    // With no friend the answer is NUM_TYPES, which matches neither heading when the requests page
    // looks for its rows.
    return _friendData ? _friendData->_pType() : eFriendType::NUM_TYPES;
}

void PlayerListItem::SetFriend(VornFriend* friendRecord) {
    // The old subscription goes first, while _friendData still leads to the old record. Setting
    // the same friend twice therefore leaves one subscription, not two.
    if (_friendData) _friendData->_OnDataUpdate.UnsubscribeAll(*this);
    _friendData = Ref<VornFriend>(friendRecord);
    if (!friendRecord) {
        _playerID.clear();
        return;
    }
    _playerID = friendRecord->_pId();
    friendRecord->_OnDataUpdate.Subscribe(*this, [this] { UpdateVisualData(); });
    UpdateVisualData();
    if (_infoStrip) {
        RectTransform* rect = _infoStrip->GetComponent<RectTransform>();
        // A slide still running from the last friend would go on moving the strip after it was put
        // back, so it is stopped first.
        Tweens::Kill(*rect);
        rect->SetAnchoredPosition({_infoStripInitX, rect->AnchoredPosition().y});
    }
}

void PlayerListItem::UpdateVisualData() {
    VornFriend* record = _friendData.Get();
    if (!record) return;
    const eFriendType type = record->_pType();
    // A received request shows Accept and Decline, a sent one Decline alone, which then cancels
    // it, and a friend Remove alone.
    if (_goAcceptBtn) _goAcceptBtn->SetActive(type == eFriendType::INVITE_RECIEVED);
    if (_goDeclineBtn)
        _goDeclineBtn->SetActive(type == eFriendType::INVITE_SENT || type == eFriendType::INVITE_RECIEVED);
    if (_goRemoveBtn) _goRemoveBtn->SetActive(type == eFriendType::FRIEND);
    if (_imgAvatar) _imgAvatar->SetPicture(SocialPictures::Avatar(record->_pIdAvatar()));
    if (_txtName) _txtName->SetText(record->_pName());
    if (_txtStatus) _txtStatus->SetText(StatusText(record));
    if (_imgStatusDot)
        _imgStatusDot->SetColor(record->_pStatus() == eFriendStatus::ONLINE ? theme::kLeaf.face
                                                                            : theme::kInk.WithAlpha(0.35f));
}

std::string PlayerListItem::StatusText(const VornFriend* record) {
    if (!record) return "INVALID";
    // Offline is settled before the activity is looked at, so a friend marked offline reads as
    // offline even if the record still says PLAYING_SP. An activity without a text of its own
    // reads as online.
    if (record->_pStatus() == eFriendStatus::OFFLINE)
        return ProjectLocalisationFacade::GetLocalisedText("Friends.StatusOffline");
    switch (record->_pActivity()) {
        case eFriendActivity::PLAYING_SP: return ProjectLocalisationFacade::GetLocalisedText("Friends.StatusInGameSp");
        case eFriendActivity::PLAYING_OFFLINE_MP:
            return ProjectLocalisationFacade::GetLocalisedText("Friends.StatusInGameLmp");
        case eFriendActivity::PLAYING_ONLINE_MP:
            return ProjectLocalisationFacade::GetLocalisedText("Friends.StatusInGameMp");
        case eFriendActivity::IN_LOBBY: return ProjectLocalisationFacade::GetLocalisedText("Friends.StatusInLobby");
        default: return ProjectLocalisationFacade::GetLocalisedText("Friends.StatusOnline");
    }
}

void PlayerListItem::FadeOut(std::function<void()> onComplete) {
    if (!_infoStrip) {
        Object().SetActive(false);
        if (onComplete) onComplete();
        return;
    }
    RectTransform* rect = _infoStrip->GetComponent<RectTransform>();
    Tweens::Kill(*rect);
    // The slide ends 0.45 after the call: 0.2 of delay, then 0.25 of movement. Its target of -1200
    // is further than the row's width of 1040, so the strip leaves its row completely. The row may
    // be gone by then, hence the check on ref, but onComplete runs either way.
    Tweens::AnchorPosition(*rect, {-1200, rect->AnchoredPosition().y}, 0.25)
        .SetDelay(0.2)
        .SetEase(Ease::OutQuad)
        .OnComplete([ref = Ref<PlayerListItem>(this), onComplete] {
            if (ref) ref->Object().SetActive(false);
            if (onComplete) onComplete();
        });
}

void PlayerList::Setup(SceneObject& container) {
    if (_listItemsPool) return;
    PlayerListItem::RegisterTemplate();
    SceneObject* model = Templates::Instantiate(PlayerListItem::kTemplate, &container);
    if (!model) return;
    _itemTemplate = model->GetComponent<PlayerListItem>();
    _listItemsPool = &TemplatePoolHelper::CreatePool(*_itemTemplate, Object(), 5, &_items);
}

void PlayerList::SetPlayers(const std::vector<VornFriend*>* players) {
    TemplatePool* pool = _listItemsPool.Get();
    if (!pool) return;
    // Every row goes back (and lets go of its friend) before the new ones are taken.
    pool->ReturnAllToPool();
    if (!players) return;
    for (VornFriend* player : *players) {
        SceneObject* object = pool->AllocateFromPool();
        PlayerListItem* row = object ? object->GetComponent<PlayerListItem>() : nullptr;
        if (!row) continue;
        // A returned row keeps this list's subscriptions, since OnReturnToPool leaves them alone.
        // Without dropping them here, a row on its third use would pass each press on three times.
        row->_OnRemove.UnsubscribeAll(*this);
        row->_OnAccept.UnsubscribeAll(*this);
        row->_OnDecline.UnsubscribeAll(*this);
        row->_OnRemove.Subscribe(*this, [this](PlayerListItem& item) { _OnRemove.Raise(item); });
        row->_OnAccept.Subscribe(*this, [this](PlayerListItem& item) { _OnAccept.Raise(item); });
        row->_OnDecline.Subscribe(*this, [this](PlayerListItem& item) { _OnDecline.Raise(item); });
        row->SetFriend(player);
        // Rows are named by their place in the list, as the player sees them.
        object->SetName("Row" + std::to_string(_items.size()));
    }
}

void PlayerList::SetFilter(const std::string& query) {
    const std::string wanted = Lower(query);
    // Rows are hidden, not returned, so they keep their friends and a shorter query can bring them
    // back. The text may stand anywhere in the name: "bo" finds both "Bob" and "Jumbo", and an
    // empty query shows every row.
    for (PlayerListItem* row : _items)
        row->Object().SetActive(wanted.empty() || Lower(row->_pPlayerName()).find(wanted) != std::string::npos);
}
