#pragma once
// The whole game with its in-game screen up: the real card sets over the image sets the game ships, the deck
// and the round controllers, and the in-game screen with its layers built, registered and shown as the flow
// shows them. Taps go through the driver's pointer, so they meet the real hit test at pointer-down.
#include "app/drive/driver.h"
#include "content/config/card_set_catalogue.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "gameplay/cards/controller_deck.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/round_audio.h"
#include "gameplay/screen/screen_game.h"
#include "platform/base/json.h"
#include "platform/files/folders.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/ui_system.h"
#include "support/temp_folder.h"
#include "support/window_shape.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

class GameTable : public testing::Test {
public:
    // The window the table tests use unless they name one: a tall phone, or a low landscape window.
    static WindowShape Shape(bool landscape) {
        return landscape ? WindowShape{"landscape", 1000, 740, true} : WindowShape{"upright", 540, 1140};
    }
    static AppOptions Options(const TempFolder& folder, bool landscape) { return Options(folder, Shape(landscape)); }
    static AppOptions Options(const TempFolder& folder, const WindowShape& shape) {
        // A player past the first lesson: the game starts at player setup.
        ControllerFtue::SetModuleFactories(
            ControllerFtue::DefaultModuleFactoriesExcept({FtueModuleBase::eModuleType::ONBOARDING}));
        AppOptions options;
        options.data = folder.Path();
        // A fixed day and hour, so that nothing in the run depends on when it runs.
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        options.width = shape.width;
        options.height = shape.height;
        options.landscape = shape.landscape;
        options.seed = 7;
        return options;
    }

protected:
    using State = ControllerRound::eState;

    explicit GameTable(bool landscape = false) : GameTable(Shape(landscape)) {}
    explicit GameTable(const WindowShape& shape) : driver(Options(folder, shape)) {
        EXPECT_TRUE(driver.Ready()) << driver.Error();
        LoadImageSets();
        table = CardSetCatalogue::Generate([this](eImageSet set) -> const ImageDefinitionData* {
            for (const ImageDefinitionData& images : imageSets)
                if (images._imageSet == set) return &images;
            return nullptr;
        });
        CardSets::Publish(&table);
        RoundAudio::_OnPlayed().Subscribe(listener, [this](std::string id) { sounds.push_back(std::move(id)); });
        // The game builds its screens a frame at a time while it starts.
        for (int frame = 0; frame < 600 && !ScreenGame::_pInstance(); ++frame) driver.Frame();
        screen = ScreenGame::_pInstance();
        EXPECT_TRUE(screen) << "the game built no in-game screen";
        // A first launch lands on the player's set-up, a later one at home: either way the game has started.
        bool started = false;
        for (int frame = 0; frame < 1200 && !started; ++frame, driver.Frame()) {
            std::string state = driver.Command("state");
            started = state.find("\"ScreenHome\"") != std::string::npos ||
                      state.find("\"ScreenPlayerSetup\"") != std::string::npos;
        }
        EXPECT_TRUE(started) << driver.Command("state");
        // The controllers live in the game's scene, made once it has loaded.
        decks = ControllerDeck::_pInstance();
        round = ControllerRound::_pInstance();
        ControllerPlayerProfile::_pPlayerName("Quibby");
        driver.Frame();
    }
    ~GameTable() override {
        ControllerRound::_pScreen(nullptr);
        CardSets::Publish(nullptr);
    }

    // Every set of the shipped image sets, its pictures as the game bakes them.
    void LoadImageSets() {
        std::ifstream in(Folders::BuiltIn() / "data" / "image_sets.json");
        std::stringstream text;
        text << in.rdbuf();
        JsonPtr document = Json::Parse(text.str());
        ASSERT_TRUE(document);
        for (const JsonPtr& set : document->Get("sets")->Elements()) {
            ImageDefinitionData images;
            images._imageSet = EnumParse<eImageSet>(set->Get("name")->String()).value_or(eImageSet::INVALID);
            for (const JsonPtr& symbol : set->Get("symbols")->Elements())
                images._imageDefinition.push_back(
                    {symbol->Get("id")->String(), symbol->Get("picture")->String(), "", {}});
            imageSets.push_back(std::move(images));
        }
    }

    static RoundLevel Level(eLevelType type, bool opponent, int toWin = 3) {
        RoundLevel level;
        level._levelType = type;
        level._cardSet = eCardSet::CLASSIC_8;
        level._isAI = opponent;
        if (const AIPlayer* raccoon = GameData::GetAIPlayer("RACCOON")) level._aiPlayer = *raccoon;
        level._aiPlayer._health = 1000;
        level._matchesToWin = toWin;
        level._roundTime = 60;
        level._starScores = {300, 800, 1200};
        return level;
    }

    // Configures the screen and the round as the level-info popup does, then enters the round as the game flow
    // does: the screen and its layers show and the round starts.
    void Start(eGameMode mode, const RoundLevel& level, eGameRules rules = eGameRules::CLASSIC) {
        screen->Configure(mode, rules, &level);
        round->Configure(mode, rules, 1, &level, 3, 1);
        ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::GAME_ROUND);
        std::string shown = driver.Command("until ScreenGame 10");
        EXPECT_TRUE(shown.starts_with(R"({"ok":true)")) << shown;
        driver.Frame();
    }

    bool RunUntil(State state, double seconds = 30) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (ControllerRound::_pState() == state) return true;
            driver.Frame();
        }
        return ControllerRound::_pState() == state;
    }

    // A canvas point that hits a symbol of a card.
    Vector2 SymbolAt(const Card& card, const std::string& id) {
        UiSystem::Current().Layout();
        return UiSystem::Current().PressPoint(*card.GetTransformForSymbol(id));
    }
    // Presses and releases on a canvas point through the driver, as a finger would.
    void Touch(Vector2 at) {
        Vector2 pixel = UiSystem::Current().Frame().ToPixels(at);
        driver.Command("down " + std::to_string(static_cast<int>(pixel.x)) + " " +
                       std::to_string(static_cast<int>(pixel.y)));
        driver.Command("up");
    }
    void TapShared() { Touch(SymbolAt(*screen->_pCardBottom(), ControllerRound::_pMatchingSymbolID())); }

    int Count(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    // QUIBBO_SHOTS names a folder to keep pictures of the table in, for looking at.
    void Shot(const std::string& name) {
        if (const char* shots = std::getenv("QUIBBO_SHOTS")) {
            std::string answer = driver.Command(std::string("shot ") + shots + "/" + name + ".png");
            EXPECT_TRUE(answer.starts_with(R"({"ok":true)")) << answer;
        }
    }

    TempFolder folder;
    Driver driver;
    std::vector<ImageDefinitionData> imageSets;
    CardSetData table;
    std::vector<std::string> sounds;
    Tracked listener;
    ControllerDeck* decks = nullptr;
    ControllerRound* round = nullptr;
    ScreenGame* screen = nullptr;
};
