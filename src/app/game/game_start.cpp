#include "app/game/game_start.h"
#include "ui/frame/ui_data.h"

#include "app/app_services.h"
#include "app/drive/driver.h"
#include "app/game/ads_analytics_start.h"
#include "app/game/screen_list.h"
#include "content/collections/collection_enums.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/game_data_manager.h"
#include "content/medals/medals_progress_manager.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "core/startup/initialisation.h"
#include "features/notification_schedule/project_notifications.h"
#include "features/quests/controller_daily_quests.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/game_flow/project_deep_links.h"
#include "flow/splash/screen_splash.h"
#include "gameplay/cards/card.h"
#include "gameplay/cards/card_image.h"
#include "gameplay/memory_screen/screen_mini_game_memory_match.h"
#include "gameplay/minigame/memory_match_card.h"
#include "gameplay/minigame/mini_game_memory_match.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/session/controller_network.h"
#include "platform/base/json.h"
#include "platform/device/process_memory.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "services/remote_config/remote_config_facade.h"
#include "services/sound/sound_facade.h"
#include "services/time/internet_time.h"
#include "social/friends/us_friends_controller.h"
#include "social/sign_in/us_authentication_controller.h"
#include "social/social_link/facebook_facade.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/screen_facade.h"
#include "ui/screens/screen_loader.h"
#include "ui/theme/palette.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Popups open in flows of their own; this many may be open at once, the main flow included.
constexpr int kScreenFlows = 10;
// The screens registered in each frame after the second, while the splash plays. Most build their layouts only
// when first wanted, so that a registration costs little, and the list is registered in a few frames: the game
// flow's step waits for them, and must be free to start as soon as the splash's intro ends, even on a machine
// that runs ten frames a second.
constexpr int kScreensPerFrame = 32;

// The interface's root: the main canvas that every screen goes under, the screen facade and the back button.

// What an editor would set on the shared look: the medal tiers' backgrounds and each chat style's bubble, in the
// game's own tones.
void SetUpUIData(UIData& data) {
    const std::string tiers = "art/medals/tiers/";
    data._medalBgSpriteBronze = tiers + "bronze", data._medalBgSpriteBronzeMini = tiers + "bronze-mini";
    data._medalBgSpriteSilver = tiers + "silver", data._medalBgSpriteSilverMini = tiers + "silver-mini";
    data._medalBgSpriteGold = tiers + "gold", data._medalBgSpriteGoldMini = tiers + "gold-mini";
    data._medalBgSpriteDiamond = tiers + "diamond", data._medalBgSpriteDiamondMini = tiers + "diamond-mini";
    // The phrase's words take the stroke's colour on the bubble's fill, so each stroke is a deep shade of its fill,
    // dark enough to read on it.
    data._chatStyleColors = {
        {eChatStyleColor::WHITE, theme::kInk, theme::kWhite},
        {eChatStyleColor::YELLOW, Color::Bytes(0x6E, 0x43, 0x00), Color::Bytes(0xFF, 0xD4, 0x52)},
        {eChatStyleColor::BLUE, Color::Bytes(0x0D, 0x3E, 0x6E), Color::Bytes(0x6C, 0xC6, 0xF7)},
        {eChatStyleColor::PINK, Color::Bytes(0x7A, 0x16, 0x40), Color::Bytes(0xFF, 0xA8, 0xC8)},
        {eChatStyleColor::ORANGE, Color::Bytes(0x6B, 0x2A, 0x00), Color::Bytes(0xFF, 0xA2, 0x4A)},
        {eChatStyleColor::GREEN, Color::Bytes(0x1C, 0x56, 0x14), Color::Bytes(0x7A, 0xD6, 0x6E)},
        {eChatStyleColor::PURPLE, Color::Bytes(0x3F, 0x1F, 0x78), Color::Bytes(0xC3, 0xA3, 0xF5)},
    };
    // One per chaos ability, in the abilities' order: its picture, the colour of its name on the online banner,
    // and the material of that name's drop shadow, a deep shade of the colour.
    data._sprChaosIcons = {"art/chaos/darkclouds", "art/chaos/blizzard", "art/chaos/whoosh", "art/chaos/lightning",
                           "art/chaos/whirlpool"};
    const std::pair<Color, Color> chaosTones[] = {
        {Color::Bytes(0xB3, 0x9D, 0xF2), Color::Bytes(0x2E, 0x1F, 0x55)},
        {Color::Bytes(0x7F, 0xD8, 0xFF), Color::Bytes(0x0D, 0x3E, 0x6E)},
        {Color::Bytes(0x9C, 0xEB, 0x6A), Color::Bytes(0x1C, 0x56, 0x14)},
        {Color::Bytes(0xFF, 0xD2, 0x3F), Color::Bytes(0x6E, 0x43, 0x00)},
        {Color::Bytes(0x4F, 0xD1, 0xF7), Color::Bytes(0x0B, 0x4A, 0x5E)},
    };
    static const int tint = Shader::PropertyToID("_Color"), outline = Shader::PropertyToID("_OutlineColor");
    for (const auto& [face, shade] : chaosTones) {
        data._colorChaosText.push_back(face);
        Material shadow(*Shader::Find(Shader::kText));
        shadow.SetColor(tint, shade);
        shadow.SetColor(outline, shade);
        data._materialChaosText.push_back(shadow);
    }
}
void BuildInterface() {
    SceneObject& ui = SceneObject::Create("UI");
    ui.SetActive(false);
    ui.AddComponent<RectTransform>();
    auto& canvas = ui.AddComponent<Canvas>();
    auto& facade = ui.AddComponent<ScreenFacade>();
    facade._screenFlowCountMax = kScreenFlows;
    facade._canvasUiMainCanvas = &canvas;
    ui.AddComponent<BackButtonHandler>();
    ui.SetActive(true);
    SetUpUIData(SceneObject::Create("UIData").AddComponent<UIData>());
}

