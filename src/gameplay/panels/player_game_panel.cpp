#include "gameplay/panels/player_game_panel.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/online_match.h"
#include "platform/animation/clip.h"
#include "platform/animation/particles.h"
#include "platform/animation/tweens.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "social/shared/profile_pic.h"
#include "ui/theme/parts.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// The face a panel shows for an avatar id that names no avatar.
constexpr const char* kDefaultAvatar = "noto/fox";
constexpr Color kHealthColour{0.35f, 0.79f, 0.29f, 1};
constexpr Color kHealthLowColour{1.0f, 0.42f, 0.37f, 1};
// A pill's count stands in a box at its right end, as wide as a one-digit count and target need; the name and the
// banner behind it end short of the box.
constexpr float kCountWidth = 150, kCountRight = 28, kNameRight = 150, kBannerRight = 132;
// With no count the pill ends this far past its banner, the banner's end clear of the pill's round end.
constexpr float kBareBannerRight = 40;

Picture* AvatarOf(const theme::Node& portrait) {
    SceneObject* face = portrait.Object().FindChild("Avatar");
    return face ? face->GetComponent<Picture>() : nullptr;
}

}  // namespace

void PlayerGamePanel::BuildLayout(bool top) {
    theme::Node root(Object());
    root.Size(760, 260);
    theme::Node portrait = theme::Portrait(root, "Portrait", "noto/fox", 220, !top);
    portrait.Pin({0, 0.5f}, {0, 0});
    _profilePic = AvatarOf(portrait);
    // The portrait's online chat bubbles and chaos effects.
    OnlineMatch::Get().BuildPanelParts(portrait, top, _chat, _chaosAvatarFx);

    // The match bubble sits on the portrait: it pops, sparkles and rings out when the side wins a pair. The second
    // set is the second local player's, who sits opposite, with stars of their own.
    auto matchBubble = [&](const char* name, const char* sparkle, Ref<RectTransform>& place, Ref<Picture>& ring,
                           Ref<ClipPlayer>& anim, Ref<ParticleSystem>& sparks) {
        theme::Node bubble = portrait.Child(name);
        bubble.Size(220, 220);
        place = &bubble.Rect();
        theme::Node ringNode = bubble.Child("Ring");
        ringNode.Size(220, 220);
        auto& ringPicture = ringNode.Object().AddComponent<Picture>("art/ui/circle");
        ringPicture.SetColor(Color(1, 1, 1, 0));
        ringPicture.SetRaycastTarget(false);
        ring = &ringPicture;
        theme::Node sparksNode = bubble.Child("Sparks");
        sparksNode.Size(220, 220);
        auto& burst = sparksNode.Object().AddComponent<ParticleSystem>();
        ParticleSettings& settings = burst.Settings();
        settings.picture = sparkle;
        settings.loop = false;
        settings.duration = 0.8f;
        settings.bursts = {{0, 14}};
        settings.lifetime = {0.45f, 0.8f};
        settings.speed = {220, 460};
        settings.drag = 2;
        settings.size = {34, 64};
        settings.angularVelocity = {-180, 180};
        settings.shape = EmitterShape::Circle;
        settings.radius = 90;
        settings.endColor = Color(1, 1, 1, 0);
        sparksNode.Object().SetActive(false);
        sparks = &burst;
        Clip pop{.name = "Match", .length = 0.5f};
        pop.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.12f, 1.25f}, {0.3f, 0.95f}, {0.5f, 1}})});
        anim = &portrait.Object().AddComponent<ClipPlayer>();
        anim->AddClip(pop);
    };
    matchBubble("MatchBubble", "noto/sparkles", _rectTransMatchBubble, _imgMatchBubbleRing, _animMatchBubble,
                _psMatchBubble);
    matchBubble("MatchBubble2", "noto/glowing-star", _rectTransMatchBubble2, _imgMatchBubbleRing2, _animMatchBubble2,
                _psMatchBubble2);

    // The frost over a frozen side.
    theme::Node frost = portrait.Child("Freeze");
    frost.Size(240, 240);
    frost.Picture("Ice", "noto/ice", 240).SetRaycastTarget(false);
    _imgFreeze = &frost.Object().AddComponent<CanvasGroup>();
    _imgFreeze->SetAlpha(0);
    // Snowflakes drifting off the frost while it lasts.
    theme::Node cold = portrait.Child("ColdFX");
    cold.Size(240, 240);
    auto& flakes = cold.Object().AddComponent<ParticleSystem>();
    ParticleSettings& settings = flakes.Settings();
    settings.picture = "noto/snowflake";
    settings.ratePerSecond = 9;
    settings.lifetime = {0.8f, 1.4f};
    settings.speed = {40, 110};
    settings.size = {26, 48};
    settings.angularVelocity = {-90, 90};
    settings.gravity = {0, -60};
    settings.shape = EmitterShape::Circle;
    settings.radius = 110;
    settings.endColor = Color(1, 1, 1, 0);
    _coldFX = &flakes;

    // A dark pill to the right of the portrait, with a name at its left and a count at its right.
    auto pill = [&](const char* pillName, Vector2 offset, float width, Ref<Label>& nameText, Ref<Label>& count) {
        theme::Node node = root.Child(pillName);
        node.Pin({0, 0.5f}, offset).Size(width, 120);
        theme::Slab(node, theme::kInkTone, {.radius = 60, .lip = 0, .gloss = false, .shadow = true});
        theme::Node nameNode = node.Child("Name");
        nameNode.Fill(70, 0, kNameRight, 0);
        TextStyle nameStyle = theme::Title(58, TextAlign::Left);
        nameStyle.autoSize = true;
        nameStyle.wrap = false;
        nameText = &nameNode.Object().AddComponent<Label>("", nameStyle);
        nameText->SetPlain(true);
        // The count's target, after its slash, is drawn at two thirds of the count's size: at the smallest text's
        // size or above.
        theme::Node countNode = node.Child("Count");
        countNode.Pin({1, 0.5f}, {-kCountRight, 0}).Size(kCountWidth, 120);
        count = &countNode.Object().AddComponent<Label>("", theme::Title(74, TextAlign::Right));
        return node;
    };
    // The player's pill sits above the star bar; the opponent's beside its portrait.
    Vector2 pillAt = top ? Vector2{170, 0} : Vector2{170, 105};
    Ref<Label> unusedCount;
    _ribbonWidth = top ? 540 : 470;
    theme::Node ribbon = pill("Ribbon", pillAt, _ribbonWidth, _txtName, top ? unusedCount : _txtScore);
    _sceneObjectRibbon = &ribbon.Object();
    // The side's banner lies on the pill behind the name, clear of the count at its right end.
    theme::Node banner = ribbon.Child("Banner");
    banner.Fill(10, 6, kBannerRight, 6);
    banner.Object().SetSiblingIndex(_txtName->Object().SiblingIndex());
    auto& bannerPicture = banner.Object().AddComponent<Picture>();
    bannerPicture.SetRaycastTarget(false);
    _imgBanner = &bannerPicture;
    if (top) {
        ribbon.Object().FindChild("Count")->SetActive(false);
        // A computer opponent's name and pairs won, in a pill of their own in place of the ribbon.
        theme::Node alternative = pill("NameAlternative", {170, 0}, 540, _txtNameAlternative, _txtAIScore);
        _sceneObjectNameAlternative = &alternative.Object();
        _sceneObjectAIScore = &_txtAIScore->Object();
        // An online opponent's pairs, where the ribbon's own count would be.
        theme::Node score = root.Child("Score");
        score.Pin({0, 0.5f}, {170 + 540 - kCountRight - kCountWidth, 0}).Size(kCountWidth, 120);
        _sceneObjectScore = &score.Object();
        _txtScore = &_sceneObjectScore->AddComponent<Label>("", theme::Title(74, TextAlign::Right));
    } else {
        _sceneObjectScore = &_txtScore->Object();
        _sceneObjectAIScore = &root.Child("AIScore").Object();
        _sceneObjectNameAlternative = &root.Child("NameAlternative").Object();
    }

    // The health bar lies under the name's pill: below the opponent's, and below the player's, beside the
    // portrait at the foot of the screen.
    theme::ProgressBar health(root, "Health", 480, 70, {kHealthColour, theme::kLeaf.lip});
    health.GetNode().Pin({0, 0.5f}, {240, top ? -100 : -5});
    _rectTransHealth = &health.GetNode().Rect();
    _sliderHealth = &health.GetNode().Object();
    SceneObject* fill = _sliderHealth->FindChild("Fill");
    // The fill starts empty and so hidden: its picture is looked up among inactive objects too.
    _imgHealthBar = fill ? fill->GetComponentInChildren<Picture>(true) : nullptr;
    // The red after-image of the health a hit took away, drawn just behind the fill.
    theme::Node old = health.GetNode().Child("Old");
    auto& ghost = old.Object().AddComponent<Picture>("art/ui/rounded");
    ghost.SetSliced({64, 64, 64, 64}, 29.0f / 64);
    ghost.SetColor(Color(1, 0, 0, 0));
    ghost.SetRaycastTarget(false);
    if (fill) old.Object().SetSiblingIndex(fill->SiblingIndex());
    _imgOldHealthBar = &ghost;
}

