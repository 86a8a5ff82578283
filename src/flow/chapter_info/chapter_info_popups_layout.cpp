// The chapter-info popups' looks. Each puts its own picture on the sand stage of the shared frame: the deck's tin
// with two of its cards fanned behind it (or a bag of coins), the medal on its tier's disc, a row of level rewards,
// three great stars, or the deck's stickers with the prizes for completing it.
#include "flow/chapter_info/chapter_info_popups.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/parts.h"

namespace {

// A picture with a darker copy just behind it, which rings it as an outline.
std::pair<Picture*, Picture*> OutlinedPicture(const theme::Node& parent, std::string_view name,
                                              std::string_view picture, float size) {
    auto holder = parent.Child(name).Size(size, size);
    auto& outline = holder.Picture("Outline", picture, size * 1.06f);
    outline.SetColor(theme::kInk.WithAlpha(0.9f));
    outline.SetRaycastTarget(false);
    auto& image = holder.Picture("Image", picture, size);
    image.SetRaycastTarget(false);
    return {&image, &outline};
}

}  // namespace

void ScreenPopupChapterCompletionReward::BuildLayout() {
    theme::Node stage = BuildInfoLayout("ScreenPopupChapterCompletionReward.Title", "CHAPTERREWARD");
    auto deck = stage.Child("Deck").Fill();
    _goDeck = &deck.Object();
    auto [card2, card2Outline] = OutlinedPicture(deck, "Card2", "art/card-backs/classic", 380);
    theme::Node(*card2->Object().Parent()).At(250, 60);
    card2->Object().Parent()->SetLocalRotation(EulerDegrees(0, 0, -14));
    auto [card, cardOutline] = OutlinedPicture(deck, "Card", "art/card-backs/classic", 440);
    theme::Node(*card->Object().Parent()).At(140, 40);
    card->Object().Parent()->SetLocalRotation(EulerDegrees(0, 0, 8));
    auto [tin, tinOutline] = OutlinedPicture(deck, "Tin", "art/tins/classic-base", 520);
    theme::Node(*tin->Object().Parent()).At(-170, -30);
    _imgDeckCard2 = card2;
    _imgDeckCardOutline2 = card2Outline;
    _imgDeckCard = card;
    _imgDeckCardOutline = cardOutline;
    _imgDeckTin = tin;
    _imgDeckTinOutline = tinOutline;

    auto coins = stage.Child("Coins").Fill();
    _goCoins = &coins.Object();
    coins.Picture("Bag", "noto/money-bag", 460).SetRaycastTarget(false);
    auto pile = coins.Row("Pile", {.spacing = -40});
    pile.At(0, -220).Size(600, 200);
    for (int i = 0; i < 3; ++i) pile.Picture("Coin" + std::to_string(i), "noto/coin", 180).SetRaycastTarget(false);
    coins.Object().SetActive(false);
}

void ScreenPopupChapterMedal::BuildLayout() {
    theme::Node stage = BuildInfoLayout("ScreenPopupChapterMedal.Title", "CHAPTERMEDAL");
    auto medal = stage.Child("Medal").Size(560, 560);
    _imgMedalBG = &medal.Picture("Background", "art/medals/tiers/bronze", 480);
    _imgMedalBG->SetRaycastTarget(false);
    _imgMedalIcon = &medal.Picture("Icon", "art/medals/chapter-quibbysvillage", 200);
    _imgMedalIcon->SetRaycastTarget(false);
    theme::Node(_imgMedalIcon->Object()).Size(260, 260);
}

void ScreenPopupChapterRewards::BuildLayout() {
    theme::Node stage = BuildInfoLayout("ScreenPopupChapterRewards.Title", "CHAPTERREWARDS");
    // The reward cards at their own size, 340 by 420.
    auto row = stage.Row("Slots", {.spacing = 26});
    row.Size(1100, 560);
    for (int i = 0; i < 3; ++i) {
        auto slot = row.Child("Slot" + std::to_string(i)).Size(340, 420);
        _rewardsContainers.push_back(&slot.Object());
    }
}

void ScreenPopupChapterStars::BuildLayout() {
    theme::Node stage = BuildInfoLayout("ScreenPopupChapterStars.Title", "CHAPTERSTARS");
    auto stars = stage.Child("Stars").Size(960, 560);
    const struct {
        float x, y, size, turn;
    } kStars[] = {{-300, -40, 300, 12}, {300, -40, 300, -12}, {0, 40, 420, 0}};
    for (int i = 0; i < 3; ++i) {
        auto& star = stars.Picture("Star" + std::to_string(i), "art/stars/gold", kStars[i].size);
        star.SetRaycastTarget(false);
        theme::Node(star.Object()).At(kStars[i].x, kStars[i].y);
        star.Object().SetLocalRotation(EulerDegrees(0, 0, kStars[i].turn));
    }
}

void ScreenPopupChapterStickers::BuildLayout() {
    // A taller stage: the stickers above the prizes, whose cards stand at their own size.
    theme::Node stage = BuildInfoLayout("ScreenPopupChapterStickers.Title", "CHAPTERSTICKERS", 700);
    auto stickers = stage.Row("Stickers", {.spacing = 24});
    stickers.At(0, 240).Size(960, 230);
    for (int i = 0; i < 4; ++i) {
        auto slot = stickers.Child("Sticker" + std::to_string(i)).Size(210, 210);
        theme::Slab(slot, theme::kCream, {.radius = 105, .lip = 8, .gloss = false});
        auto& outline = slot.Picture("Outline", "noto/coin", 170);
        outline.SetColor(theme::kInk);
        outline.SetRaycastTarget(false);
        auto& sticker = slot.Picture("Image", "noto/coin", 160);
        sticker.SetRaycastTarget(false);
        _imgStickers.push_back(&sticker);
        _imgStickerOutlines.push_back(&outline);
    }
    auto rewards = stage.Row("Rewards", {.spacing = 26});
    rewards.At(0, -135).Size(1100, 420);
    _rewardsContainer = &rewards.Object();
}