// The game's steps, as children of the start-up graph's facade. The game flow's step waits for the screens, the
// splash and the sound service, and hands over to the loading screen.
void BuildStartup() {
    InitialisationFacade* facade = InitialisationFacade::_pInstance();
    if (!facade) return;
    SceneObject& startup = facade->Object();
    SoundFacade* sound = Scenes::FindComponent<SoundFacade>(true);

    // The game's content is published first: the profile, the permissions and
    // everything after them read it as they are made.
    SceneObject& content = startup.AddChild("GameData");
    content.SetActive(false);
    auto& gameData = content.AddComponent<GameDataManager>();

    // The player's profile and the features' permissions, kept for the run. The profile's own step ends only once
    // the player is set up, so nothing waits for it.
    SceneObject& permissions = startup.AddChild("Permissions");
    permissions.SetActive(false);
    permissions.AddComponent<ControllerPermissions>();
    SceneObject& profileObject = startup.AddChild("Profile");
    profileObject.SetActive(false);
    auto& profile = profileObject.AddComponent<ControllerPlayerProfile>();
    profileObject.AddComponent<InitialisationProxy>()._targetScript = Ref<Component>(&profile);
    // The medals' index of who counts which deed is built from the published content.
    SceneObject& medals = startup.AddChild("MedalsProgressManager");
    medals.SetActive(false);
    medals.AddComponent<MedalsProgressManager>();

    // The daily quests draw from the published content.
    SceneObject& quests = startup.AddChild("DailyQuests");
    quests.SetActive(false);
    auto& dailyQuests = quests.AddComponent<ControllerDailyQuests>();
    auto& questsStep = quests.AddComponent<InitialisationProxy>();
    questsStep._targetScript = Ref<Component>(&dailyQuests);
    questsStep.AddInitialisationDependency(&gameData);

    // The splash shows on the first frame: its few screens are built and registered in that frame, and it is shown
    // at once. The others follow in the next few frames while it plays; everything that needs a screen waits for
    // them.
    SceneObject& firstScreens = startup.AddChild("FirstScreens");
    firstScreens.SetActive(false);
    auto& firstLoader = firstScreens.AddComponent<ScreenLoader>();
    firstLoader.screensToLoad = ScreenList::Screens(ScreenList::Stage::FirstPicture);
    firstLoader.screensToLoadPerFrame = static_cast<int>(firstLoader.screensToLoad.size()) + 1;
    SceneObject& updateScreens = startup.AddChild("UpdateScreens");
    updateScreens.SetActive(false);
    auto& updateLoader = updateScreens.AddComponent<ScreenLoader>();
    updateLoader.screensToLoad = ScreenList::Screens(ScreenList::Stage::BeforeConfiguration);
    updateLoader.screensToLoadPerFrame = static_cast<int>(updateLoader.screensToLoad.size()) + 1;
    updateLoader.AddInitialisationDependency(&firstLoader);
    SceneObject& screens = startup.AddChild("Screens");
    screens.SetActive(false);
    auto& loader = screens.AddComponent<ScreenLoader>();
    loader.screensToLoad = ScreenList::Screens(ScreenList::Stage::Rest);
    loader.screensToLoadPerFrame = kScreensPerFrame;
    loader.AddInitialisationDependency(&updateLoader);

    // The remote configuration waits for its forced-update popup, so that the popup can show, but not for the
    // other screens: its requests are answered while they are built.
    SceneObject& config = startup.AddChild("RemoteConfig");
    config.SetActive(false);
    auto& remoteConfig = config.AddComponent<RemoteConfigFacade>();
    AppServices::ConfigureRemoteConfig(remoteConfig);
    auto& configStep = config.AddComponent<InitialisationProxy>();
    configStep._targetScript = Ref<Component>(&remoteConfig);
    configStep.AddInitialisationDependency(&updateLoader);
    // And for the trusted time, by which the backend has answered when it can: offline, only copies are read.
    if (InternetTime* time = Scenes::FindComponent<InternetTime>(true))
        if (auto* timeStep = time->Object().GetComponent<InitialisationProxy>())
            configStep.AddInitialisationDependency(timeStep);
    // The game's content takes the served configuration's sections once it is ready.
    gameData.AddInitialisationDependency(&configStep);

    SceneObject& splash = startup.AddChild("Splash");
    splash.SetActive(false);
    auto& splashWait = splash.AddComponent<WaitForSplashScreenAnimComplete>();

    // The tutorial reads its record and builds its lessons, which look up the story's chapters.
    SceneObject& ftueObject = startup.AddChild("Ftue");
    ftueObject.SetActive(false);
    auto& ftue = ftueObject.AddComponent<ControllerFtue>();
    auto& ftueProxy = ftueObject.AddComponent<InitialisationProxy>();
    ftueProxy._targetScript = Ref<Component>(&ftue);
    ftueProxy.AddInitialisationDependency(&gameData);

    SceneObject& flow = startup.AddChild("GameFlow");
    flow.SetActive(false);
    auto& controller = flow.AddComponent<ControllerGameFlow>();
    auto& proxy = flow.AddComponent<InitialisationProxy>();
    proxy._targetScript = Ref<Component>(&controller);
    proxy.AddInitialisationDependency(&loader);
    proxy.AddInitialisationDependency(&splashWait);
    if (sound) proxy.AddInitialisationDependency(sound);
    proxy.AddInitialisationDependency(&configStep);
    proxy.AddInitialisationDependency(&gameData);
    // The round runs no frame until its own step has started.
    SceneObject& roundStep = startup.AddChild("Round");
    roundStep.SetActive(false);
    auto& roundProxy = roundStep.AddComponent<InitialisationProxy>();
    if (ControllerRound* round = ControllerRound::_pInstance()) roundProxy._targetScript = Ref<Component>(round);
    proxy.AddInitialisationDependency(&roundProxy);
    proxy.AddInitialisationDependency(&ftueProxy);

    // The sign-in never holds start-up: it finishes after one attempt and repairs itself later.
    SceneObject& signIn = startup.AddChild("UsAuthentication");
    signIn.SetActive(false);
    auto& auth = signIn.AddComponent<UsAuthenticationController>();
    if (InternetTime* time = Scenes::FindComponent<InternetTime>(true))
        if (auto* timeStep = time->Object().GetComponent<InitialisationProxy>())
            auth.AddInitialisationDependency(timeStep);

    // The social network: initialised at start-up, logged out until the player links an account.
    SceneObject& social = startup.AddChild("FacebookFacade");
    social.SetActive(false);
    auto& facebook = social.AddComponent<FacebookFacade>();
    facebook._initType = FacebookFacade::EInitializeType::INIT_FACADE;
    facebook._extendedPermissions = {"public_profile", "user_friends"};
    auto& socialStep = social.AddComponent<InitialisationProxy>();
    socialStep._targetScript = Ref<Component>(&facebook);
    auth.AddInitialisationDependency(&socialStep);

    // The friends service starts once the player is signed in, and never holds start-up either.
    SceneObject& friendsObject = startup.AddChild("UsFriends");
    friendsObject.SetActive(false);
    friendsObject.AddComponent<UsFriendsController>().AddInitialisationDependency(&auth);

    content.SetActive(true);
    permissions.SetActive(true);
    profileObject.SetActive(true);
    medals.SetActive(true);
    quests.SetActive(true);
    ftueObject.SetActive(true);
    // The later screens' steps go ahead of the first's in the graph's order, so that each starts on the frame after
    // the one it waits for: the first frame builds the splash's screens alone.
    updateScreens.SetActive(true);
    screens.SetActive(true);
    firstScreens.SetActive(true);
    config.SetActive(true);
    splash.SetActive(true);
    roundStep.SetActive(true);
    flow.SetActive(true);
    social.SetActive(true);
    signIn.SetActive(true);
    friendsObject.SetActive(true);
    AdsAnalyticsStart::BuildSteps(startup);
}