const std::string& PlayerGamePanel::_pName() const {
    static const std::string none;
    return _txtName ? _txtName->Text() : none;
}

const std::string& PlayerGamePanel::_pScoreText() const {
    static const std::string none;
    return _txtScore ? _txtScore->Text() : none;
}

void PlayerGamePanel::Configure(const PlayerProfilePanelData& data) {
    Object().SetActive(data._visible);
    if (!data._visible) return;
    for (ClipPlayer* anim : {_animMatchBubble.Get(), _animMatchBubble2.Get()})
        if (anim) anim->Stop(true);
    for (ParticleSystem* sparks : {_psMatchBubble.Get(), _psMatchBubble2.Get()})
        if (sparks) {
            sparks->Stop(true);
            sparks->Object().SetActive(false);
        }
    for (Picture* ring : {_imgMatchBubbleRing.Get(), _imgMatchBubbleRing2.Get()})
        if (ring) ring->SetColor(Color(1, 1, 1, 0));
    _localPlayer = data._localPlayer;
    Object().SetLocalRotation(EulerDegrees(0, 0, data._rotate180 ? 180 : 0));
    if (SceneObject* ribbon = _sceneObjectRibbon.Get()) ribbon->SetActive(data._showRibbon);
    if (Picture* avatar = _profilePic.Get()) {
        const CollectionDatas* items = GameData::_pCollections();
        const Avatar* item = items ? items->GetAvatar(data._avatarID, false) : nullptr;
        avatar->SetPicture(item && !item->_pSpriteAssetRef().empty() ? item->_pSpriteAssetRef() : kDefaultAvatar);
    }
    if (data._showRibbon) LoadBanner(data._bannerID);
    if (SceneObject* slider = _sliderHealth.Get()) slider->SetActive(data._showHealth);
    if (SceneObject* score = _sceneObjectScore.Get()) score->SetActive(data._showScore);
    if (SceneObject* aiScore = _sceneObjectAIScore.Get()) aiScore->SetActive(data._showAIScore);
    if (data._showScore) SetScore(0);
    if (Label* count = _txtScore.Get()) FitCountOnRibbon(*count);
    if (data._showHealth) {
        _healthShown = _healthDesired = _healthMax = data._maxHealth;
        _healthDelta = 0;
        UpdateHealth(true);
    }
    if (Label* name = _txtName.Get()) name->SetText(data._name);
    if (Label* alternative = _txtNameAlternative.Get(); alternative && data._showNameAlternative)
        alternative->SetText(data._name);
    if (SceneObject* alternative = _sceneObjectNameAlternative.Get()) alternative->SetActive(data._showNameAlternative);
    OnlineMatch::Get().StartChat(_chat.Get(), _remotePlayer);
    if (CanvasGroup* freeze = _imgFreeze.Get()) freeze->SetAlpha(0);
}

