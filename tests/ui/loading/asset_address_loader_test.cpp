/*
 * Exercises loading and releasing assets by address, alone, on pictures, through an enabled
 * component and as a scene. A request that has to load completes on a later frame, so the tests
 * step frames between asking and checking. What they watch is the number of completions run, the
 * picture's name and alpha, and the count of loads held per address. A picture's own load is
 * counted apart from one taken directly, so each needs its own release.
 */
#include "ui/loading/asset_address_loader.h"
#include "ui/loading/set_texture_from_asset_address.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

// The loader is handed pointers to these references, so they are members that outlive the calls
// made with them in a test.
class AddressLoading : public FramesTest {
protected:
    // An avatar picture in its own slightly faded colour, which a load hides and gives back.
    static Picture& AnAvatar() {
        auto& object = SceneObject::Create("Avatar");
        object.AddComponent<RectTransform>();
        auto& image = object.AddComponent<Picture>();
        // An alpha of 0.8 is neither the 0 of a hidden picture nor a plain 1, so a check for 0.8
        // proves that the picture's own colour came back.
        image.SetColor(Color(1, 1, 1, 0.8f));
        return image;
    }
    AssetReference fox{EAssetReferenceKind::SPRITE, "noto/fox"};
    AssetReference raccoon{EAssetReferenceKind::SPRITE, "noto/raccoon"};
};

// Loads and releases are paired by count: two loads allow two successful releases, and the third
// answers false.
TEST_F(AddressLoading, EachLoadIsReleasedOnceAndLateCompletionsAreDropped) {
    AssetReference avatar(EAssetReferenceKind::SPRITE, "noto/fox");
    int calls = 0;
    AssetAddressLoader::LoadAddressedAsset(&avatar, [&] { ++calls; });
    AssetAddressLoader::LoadAddressedAsset(&avatar, [&] { ++calls; });
    EXPECT_TRUE(AssetAddressLoader::UnloadAddressedAsset(&avatar));
    Frames(1);
    // One load was released, but the asset stays: neither caller loses its completion.
    EXPECT_EQ(calls, 2);
    // This second release matches the second load; nothing is held after it, which is why the same
    // call fails next.
    EXPECT_TRUE(AssetAddressLoader::UnloadAddressedAsset(&avatar));
    EXPECT_FALSE(AssetAddressLoader::UnloadAddressedAsset(&avatar));
    // A null reference answers true, unlike a real one with nothing left to release.
    EXPECT_TRUE(AssetAddressLoader::UnloadAddressedAsset(nullptr));

    AssetAddressLoader::LoadAddressedAsset(&avatar, [&] { ++calls; });
    AssetAddressLoader::UnloadAddressedAsset(&avatar);  // released before it arrived: nobody is called
    Frames(1);
    // Still the 2 from the first pair of loads: the third load added nothing, even after a frame
    // in which it could have arrived.
    EXPECT_EQ(calls, 2);

    AssetReference empty;
    // Errors are cleared first so that the count of 1 below belongs to the empty reference alone.
    Log::ClearErrors();
    // An empty reference gives no handle, logs one error and never runs its completion.
    EXPECT_EQ(AssetAddressLoader::LoadAddressedAsset(&empty, [&] { ++calls; }), nullptr);
    EXPECT_EQ(Log::Errors().size(), 1u);
    EXPECT_EQ(calls, 2);
}

TEST_F(AddressLoading, PicturesHideWhileLoadingAndOnlyTheAwaitedOneArrives) {
    Picture& image = AnAvatar();
    // Another holder keeps the fox loading, so its completion is not dropped by the release below.
    AssetAddressLoader::LoadAddressedAsset(&fox);
    // Both requests below add to this counter, so a final 1 means that only one of them completed.
    int done = 0;
    AssetAddressLoader::SetAddressedSprite(&image, &fox, false, [&] { ++done; });
    // The picture is hidden within the call itself, before any frame runs.
    EXPECT_EQ(image.Alpha(), 0);
    // This request arrives while the picture is at alpha 0. The colour to give back must still be
    // the 0.8 from before the first request, not the 0 it has now.
    AssetAddressLoader::SetAddressedSprite(&image, &raccoon, false, [&] { ++done; });
    Frames(1);
    EXPECT_EQ(image.PictureName(), "noto/raccoon");  // the late fox never lands here
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.8f);

    bool again = false;
    // No frame runs before the check, so the completion has to come from inside this call.
    AssetAddressLoader::SetAddressedSprite(&image, &raccoon, false, [&] { again = true; });
    EXPECT_TRUE(again);  // the same reference: answered at once, no second load
    AssetAddressLoader::UnsetAddressedSprite(&image);
    EXPECT_EQ(image.PictureName(), "");
    // One unset brings the count to 0, which shows that the repeated request above took no further
    // load.
    EXPECT_EQ(AddressedAssets::LoadedCount("noto/raccoon"), 0);

    // Unset while loading: the colour comes back and the completion never runs.
    AssetAddressLoader::SetAddressedSprite(&image, &raccoon, false, [&] { ++done; });
    AssetAddressLoader::UnsetAddressedSprite(&image);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.8f);
    Frames(1);
    // The 1 is left from the raccoon's first arrival; the frame just run gave the cancelled load
    // its chance to add to it.
    EXPECT_EQ(done, 1);
}

