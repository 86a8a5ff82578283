// The app's saves go through save data, so that lists and dictionaries write their texts before the store flushes.
#include "app/app.h"
#include "platform/store/settings_store.h"
#include "storage/savedata/save_data_list.h"
#include "storage/serialize/serializer_utils.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

TEST(AppSaving, EveryWholeStoreSaveOfTheAppWritesTheSaveDataTextsFirst) {
    TempFolder folder;
    AppOptions options;
    options.data = folder.Path();
    // The saving alone, without the game's own keys.
    options.game = false;
    std::string error;
    {
        auto app = App::Create(options, AppMode::Headless, error);
        ASSERT_TRUE(app) << error;
        SaveDataList<int> levels("levels", SerializerUtils::TryParseInt);
        levels.Add(3);
        app->RequestSave();
        app->RunFrame();
        EXPECT_EQ(app->Store().GetString("levels"), "3;");
        EXPECT_FALSE(app->Store().HasUnflushedChanges());

        levels.Add(4);
        app->Pause(true);
        EXPECT_EQ(app->Store().GetString("levels"), "3;4;");
        EXPECT_FALSE(app->Store().HasUnflushedChanges());
        app->Pause(false);

        levels.Add(5);
        app->Quit();
    }
    auto store = SettingsStore::Open(folder / "data" / "settings.db", error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetString("levels"), "3;4;5;");
    EXPECT_TRUE(store->GetString("SDGKLK").starts_with("levels:STRING;SDGKLK:STRING")) << store->GetString("SDGKLK");
}