void PlayerGamePanel::LoadBanner(const std::string& bannerId) {
    Picture* image = _imgBanner.Get();
    const CollectionDatas* items = GameData::_pCollections();
    if (!image || !items) return;
    const Banner* banner = items->GetBanner(bannerId, false);
    if (!banner && items->_pBanners()) {
        // A banner this game does not know (an older or newer peer's) shows one that every player owns.
        const std::vector<const Banner*>& owned = items->_pBanners()->_pItemsOwnedByDefault();
        if (!owned.empty()) banner = owned[static_cast<size_t>(Random::Range(0, static_cast<int>(owned.size())))];
    }
    if (!banner || banner->_pSpriteAssetRef().empty()) return;
    LoadCollectablePicture(image, _bannerRef, banner->_pSpriteAssetRef());
}

void PlayerGamePanel::OnDisable() {
    ClearCollectablePicture(_imgBanner.Get());
}

void PlayerGamePanel::_pRemotePlayerNumber(int playerNumber) {
    _remotePlayer = playerNumber;
    OnlineMatch::Get().FollowPlayer(_chat.Get(), _chaosAvatarFx.Get(), playerNumber);
    // A networked side is never frosted by the offline round's freeze.
    if (CanvasGroup* freeze = _imgFreeze.Get()) freeze->Object().SetActive(false);
    if (ParticleSystem* cold = _coldFX.Get()) cold->Stop(true);
}