// The picture is hidden by one request and then given an asset that is already loaded, so the
// second must both replace the first and undo its hiding without waiting for a frame.
TEST_F(AddressLoading, APictureAlreadyInMemoryIsShownAtOnceWithoutAFade) {
    Picture& image = AnAvatar();
    AssetAddressLoader::LoadAddressedAsset(&fox);
    Frames(1);  // the fox is in memory now
    AssetAddressLoader::SetAddressedSprite(&image, &raccoon);
    ASSERT_EQ(image.Alpha(), 0) << "hidden while the raccoon loads";
    bool shown = false;
    // Passing true asks for a fade, yet an asset already in memory skips it: name, colour and
    // completion are all in place when the call returns.
    AssetAddressLoader::SetAddressedSprite(&image, &fox, true, [&] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_EQ(image.PictureName(), "noto/fox");
    EXPECT_FLOAT_EQ(image.Alpha(), 0.8f) << "its own colour at once, not a fade from hidden";
    AssetAddressLoader::UnsetAddressedSprite(&image);
    // The direct load from the start of the test is a separate hold, so it is released here as
    // well as through the picture.
    AssetAddressLoader::UnloadAddressedAsset(&fox);
}

TEST_F(AddressLoading, AnImageDestroyedWithoutBeingUnsetGivesItsPictureBackAndLeavesNoRecord) {
    // These locals hide the fixture's members of the same names for the rest of the test.
    AssetReference fox(EAssetReferenceKind::SPRITE, "noto/fox");
    AssetReference raccoon(EAssetReferenceKind::SPRITE, "noto/raccoon");
    auto& gone = SceneObject::Create("Gone");
    gone.AddComponent<RectTransform>();
    // The picture is never unset, so its load is still held when the object is destroyed.
    AssetAddressLoader::SetAddressedSprite(&gone.AddComponent<Picture>(), &fox, false);
    Frames(1);
    ASSERT_EQ(AddressedAssets::LoadedCount("noto/fox"), 1);
    gone.Destroy();
    Frames(1);
    // The next image the loader fills drops the dead one's record (its address may be handed to a new image).
    auto& next = SceneObject::Create("Next");
    next.AddComponent<RectTransform>();
    auto& image = next.AddComponent<Picture>();
    AssetAddressLoader::SetAddressedSprite(&image, &raccoon, false);
    // Checked with no frame in between: the dead picture's load must be gone by the time the call
    // above returns.
    EXPECT_EQ(AddressedAssets::LoadedCount("noto/fox"), 0);
    // And a new image is always filled, whatever picture it is given.
    bool shown = false;
    auto& third = SceneObject::Create("Third");
    third.AddComponent<RectTransform>();
    auto& fresh = third.AddComponent<Picture>();
    // The fox is used again on purpose. Were the dead picture's record still there and this
    // picture at the same address, the request could pass for a repeat and leave the new picture
    // unfilled.
    AssetAddressLoader::SetAddressedSprite(&fresh, &fox, false, [&] { shown = true; });
    Frames(1);
    EXPECT_TRUE(shown);
    EXPECT_EQ(fresh.PictureName(), "noto/fox");
    AssetAddressLoader::UnsetAddressedSprite(&image);
    AssetAddressLoader::UnsetAddressedSprite(&fresh);
}

TEST_F(AddressLoading, AnObjectShowsItsAddressedPictureWhileItIsEnabled) {
    auto& object = SceneObject::Create("Banner");
    // The object is inactive while it is put together, so the component has its reference before
    // it is first enabled.
    object.SetActive(false);
    object.AddComponent<RectTransform>();
    auto& image = object.AddComponent<Picture>();
    auto& texture = object.AddComponent<SetTextureFromAssetAddress>();
    texture._textureAssetRef = AssetReference(EAssetReferenceKind::TEXTURE, "noto/fox");
    object.SetActive(true);
    Frames(1);
    EXPECT_EQ(image.PictureName(), "noto/fox");
    EXPECT_EQ(AddressedAssets::LoadedCount("noto/fox"), 1);

    // Disabling clears the picture and releases the load at once; no frame is needed before the
    // checks.
    object.SetActive(false);
    EXPECT_EQ(image.PictureName(), "");
    EXPECT_EQ(AddressedAssets::LoadedCount("noto/fox"), 0) << "its load is released";
}

}  // namespace

namespace {

TEST_F(AddressLoading, AScenesLoadedByAddressIsAddedToTheOpenOnes) {
    Scenes::Register("Comic", [](Scene&) { SceneObject::Create("Panel"); });
    AssetReference comic(EAssetReferenceKind::TEMPLATE, "Comic");
    bool loaded = false;
    // The completion receives the load's handle, and only a status of SUCCEEDED counts, so a load
    // that ends in failure leaves the flag false.
    AssetAddressLoader::LoadAddressedScene(
        &comic, [&](const AssetHandle& load) { loaded = load->Status() == EAssetLoadStatus::SUCCEEDED; });
    // Waits up to six frames and stops early on success, so a load that never finishes fails the
    // check below and does not hang the test.
    for (int i = 0; i < 6 && !loaded; ++i) Frames(1);
    EXPECT_TRUE(loaded);
    EXPECT_NE(Scenes::Find("Comic"), nullptr);
    EXPECT_TRUE(AssetAddressLoader::UnloadAddressedAsset(&comic));
}

}  // namespace
