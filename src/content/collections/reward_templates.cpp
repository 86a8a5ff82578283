// The reward visuals' look: a cream card with the reward's picture over its amount or name, and for collection
// items a rarity tag across the top. The card is the moving part; the visual's own rectangle is its slot.
#include "content/collections/reward_caption.h"
#include "content/collections/reward_kinds.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/parts.h"

namespace {

constexpr float kWidth = 340;
constexpr float kHeight = 420;
// A caption stands this far above the face's foot; a picture this far below its top.
constexpr float kCaptionBottom = 6;
constexpr float kPictureTop = 26;
// A caption's words keep clear of the card's outline by as much again: a longer name wraps.
constexpr float kCaptionWidth = kWidth - 40;

struct Card {
    theme::Node anim;
    theme::Node face;
};

// The slot and its moving card.
template <typename T>
Card MakeCard(SceneObject& root, T& visual, theme::Tone tone = theme::kCream) {
    theme::Node slot(root);
    slot.Size(kWidth, kHeight);
    auto anim = slot.Child("Anim").Size(kWidth, kHeight);
    theme::Slab(anim, tone, {.radius = 44, .lip = 12, .gloss = false});
    visual._rectTransAnim = Ref<RectTransform>(&anim.Rect());
    return {anim, anim.Child("Face").Fill(16, 28, 16, 16)};
}

// The picture at the top of the face. The caption below takes the rest: its words are never drawn smaller than the
// smallest text, its markup's smaller lines included, so the pictures give way to it.
::Picture& Icon(const Card& card, std::string_view picture, float size = 160) {
    auto& icon = card.face.Picture("Icon", picture, size);
    theme::Node(icon.Object()).Pin({0.5f, 1}, {0, -kPictureTop});
    icon.SetRaycastTarget(false);
    return icon;
}

// A name over its kind, or an amount over what it counts, in lines set a little closer than the font's own. The
// words keep their size, so that the smaller lines of their markup stay at the smallest text's, and wrap instead.
::Label& Caption(const Card& card, std::string_view name, float size, float height) {
    TextStyle style = theme::Strong(size, TextAlign::Center);
    style.lineSpacing = 0.85f;
    style.wrap = true;
    style.minSize = style.size;
    auto& label = card.face.Label(name, "", style, {kCaptionWidth, height});
    theme::Node(label.Object()).Pin({0.5f, 0}, {0, kCaptionBottom});
    label.SetRaycastTarget(false);
    return label;
}

// A name's caption that grows up the card as its name wraps, the picture above giving way to it.
::Label& NameUnder(const Card& card, SceneObject& picture, float top) {
    auto& name = Caption(card, "Name", 60, 186);
    auto& fit = card.face.Object().AddComponent<RewardCaption>();
    fit._caption = &name;
    fit._picture = &picture;
    fit._pictureTop = top;
    fit._pictureSize = picture.GetComponent<RectTransform>()->SizeDelta().y;
    fit._captionHeight = 186;
    fit._captionBottom = kCaptionBottom;
    return name;
}

RarityTag& Rarity(const Card& card) {
    auto tag = card.anim.Child("Rarity").Pin({0.5f, 1}, {0, 34}).Size(250, 76);
    auto& image = tag.Object().AddComponent<Picture>("art/ui/rarity/common");
    image.SetSliced({64, 64, 64, 64}, 0.55f);
    auto& text = tag.Label("Text", "", theme::Title(48), {240, 70});
    auto& rarity = tag.Object().AddComponent<RarityTag>();
    rarity._imgRarity = &image;
    rarity._txtRarity = &text;
    tag.Object().SetActive(false);
    // The picture under a name gives the tag room while it shows.
    if (auto* fit = card.face.Object().GetComponent<RewardCaption>()) fit->_tag = &tag.Object();
    return rarity;
}

template <typename T>
void Add(const char* name, void (*build)(SceneObject&, T&)) {
    Templates::Register(name, [build](SceneObject& root) {
        root.AddComponent<RectTransform>();
        build(root, root.AddComponent<T>());
    });
}

}  // namespace