// Where a tap would press an object, in pixels from the window's top left.
Vector2 PixelsOf(const RectTransform& rect) {
    Corners corners = rect.WorldCorners();
    return UiSystem::Current().Frame().ToPixels((corners[0] + corners[2]) * 0.5f);
}

// Where a tap presses a symbol, in pixels: a point of the shape its tap area takes, the nearest one to the middle
// that no other symbol's area covers. The middle of a thin or hollow symbol (a note, a ring) can lie outside its
// shape, and large symbols' areas can overlap.
Vector2 ShapePixelsOf(const CardImage& image) {
    const Picture* area = image._buttonImage.Get();
    auto* own = image.GetComponent<RectTransform>();
    if (!area || !own) return own ? PixelsOf(*own) : Vector2{};
    const RectTransform& rect = area->Rect();
    const Corners corners = rect.WorldCorners();
    const ::Rect local = rect.LocalRect();
    auto world = [&](Vector2 at) {
        return corners[0] + (corners[3] - corners[0]) * at.x + (corners[1] - corners[0]) * at.y;
    };
    auto hits = [&](Vector2 at) {
        return area->HitsLocalPoint({local.x + local.width * at.x, local.y + local.height * at.y});
    };
    // The points of the shape, nearest the middle first.
    constexpr int kSteps = 24;
    std::vector<std::pair<float, Vector2>> shape;
    if (hits({0.5f, 0.5f})) shape.push_back({0, {0.5f, 0.5f}});
    for (int i = 1; i < kSteps; ++i)
        for (int j = 1; j < kSteps; ++j) {
            const Vector2 at(static_cast<float>(i) / kSteps, static_cast<float>(j) / kSteps);
            const Vector2 offset = at - Vector2(0.5f, 0.5f);
            if (hits(at)) shape.push_back({offset.x * offset.x + offset.y * offset.y, at});
        }
    if (shape.empty()) return PixelsOf(*own);
    std::stable_sort(shape.begin(), shape.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The first that a press on its whole pixel gives the symbol itself (a thin stroke can be narrower than the
    // rounding to a pixel); a card that something covers whole keeps the nearest.
    const UiSystem& ui = UiSystem::Current();
    for (size_t k = 0; k < shape.size() && k < 24; ++k) {
        const Vector2 pixel = ui.Frame().ToPixels(world(shape[k].second));
        const Vector2 whole(std::round(pixel.x), std::round(pixel.y));
        const Graphic* top = ui.TopGraphic(ui.Frame().ToCanvas(whole));
        if (top && (&top->Object() == &image.Object() || top->Object().IsChildOf(image.Object()))) return whole;
    }
    return ui.Frame().ToPixels(world(shape.front().second));
}

void WriteSymbol(JsonStreamWriter& json, const std::string& id, Vector2 pixels, bool shared) {
    json.WriteObjectStart();
    json.WritePropertyName("id");
    json.Write(id);
    json.WritePropertyName("x");
    json.Write(static_cast<int>(std::lround(pixels.x)));
    json.WritePropertyName("y");
    json.Write(static_cast<int>(std::lround(pixels.y)));
    json.WritePropertyName("shared");
    json.Write(shared);
    json.WriteObjectEnd();
}

// A card's shown symbols, and whether each is the pair's shared one.
void WriteCardSymbols(JsonStreamWriter& json, const Card* card) {
    if (!card || !UiSystem::Exists()) return;
    const NetworkGame* match = NetworkGame::_pInstance();
    const std::string shared = match ? match->_pMatchingSymbolID() : ControllerRound::_pMatchingSymbolID();
    for (const Ref<CardImage>& image : card->_pCardImages()) {
        if (!image || !image->Object().IsActiveInHierarchy()) continue;
        WriteSymbol(json, image->_pID(), ShapePixelsOf(*image), image->_pID() == shared);
    }
}

// The symbols of the player's card, or the memory grid's cards; and the second local player's card.
void WriteSymbols(JsonStreamWriter& json) {
    ScreenGame* screen = ScreenGame::_pInstance();
    const bool table = screen && screen->_pIsShowing();
    json.WritePropertyName("symbols");
    json.WriteArrayStart();
    if (table) WriteCardSymbols(json, screen->_pCardBottom());
    // A memory card gives its symbol, face down or up, where a tap turns it; none of them is a shared one.
    ScreenMiniGameMemoryMatch* memory = ScreenMiniGameMemoryMatch::_pInstance();
    if (memory && memory->_pIsShowing() && UiSystem::Exists())
        for (const Ref<MemoryMatchCard>& card : memory->_pCards())
            if (card && card->Object().IsActiveInHierarchy() && !MiniGameMemoryMatch::IsFound(*card))
                if (auto* rect = card->GetComponent<RectTransform>())
                    WriteSymbol(json, card->_pId(), PixelsOf(*rect), false);
    json.WriteArrayEnd();
    json.WritePropertyName("symbols2");
    json.WriteArrayStart();
    if (table && ControllerRound::_pGameMode() == eGameMode::LOCAL_MULTIPLAYER)
        WriteCardSymbols(json, screen->_pCardTop());
    json.WriteArrayEnd();
}

// Story levels won over every chapter, and the map marker of the next level to play: that of the first chapter not
// yet completed.
void WriteStory(JsonStreamWriter& json) {
    int won = 0;
    std::string next;
    if (const auto* chapters = GameData::_pChapters())
        for (const Chapter& chapter : *chapters) {
            won += chapter._pHighestCompletedMapLevelIndex() + 1;
            if (next.empty() && chapter._pHighestCompletedMapLevelIndex() + 1 < chapter._pNumLevels())
                next = "MAP" + std::to_string(chapter._pMapLevelIndex() + 1) + chapter._pID();
        }
    json.WritePropertyName("levelsWon");
    json.Write(won);
    json.WritePropertyName("nextLevel");
    json.Write(next);
}

void WireHooks() {
    WaitForSplashScreenAnimComplete::SetSplashCheck([] { return ScreenSplash::_pAnimComplete(); });
    // Once a process: the driver keeps its writers for every game it opens.
    static bool once = [] {
        Driver::AddStateWriter([](JsonStreamWriter& json) {
            json.WritePropertyName("flow");
            json.Write(EnumName(ControllerGameFlow::_pGameFlowState()));
            json.WritePropertyName("round");
            json.Write(EnumName(ControllerRound::_pState()));
            // An online match's state and hand, on this device.
            const NetworkGame* match = NetworkGame::_pInstance();
            json.WritePropertyName("match");
            json.Write(match ? std::string(EnumName(match->_pState())) : std::string());
            json.WritePropertyName("hand");
            json.Write(match ? match->_pHand() : 0);
            json.WritePropertyName("coins");
            json.Write(ControllerPlayerProfile::_pCoins());
            WriteStory(json);
            WriteSymbols(json);
        });
        return true;
    }();
    (void)once;
}

}  // namespace

namespace GameStart {

void CreateStartup() {
    SceneObject& startup = SceneObject::Create("Initialisation");
    startup.SetActive(false);
    auto& facade = startup.AddComponent<InitialisationFacade>();
    // The start-up reads and parses far more than it keeps: once every step has finished, what the allocator still
    // holds of that, free, goes back to the system.
    facade._pOnFinished().Subscribe(facade, [] { ProcessMemory::ReturnFreeMemory(); });
    startup.SetActive(true);
}

void Start() {
    ControllerPlayerProfile::StaticInit();
    AdsAnalyticsStart::StaticInit();
    // Before the notifications' own start-up step, so that the game's schedule is posted first at a close.
    ProjectNotifications::Init();
    ScreenList::RegisterTemplates();
    WireHooks();
    ProjectDeepLinks::Init();
    // "Main" builds what lives for the whole run; the offline scene holds nothing of its own yet.
    Scenes::Register("Main", [](Scene&) {
        BuildInterface();
        BuildStartup();
    });
    Scenes::Register("Offline", [](Scene&) {});
    // The online scene holds the session runner and its controller.
    Scenes::Register("Online", [](Scene&) { ControllerNetwork::BuildNetworkObject(); });
    Scenes::Load("Main");
}

}  // namespace GameStart