bool PlayerGamePanel::_pFreezeShown() const {
    CanvasGroup* freeze = _imgFreeze.Get();
    return freeze && freeze->Object().IsActiveSelf() && freeze->Alpha() > 0;
}

void PlayerGamePanel::ShutDownAfterMatch() {
    OnlineMatch::Get().StopPanelParts(_chat.Get(), _chaosAvatarFx.Get());
}

void PlayerGamePanel::InitialiseHealth(float health) {
    _healthShown = _healthDesired = _healthMax = health;
    _healthDelta = 0;
}

void PlayerGamePanel::SetDesiredHealth(float health, bool force) {
    _healthDesired = health;
    _healthDelta = std::abs(_healthShown - health);
    if (force) _healthShown = health;
    // The red copy holds the health as it was before the change, then fades.
    Picture* ghost = _imgOldHealthBar.Get();
    SceneObject* fill = _rectTransHealth ? _rectTransHealth->Object().FindChild("Fill") : nullptr;
    if (!ghost || !fill) return;
    RectTransform* from = fill->GetComponent<RectTransform>();
    RectTransform* to = ghost->GetComponent<RectTransform>();
    if (!from || !to) return;
    to->SetAnchors(from->AnchorMin(), from->AnchorMax());
    to->SetAnchoredPosition(from->AnchoredPosition());
    to->SetSizeDelta(from->SizeDelta());
    ghost->Object().SetActive(fill->IsActiveSelf());
    Tweens::Kill(*ghost);
    ghost->SetColor(Color(1, 0, 0, 1));
    Tweens::ColorTo(*ghost, Color(1, 0, 0, 0), 1).SetDelay(1.2).SetTarget(*ghost);
}

