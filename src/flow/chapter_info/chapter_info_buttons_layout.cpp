// The info strip's look: four cream tiles in a row, each holding its picture (the deck's tin or a coin, a sticker,
// the chapter's chest, the medal on its disc) over a sun bar of progress that reads how far the player is.
#include "flow/chapter_info/chapter_info_buttons.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/palette.h"

#include <algorithm>

namespace {

// The side of a tile's square face and the width of the whole tile, in units before the strip's
// scale is applied.
constexpr float kTile = 230;
constexpr float kCountSize = 58;

// The count's size: its own, or larger where the strip is drawn small, so that it still reads at the smallest
// text's size; the bar is as tall as a line of the count, which a lower bar would shrink.
float CountSize(float scale) {
    // Dividing by the scale cancels the shrinking Build applies to the row. At scale 0.5 the
    // smallest text size is doubled here, and is used if that exceeds 58. The scale must be above
    // zero.
    return std::max(kCountSize, theme::kSmallestText / scale);
}
float BarHeight(float scale) {
    return CountSize(scale) * 1.7f;
}
float TileHeight(float scale) {
    // The 16 is the gap left between the face, pinned to the top, and the bar, pinned to the
    // bottom. With the count at 58 the bar is 98.6 tall and the tile 344.6.
    return kTile + BarHeight(scale) + 16;
}

ChapterSelectInfoButton& Tile(const theme::Node& row, std::string_view name, const std::string& id, float scale) {
    const float barHeight = BarHeight(scale);
    auto node = row.Child(name).Size(kTile, TileHeight(scale));
    // Build finds this child by the name "Face" and dereferences the result, so the name has to
    // match there.
    auto face = node.Child("Face").Size(kTile, kTile);
    face.Pin({0.5f, 1}, {0, 0});
    theme::Slab(face, theme::kCream, {.radius = 60, .lip = 14});
    // An invisible picture on the whole tile serves as the button's target, so the bar's area
    // belongs to the button as well as the face.
    auto& hit = node.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    auto& button = node.Object().AddComponent<ChapterSelectInfoButton>();
    button.SetTargetGraphic(&hit);
    button._id = id;
    auto bar = node.Child("Progress").Size(kTile - 10, barHeight);
    bar.Pin({0.5f, 0}, {0, 0});
    button._progressBar.emplace(bar, "Bar", kTile - 10, barHeight, theme::kSun);
    // Placed under the bar's own node so that hiding the bar hides the count with it.
    auto& count = theme::Node(button._progressBar->GetNode().Object())
                      .Label("Count", "", theme::Title(CountSize(scale)), {kTile - 20, barHeight});
    count.SetRaycastTarget(false);
    button._txtProgress = &count;
    return button;
}

Picture& Icon(const theme::Node& parent, std::string_view name, std::string_view picture, float size) {
    auto& image = parent.Picture(name, picture, size);
    // Pictures on the face must not take the press meant for the tile's clear picture.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

ChapterInfoButtons& ChapterInfoButtons::Build(const theme::Node& parent, const std::string& idPrefix, float scale) {
    auto row = parent.Row("ChapterInfo", {.spacing = 40});
    // Four tiles and three gaps of 40 make 1040 across. DrawnSize repeats this sum, so the two
    // change together.
    row.Size(4 * kTile + 3 * 40, TileHeight(scale));
    row.Object().SetLocalScale(scale);
    auto& strip = row.Object().AddComponent<ChapterInfoButtons>();

    strip._btnCompletionRewards = &Tile(row, "CompletionReward", idPrefix + "_INFO_REWARD", scale);
    theme::Node reward(*strip._btnCompletionRewards->Object().FindChild("Face"));
    auto deck = reward.Child("Deck").Fill();
    strip._goDeckCompletionReward = &deck.Object();
    // The outlines are the same pictures tinted with ink, 180 against 165, which leaves a rim of
    // 7.5 on each side. Both are made before the tin and the lid so that they lie behind them.
    strip._imgDeckRewardOutline = &Icon(deck, "Outline", "art/tins/classic-base", 180);
    strip._imgDeckRewardOutline->SetColor(theme::kInk);
    strip._imgDeckRewardLidOutline = &Icon(deck, "LidOutline", "art/tins/classic-lid", 180);
    strip._imgDeckRewardLidOutline->SetColor(theme::kInk);
    strip._imgDeckReward = &Icon(deck, "Tin", "art/tins/classic-base", 165);
    strip._imgDeckRewardLid = &Icon(deck, "Lid", "art/tins/classic-lid", 165);
    auto coins = reward.Child("Coins").Fill();
    strip._goCoinsCompletionReward = &coins.Object();
    Icon(coins, "Coin", "noto/coin", 150);
    // Starts with the deck showing; SetChapter then keeps exactly one of the two nodes active.
    coins.Object().SetActive(false);
    // The strip is a component on the row and not a local, so the captured reference outlasts this
    // function.
    strip._btnCompletionRewards->_OnClick.Subscribe(strip, [&strip] { strip.OnBtnCompletionReward(); });

    strip._btnStickers = &Tile(row, "Stickers", idPrefix + "_INFO_STICKERS", scale);
    theme::Node stickers(*strip._btnStickers->Object().FindChild("Face"));
    strip._imgStickerOutline = &Icon(stickers, "Outline", "noto/coin", 165);
    strip._imgStickerOutline->SetColor(theme::kInk);
    strip._imgSticker = &Icon(stickers, "Sticker", "noto/coin", 150);
    strip._btnStickers->_OnClick.Subscribe(strip, [&strip] { strip.OnBtnStickers(); });

    strip._btnRewards = &Tile(row, "Rewards", idPrefix + "_INFO_REWARDS", scale);
    theme::Node rewards(*strip._btnRewards->Object().FindChild("Face"));
    // The pictures named in this function are starting ones, which SetChapter replaces once it has
    // a chapter.
    strip._imgChestPreview = &Icon(rewards, "Chest", "art/chests/wooden-button", 180);
    strip._btnRewards->_OnClick.Subscribe(strip, [&strip] { strip.OnBtnRewards(); });

    strip._btnMedal = &Tile(row, "Medal", idPrefix + "_INFO_MEDAL", scale);
    theme::Node medal(*strip._btnMedal->Object().FindChild("Face"));
    strip._imgMedalBG = &Icon(medal, "Background", "art/medals/tiers/bronze", 190);
    strip._imgMedalIcon = &Icon(medal, "Icon", "art/medals/chapter-quibbysvillage", 100);
    strip._btnMedal->_OnClick.Subscribe(strip, [&strip] { strip.OnBtnMedal(); });
    return strip;
}

// The width follows the scale, 1040 at 1 and 884 at 0.85, but the height does not shrink in
// proportion. Once the smallest text size takes over, the bar's drawn height stays at 1.7 times
// that size, and only the remaining 246 scales.
Vector2 ChapterInfoButtons::DrawnSize(float scale) {
    return Vector2{4 * kTile + 3 * 40, TileHeight(scale)} * scale;
}
