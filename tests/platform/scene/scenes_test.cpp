/*
 * Registers scenes and templates whose build functions and recorders write to one journal, then
 * checks the order in which things are built, created, enabled and destroyed. A single load builds
 * the new scene first, then destroys the old one, and only then creates the new components.
 * Objects in the kept scene live through such loads. Asynchronous loads spread the same sequence
 * over frames, and templates too are built whole before their hooks run.
 */
#include "platform/scene/scenes.h"
#include "platform/base/log.h"
#include "platform/scene/templates.h"
#include "recorder.h"
#include "support/frames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using ::testing::ElementsAre;

namespace {

class ScenesTest : public FramesTest {
protected:
    void SetUp() override {
        // The registry outlives the fixture while the build functions capture it, so the names are
        // registered anew for each test. The latest function must be the one that runs, or entries
        // would go to a journal that is gone.
        for (const char* name : {"Offline", "Online", "Overlay"})
            Scenes::Register(name, [this, name](Scene& scene) {
                // The journal entry gets its suffix only if the scene already counts as loaded.
                // The expected entries have none, so a scene is not loaded while it is being
                // built.
                journal.push_back(std::string("build ") + name + (scene.IsLoaded() ? " loaded" : ""));
                SceneObject::Create(std::string(name) + "Root").AddComponent<Recorder>(journal, name);
            });
    }
    Journal Take() { return std::exchange(journal, {}); }
    Journal journal;
};

TEST_F(ScenesTest, ASingleLoadReplacesEverySceneButTheKeptOne) {
    Scene* offline = Scenes::Load("Offline");
    ASSERT_NE(offline, nullptr);
    EXPECT_THAT(Take(), ElementsAre("build Offline", "Offline.Create", "Offline.Enable"));
    EXPECT_EQ(&Scenes::Active(), offline);
    auto& loader = SceneObject::Create("Loader");
    loader.AddComponent<Recorder>(journal, "kept");
    // Asked for a child, but the whole tree moves: the loader, which is the root, ends up in the
    // kept scene.
    Scenes::KeepAcrossScenes(loader.AddChild("Inner"));
    EXPECT_EQ(loader.GetScene(), &Scenes::Kept());
    Take();

    // Taken before the load, so that the test can see the reference turn to none once the scene is
    // unloaded.
    Ref<Scene> old = *offline;
    Scene* online = Scenes::Load("Online");
    EXPECT_THAT(Take(),
                ElementsAre("build Online", "Offline.Disable", "Offline.Destroy", "Online.Create", "Online.Enable"));
    EXPECT_EQ(Scenes::LoadedCount(), 1u);
    EXPECT_EQ(&Scenes::Loaded(0), online);
    EXPECT_EQ(Scenes::Find("Offline"), nullptr);
    EXPECT_FALSE(old) << "an unloaded scene reads as none";
    EXPECT_TRUE(loader.IsActiveInHierarchy());
    Frames(1);
    // Each phase finishes for the kept scene and the loaded one before the next begins, with the
    // kept scene first.
    EXPECT_THAT(Take(), ElementsAre("kept.Start", "Online.Start", "kept.Update", "Online.Update", "kept.LateUpdate",
                                    "Online.LateUpdate"));
}

TEST_F(ScenesTest, AnAdditiveLoadKeepsTheOthersAndAnUnloadDestroysAtOnce) {
    Scenes::Load("Offline");
    Scene* overlay = Scenes::Load("Overlay", LoadMode::Additive);
    EXPECT_EQ(Scenes::LoadedCount(), 2u);
    EXPECT_EQ(Scenes::Active().Name(), "Offline");
    Take();
    // The reference is still readable after the unload because no frame is run in between, and the
    // frame's end is what frees the object.
    auto& object = *overlay->Find("OverlayRoot");
    Scenes::Unload(*overlay);
    EXPECT_THAT(Take(), ElementsAre("Overlay.Disable", "Overlay.Destroy"));
    EXPECT_TRUE(object.IsDestroyed()) << "the memory stays until the end of the frame";
    EXPECT_EQ(Scenes::LoadedCount(), 1u);
    // The overlay is gone by now, so this unloads the last loaded scene. The kept scene, by
    // contrast, cannot be unloaded and throws.
    Scenes::Unload(Scenes::Active());
    EXPECT_EQ(Scenes::Active().Name(), "") << "an empty scene takes the place of the last one";
    EXPECT_THROW(Scenes::Unload(Scenes::Kept()), ProgrammingError);
}

TEST_F(ScenesTest, UnknownNamesAreRefusedWithAnError) {
    Log::ClearErrors();
    EXPECT_EQ(Scenes::Load("Nowhere"), nullptr);
    EXPECT_EQ(Scenes::LoadAsync("Nowhere"), nullptr);
    EXPECT_FALSE(Scenes::IsRegistered("Nowhere"));
    // One error from each refused load. Asking whether a name is registered logs nothing.
    EXPECT_EQ(Log::Errors().size(), 2u);
    EXPECT_THAT(Log::Errors()[0], ::testing::HasSubstr("\"Nowhere\""));
}

TEST_F(ScenesTest, AnAsynchronousLoadBuildsThenActivatesOnLaterFrames) {
    Scenes::Load("Offline");
    Take();
    auto load = Scenes::LoadAsync("Online");
    // Set before the first frame, so the load stops at 0.9 with its scene built but not loaded,
    // however many frames pass.
    load->SetAllowActivation(false);
    int completions = 0;
    load->_OnCompleted.Subscribe([&] { ++completions; });
    EXPECT_EQ(load->Progress(), 0);
    Frames(1);
    // The build comes after the frame's late updates, and the old scene goes on running meanwhile.
    EXPECT_THAT(Take(), ElementsAre("Offline.Start", "Offline.Update", "Offline.LateUpdate", "build Online"));
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    ASSERT_NE(load->GetScene(), nullptr);
    EXPECT_FALSE(load->GetScene()->IsLoaded());
    Frames(2);
    EXPECT_FALSE(load->IsDone()) << "held until activation is allowed";
    load->SetAllowActivation(true);
    Take();
    Frames(1);
    // The old scene gets a full last frame of updates before the exchange. The new one is created
    // and enabled at the end of that frame but has not started yet.
    EXPECT_THAT(Take(), ElementsAre("Offline.Update", "Offline.LateUpdate", "Offline.Disable", "Offline.Destroy",
                                    "Online.Create", "Online.Enable"));
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(&Scenes::Active(), load->GetScene());
}

TEST_F(ScenesTest, FirstSceneHooksRunOnceAroundTheFirstLoad) {
    Scenes::RunBeforeFirstScene([this] { journal.push_back("before"); });
    Scenes::RunAfterFirstScene([this] { journal.push_back("after"); });
    Scenes::Load("Offline");
    Scenes::Load("Online");
    // The second load brings neither entry again. The later hook waits until the first scene's
    // objects have been enabled.
    EXPECT_THAT(Take(),
                ElementsAre("before", "build Offline", "Offline.Create", "Offline.Enable", "after", "build Online",
                            "Offline.Disable", "Offline.Destroy", "Online.Create", "Online.Enable"));
}

TEST_F(ScenesTest, TemplatesAreBuiltWholeBeforeTheirComponentsAreCreated) {
    Templates::Register("Chest", [this](SceneObject& root) {
        root.AddComponent<Recorder>(journal, "chest");
        auto& lid = root.AddChild("Lid");
        lid.AddComponent<Recorder>(journal, "lid");
        // Says inactive although the shelf is active: the new root is held back until the function
        // returns, so the chest's Create can already count on its lid.
        journal.push_back(root.IsActiveInHierarchy() ? "built active" : "built inactive");
    });
    auto& shelf = SceneObject::Create("Shelf");
    SceneObject* chest = Templates::Instantiate("Chest", &shelf);
    ASSERT_NE(chest, nullptr);
    EXPECT_THAT(Take(), ElementsAre("built inactive", "chest.Create", "chest.Enable", "lid.Create", "lid.Enable"));
    EXPECT_EQ(chest->Parent(), &shelf);
    EXPECT_EQ(chest->Name(), "Chest");
    EXPECT_EQ(chest->TemplateName(), "Chest");

    chest->SetName("Gold chest");
    // The copy takes the current name rather than the template's, brings the children along, and
    // has no parent because none was given.
    SceneObject* copy = Templates::Clone(*chest);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Gold chest");
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_NE(copy->FindChild("Lid"), nullptr);

    Log::ClearErrors();
    EXPECT_EQ(Templates::Instantiate("Missing"), nullptr);
    // The shelf was put together by hand and comes from no template, so it cannot be cloned. This
    // and the unknown name log one error each.
    EXPECT_EQ(Templates::Clone(shelf), nullptr);
    EXPECT_EQ(Log::Errors().size(), 2u);
}

}  // namespace