void PlayerGamePanel::UpdateHealth(bool force) {
    if (force) {
        _healthShown = _healthDesired;
    } else {
        float step = _healthDelta * 2 * static_cast<float>(Time::Delta());
        if (std::abs(_healthDesired - _healthShown) <= step)
            _healthShown = _healthDesired;
        else
            _healthShown += _healthDesired > _healthShown ? step : -step;
    }
    float fill = _healthMax > 0 ? std::clamp(_healthShown / _healthMax, 0.0f, 1.0f) : 0;
    if (fill > 0) fill = std::max(fill, 0.04f);
    if (fill != _shownFill) {
        _shownFill = fill;
        if (RectTransform* bar = _rectTransHealth.Get()) {
            if (SceneObject* fillObject = bar->Object().FindChild("Fill")) {
                RectTransform* rect = fillObject->GetComponent<RectTransform>();
                rect->SetAnchors({0, 0}, {fill, 1});
                rect->SetOffsetMin({6, 6});
                rect->SetOffsetMax({-6, -6});
                fillObject->SetActive(fill > 0);
            }
        }
    }
    if (Picture* bar = _imgHealthBar.Get()) {
        float flash = fill >= 0.3f ? 0 : std::clamp(std::sin(15 * static_cast<float>(Time::Elapsed())) + 1, 0.0f, 1.0f);
        bar->SetColor(Color::Lerp(kHealthColour, kHealthLowColour, flash));
    }
}

void PlayerGamePanel::SetScore(int score) {
    if (Label* text = _txtScore.Get()) text->SetText(fmt::format("{}", score));
}

void PlayerGamePanel::SetMatches(int matches, int matchesToWin) {
    if (_localPlayer == eLocalPlayer::PLAYER_2) {
        if (Label* text = _txtAIScore.Get()) text->SetText(fmt::format("{}", matches));
        return;
    }
    Label* text = _txtScore.Get();
    if (!text) return;
    bool survival = ControllerRound::_pGameMode() == eGameMode::SINGLE_PLAYER_STORY &&
                    ControllerRound::_pLevelType() == eLevelType::SURVIVAL;
    std::string shown =
        survival ? fmt::format("{}", matches) : fmt::format("{}<size=66%><#80c0f0>/{}", matches, matchesToWin);
    if (text->Text() == shown) return;
    text->SetText(shown);
    FitCountOnRibbon(*text);
}

void PlayerGamePanel::FitCountOnRibbon(Label& count) {
    SceneObject* ribbon = _sceneObjectRibbon.Get();
    if (!ribbon || count.Object().Parent() != ribbon) return;
    // The target after the slash is drawn at two thirds of the count's size, already the smallest text's: a count
    // too wide for its box, two digits and two, widens the box instead of shrinking. The name keeps its width and
    // ends where the count's letters begin, and the pill grows at its right end to hold both. A panel that shows no
    // count (a boss's or a battle's health, the memory match) keeps no room for one: its pill ends past the banner.
    float nameRight = kNameRight - (kBannerRight - kBareBannerRight);
    if (count.Object().IsActiveSelf()) {
        const float wanted = std::ceil(count.PreferredSize(0) + 2 * count.Style().outlineWidth);
        nameRight = std::max(kNameRight, kCountRight + wanted);
        RectTransform& box = *count.Object().GetComponent<RectTransform>();
        const float width = std::max(kCountWidth, wanted);
        if (box.SizeDelta().x != width) box.SetSizeDelta({width, box.SizeDelta().y});
    }
    RectTransform& pill = *ribbon->GetComponent<RectTransform>();
    const float pillWidth = _ribbonWidth + nameRight - kNameRight;
    if (pill.SizeDelta().x == pillWidth) return;
    pill.SetSizeDelta({pillWidth, pill.SizeDelta().y});
    if (Label* name = _txtName.Get()) theme::Node(name->Object()).Fill(70, 0, nameRight, 0);
    if (Picture* banner = _imgBanner.Get())
        theme::Node(banner->Object()).Fill(10, 6, kBannerRight + nameRight - kNameRight, 6);
}

