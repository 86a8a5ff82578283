#include "services/review/in_app_review_dummy.h"
#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "storage/prefs/player_prefs_facade.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <vector>

using Result = InAppReviewFacade::EReviewResult;
using Dummy = InAppReviewSystem_Dummy;

class DummyReviewTest : public FramesTest {
protected:
    DummyReviewTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
        dummy.Initialize();
    }
    // Detaches the store in the destructor body because the members are destroyed after it, and
    // the static facade would otherwise keep a pointer to a dead store.
    ~DummyReviewTest() override { PlayerPrefsFacade::AttachStore(nullptr); }

    // The provider component outlives a finished flow and just loses its "Page" child, so a null
    // result here means that no page is open.
    SceneObject* Page() { return Scenes::FindComponent<Dummy::ImmediateGuiProvider>()->Object().FindChild("Page"); }
    // An ASSERT that fails in here returns from Press alone, and the test that called it goes on.
    void Press(const char* button) {
        SceneObject* page = Page();
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->FindChild(button)) << button;
        page->FindChild(button)->GetComponent<Button>()->_OnClick.Raise();
    }
    std::string Title() { return Page()->FindChild("Title")->GetComponent<Label>()->Text(); }

    SettingsStore store;
    Dummy dummy;
    std::vector<Result> results;
    LogLines log;
};

TEST_F(DummyReviewTest, OffersThenReviewsOnItsOwnPage) {
    dummy.CheckRequestReview([this](Result result) { results.push_back(result); });
    Frames(1);
    EXPECT_EQ(Title(), "REVIEW APP?");
    EXPECT_TRUE(Page()->FindChild("NO"));
    EXPECT_TRUE(Page()->FindChild("NEVER"));
    dummy.CheckRequestReview([this](Result result) { results.push_back(result); });
    // The first request is still waiting for an answer, so the single result belongs to the second
    // one, refused on the spot.
    EXPECT_EQ(results, (std::vector{Result::ERROR_REVIEW_SYSTEM}));
    EXPECT_EQ(log.errors.back(), "[InAppReviewSystem_Dummy] BeginReviewFlow: Already reviewing");

    Press("YES");
    Frames(1);
    EXPECT_EQ(Title(), "DUMMY REVIEW");
    Press("END");
    Frames(1);
    EXPECT_EQ(results.back(), Result::OK_REVIEW_COMPLETE);
    EXPECT_FALSE(Page());
    EXPECT_EQ(dummy.DebugInfoText(), "Offer Response: YES");
}

TEST_F(DummyReviewTest, NeverMeansNeverUntilTheAnswerIsReset) {
    dummy.CheckRequestReview([this](Result result) { results.push_back(result); });
    Frames(1);
    Press("NEVER");
    EXPECT_EQ(results, (std::vector{Result::OK_REVIEW_DENIED}));
    EXPECT_EQ(store.GetInt("IARSD_LOR"), 3);
    dummy.CheckRequestReview([this](Result result) { results.push_back(result); });
    // No frame has run since the request, so the remembered refusal is reported from inside the
    // call.
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(results.back(), Result::OK_REVIEW_DENIED);
    Frames(1);
    EXPECT_FALSE(Page());

    // A later run reads the stored answer.
    Dummy later;
    // This instance was not initialized, yet it denies the request at once from the value 3 in the
    // shared store.
    later.CheckRequestReview([this](Result result) { results.push_back(result); });
    EXPECT_EQ(results.back(), Result::OK_REVIEW_DENIED);
    later.ResetLastOfferResponse();
    later.CheckRequestReview([this](Result result) { results.push_back(result); });
    EXPECT_EQ(later._pState(), Dummy::EReviewFlowState::OFFER);
}