namespace RewardTemplates {

void Register() {
    Add<RewardCoins>("RewardCoins", [](SceneObject& root, RewardCoins& visual) {
        Card card = MakeCard(root, visual);
        Icon(card, "noto/coin", 140);
        visual._txtLabel = &Caption(card, "Label", 96, 200);
    });
    Add<RewardKey>("RewardKey", [](SceneObject& root, RewardKey& visual) {
        Card card = MakeCard(root, visual);
        Icon(card, "noto/old-key", 124);
        visual._txtAmount = &Caption(card, "Amount", 96, 136);
        theme::Node(visual._txtAmount->Object()).Pin({0.5f, 0}, {0, 88});
        visual._txtName = &Caption(card, "Name", 56, 82);
    });
    Add<RewardPowerUp>("RewardPowerUp", [](SceneObject& root, RewardPowerUp& visual) {
        Card card = MakeCard(root, visual);
        visual._imgIcon = &Icon(card, "noto/wrapped-gift", 152);
        // Tall enough for the count at its full size, so that its "x" reads at the smallest text's.
        auto& amount = card.anim.Label("Amount", "", theme::Title(80), {160, 130});
        theme::Node(amount.Object()).Pin({1, 1}, {-20, -10});
        visual._txtAmount = &amount;
        visual._txtName = &NameUnder(card, visual._imgIcon->Object(), kPictureTop);
    });
    Add<RewardAvatar>("RewardAvatar", [](SceneObject& root, RewardAvatar& visual) {
        Card card = MakeCard(root, visual);
        visual._imgBackground = &Icon(card, "art/avatars/backgrounds/teal", 152);
        auto& avatar = theme::Node(visual._imgBackground->Object()).Picture("Avatar", "noto/fox", 124);
        avatar.SetRaycastTarget(false);
        visual._imgAvatar = &avatar;
        visual._txtName = &NameUnder(card, visual._imgBackground->Object(), kPictureTop);
        visual._rarityTag = &Rarity(card);
    });
    Add<RewardFrame>("RewardFrame", [](SceneObject& root, RewardFrame& visual) {
        Card card = MakeCard(root, visual);
        visual._imgFrame = &Icon(card, "art/frames/cream", 152);
        visual._txtName = &NameUnder(card, visual._imgFrame->Object(), kPictureTop);
        visual._rarityTag = &Rarity(card);
    });
    Add<RewardBanner>("RewardBanner", [](SceneObject& root, RewardBanner& visual) {
        Card card = MakeCard(root, visual);
        visual._imgBanner = &Icon(card, "art/banners/meadow", 280);
        visual._txtName = &NameUnder(card, visual._imgBanner->Object(), kPictureTop);
        visual._rarityTag = &Rarity(card);
    });
    Add<RewardCustomisationRandom>("RewardCustomisationRandom", [](SceneObject& root, auto& visual) {
        Card card = MakeCard(root, visual, theme::kSky);
        Icon(card, "noto/wrapped-gift", 200);
    });
    Add<RewardEmoji>("RewardEmoji", [](SceneObject& root, RewardEmoji& visual) {
        Card card = MakeCard(root, visual);
        visual._imgEmoji = &Icon(card, "noto/wrapped-gift", 152);
        visual._txtName = &NameUnder(card, visual._imgEmoji->Object(), kPictureTop);
        visual._rarityTag = &Rarity(card);
    });
    Add<RewardPhrase>("RewardPhrase", [](SceneObject& root, RewardPhrase& visual) {
        Card card = MakeCard(root, visual);
        // The bubble stands clear below the rarity's tag, as the other cards' pictures do.
        auto& bubble = card.face.Picture("Bubble", "noto/speech-balloon", 140);
        theme::Node(bubble.Object()).Pin({0.5f, 1}, {0, -kPictureTop - RewardCaption::kBelowTag});
        // A long phrase wraps to a second row rather than shrink below the smallest text.
        TextStyle phraseStyle = theme::Strong(52, TextAlign::Center);
        phraseStyle.wrap = true;
        auto& phrase = card.face.Label("Phrase", "", phraseStyle, {kWidth - 40, 210});
        theme::Node(phrase.Object()).Pin({0.5f, 0}, {0, 10});
        phrase.SetPlain(false);
        visual._txtPhrase = &phrase;
        visual._rarityTag = &Rarity(card);
    });
    Add<RewardChatStyle>("RewardChatStyle", [](SceneObject& root, RewardChatStyle& visual) {
        Card card = MakeCard(root, visual);
        auto bubble = card.face.Child("Bubble").Pin({0.5f, 1}, {0, -22}).Size(210, 160);
        auto& stroke = bubble.Object().AddComponent<Picture>("art/ui/rounded");
        stroke.SetSliced({64, 64, 64, 64}, 0.8f);
        auto fill = bubble.Child("Fill").Fill(12, 12, 12, 12);
        auto& fillImage = fill.Object().AddComponent<Picture>("art/ui/rounded");
        fillImage.SetSliced({64, 64, 64, 64}, 0.65f);
        visual._imgBubbleStroke = &stroke;
        visual._imgBubbleFill = &fillImage;
        visual._imgIconStroke = &fill.Picture("IconStroke", "noto/speech-balloon", 110);
        visual._imgIcon = &fill.Picture("Icon", "noto/speech-balloon", 96);
        visual._txtName = &NameUnder(card, bubble.Object(), 22);
        visual._rarityTag = &Rarity(card);
    });
    Add<RewardSocialRandom>("RewardSocialRandom", [](SceneObject& root, auto& visual) {
        Card card = MakeCard(root, visual, theme::kSky);
        Icon(card, "noto/speech-balloon", 200);
    });
    Add<RewardDeck>("RewardDeck", [](SceneObject& root, RewardDeck& visual) {
        Card card = MakeCard(root, visual);
        visual._imgDeck = &Icon(card, "art/tins/classic", 152);
        visual._txtName = &NameUnder(card, visual._imgDeck->Object(), kPictureTop);
    });
    Add<RewardDailySpin>("RewardDailySpin", [](SceneObject& root, RewardDailySpin& visual) {
        Card card = MakeCard(root, visual);
        Icon(card, "noto/ferris-wheel", 200);
        visual._txtAmount = &Caption(card, "Amount", 80, 150);
    });
}

}  // namespace RewardTemplates