void PlayerGamePanel::SetMatchesSeasonEvent(int matches) {
    if (Label* text = _txtScore.Get()) text->SetText(fmt::format("{}", matches));
}

bool PlayerGamePanel::_pMatchSparksPlaying(bool second) const {
    ParticleSystem* sparks = (second ? _psMatchBubble2 : _psMatchBubble).Get();
    return sparks && sparks->Object().IsActiveInHierarchy() && sparks->IsPlaying();
}

bool PlayerGamePanel::UsesSecondMatchBubble() const {
    return _localPlayer == eLocalPlayer::PLAYER_2 && ControllerRound::_pGameMode() == eGameMode::LOCAL_MULTIPLAYER;
}

void PlayerGamePanel::DoMatchAnim() {
    for (Picture* ring : {_imgMatchBubbleRing.Get(), _imgMatchBubbleRing2.Get()})
        if (ring) ring->SetColor(Color(1, 1, 1, 0));
    const bool second = UsesSecondMatchBubble();
    if (ClipPlayer* anim = (second ? _animMatchBubble2 : _animMatchBubble).Get()) {
        anim->Stop(true);
        anim->Play("Match");
    }
    if (ParticleSystem* sparks = (second ? _psMatchBubble2 : _psMatchBubble).Get()) {
        sparks->Object().SetActive(true);
        sparks->Play();
    }
    Picture* ring = (second ? _imgMatchBubbleRing2 : _imgMatchBubbleRing).Get();
    if (!ring) return;
    Tweens::Kill(*ring);
    Tweens::Kill(ring->Object());
    ring->Object().SetLocalScale(1);
    Tweens::Fade(*ring, 1, 0.1).SetDelay(0.6);
    Tweens::Scale(ring->Object(), 3, 0.5).SetDelay(0.6);
    Tweens::Fade(*ring, 0, 0.5).SetDelay(0.7);
}

void PlayerGamePanel::KeepPlayingEmoji() {
    if (ClipPlayer* anim = _animMatchBubble.Get()) {
        anim->Stop(true);
        anim->Play("Match");
    }
}

Vector2 PlayerGamePanel::GetMatchScreenPos() const {
    RectTransform* bubble = (UsesSecondMatchBubble() ? _rectTransMatchBubble2 : _rectTransMatchBubble).Get();
    return bubble ? bubble->WorldBounds().Center() : Vector2{0, 0};
}

RectTransform* PlayerGamePanel::GetScoreTransform() const {
    SceneObject* score = _sceneObjectScore.Get();
    return score ? score->GetComponent<RectTransform>() : nullptr;
}

Vector2 PlayerGamePanel::GetHealthScreenPos() const {
    RectTransform* health = _rectTransHealth.Get();
    return health ? health->WorldBounds().Center() : Vector2{0, 0};
}

void PlayerGamePanel::OnUpdate() {
    if (_healthMax > 0 && _sliderHealth && _sliderHealth->IsActiveSelf()) UpdateHealth(false);
    // While an online match runs, the networked player this panel shows; none in offline rounds.
    _netPlayer = OnlineMatch::Get().NetPlayer(_remotePlayer);
    if (_netPlayer) return;
    // Offline, the frost stays opaque until the freeze's last second and fades out during it.
    if (CanvasGroup* freeze = _imgFreeze.Get()) {
        float left = _localPlayer == eLocalPlayer::PLAYER_1 ? ControllerRound::_pPlayer1FreezeTimer()
                                                            : ControllerRound::_pPlayer2FreezeTimer();
        const float alpha = std::clamp(left, 0.0f, 1.0f);
        freeze->Object().SetActive(true);
        freeze->SetAlpha(alpha);
        if (ParticleSystem* cold = _coldFX.Get()) {
            if (alpha > 0 && !cold->IsEmitting()) cold->Play();
            if (alpha == 0 && cold->IsEmitting()) cold->StopEmitting();
        }
    }
}