namespace {

TEST_F(ScenesTest, ComponentsAreFoundAcrossTheLoadedAndKeptScenes) {
    Scenes::Load("Offline");
    Scenes::Load("Overlay", LoadMode::Additive);
    auto& kept = SceneObject::Create("Kept");
    kept.AddComponent<Recorder>(journal, "kept");
    Scenes::KeepAcrossScenes(kept);
    Scenes::Active().Find("OfflineRoot")->SetActive(false);

    // The recorder of the first loaded scene is on an inactive object and is skipped, so the first
    // match is in the overlay, at index 1. The count of two is the overlay's and the kept one, and
    // asking for inactive ones too adds the third.
    EXPECT_EQ(Scenes::FindComponent<Recorder>(), Scenes::Loaded(1).Find("OverlayRoot")->GetComponent<Recorder>());
    EXPECT_EQ(Scenes::FindComponents<Recorder>().size(), 2u);
    EXPECT_EQ(Scenes::FindComponents<Recorder>(true).size(), 3u);
    // The registry lasts for the process: other tests' scenes may stand before these, but never between them.
    const std::vector<std::string> names = Scenes::RegisteredNames();
    const auto offline = std::find(names.begin(), names.end(), "Offline");
    ASSERT_LE(offline + 3, names.end());
    EXPECT_EQ(std::vector<std::string>(offline, offline + 3),
              (std::vector<std::string>{"Offline", "Online", "Overlay"}))
        << "in registration order";
}

}  // namespace
