#include "flow/map/map_content.h"

#include "content/config/chapter.h"
#include "content/config/event_season.h"
#include "content/config/game_data.h"
#include "content/profile/event_season_save_data.h"
#include "flow/map/map_clouds.h"
#include "flow/map/map_decor_animation.h"
#include "flow/map/map_marker_rewards.h"
#include "flow/map/map_markers.h"
#include "flow/map/map_screen_collectable.h"
#include "platform/animation/clip.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/files/files.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/parts.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

namespace {

constexpr int kLevelsPerPass = 10;
// How far the landscape runs on above its last pass, and how much of that fades into the sky.
constexpr float kTopHeight = 1000;
constexpr float kTopFade = 600;

// Where the markers of a pass stand on its stretch of landscape, from the layout file.
struct PassLayout {
    Vector2 segment{1440, 3040};
    std::vector<Vector2> stops;
};

float Number(const JsonPtr& node) {
    if (!node) return 0;
    if (node->IsInt()) return static_cast<float>(node->Int());
    if (node->IsDouble()) return static_cast<float>(node->Double());
    return 0;
}

const PassLayout& Layout() {
    static const PassLayout layout = [] {
        PassLayout read;
        JsonPtr json = Json::Parse(Files::Read(FileRoot::BuiltIn, "data/map_layout.json").value_or(""));
        if (!json) {
            Log::Error("[ScreenMap] data/map_layout.json cannot be read");
            return read;
        }
        if (JsonPtr segment = json->Get("segment"); segment && segment->Count() == 2)
            read.segment = {Number(segment->At(0)), Number(segment->At(1))};
        if (JsonPtr stops = json->Get("stops"))
            for (const JsonPtr& stop : stops->Elements())
                if (stop->Count() == 2) read.stops.push_back({Number(stop->At(0)), Number(stop->At(1))});
        return read;
    }();
    return layout;
}

// A level marker: an ink-ringed disc with the level's number, a lock while locked, a ring while current and its
// stars above once complete.
MapLevelMarker& BuildMarker(const theme::Node& pass, int indexInPass, Vector2 at) {
    auto node = pass.Child("Marker" + std::to_string(indexInPass)).At(at.x, at.y).Size(230, 230);
    auto& marker = node.Object().AddComponent<MapLevelMarker>();
    marker._levelIndexInPass = indexInPass;

    auto ring = node.Child("ActiveRing").Fill(-34, -34, -34, -34);
    ring.Object().AddComponent<Picture>("art/ui/circle").SetColor(theme::kWhite.WithAlpha(0.7f));
    marker._activeRing = &ring.Object();
    auto boss = node.Child("Boss").Fill(-60, -60, -60, -60);
    auto& bossGlow = boss.Object().AddComponent<Picture>("art/ui/circle");
    bossGlow.SetColor(theme::kSun.face);
    marker._imgBoss = &bossGlow;
    auto lip = node.Child("Lip").Fill(-theme::kOutline, -theme::kOutline - 22, -theme::kOutline, -theme::kOutline);
    lip.Object().AddComponent<Picture>("art/ui/circle").SetColor(theme::kInk);
    auto face = node.Child("Face").Fill();
    marker._imgMarker = &face.Object().AddComponent<Picture>("art/ui/circle");
    auto& hit = node.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    marker._button = &node.Object().AddComponent<ProjectButton>();
    marker._button->SetTargetGraphic(&hit);
    marker._button->_OnClick.Subscribe(marker, [&marker] { marker.OnBtnPress(); });

    marker._txtLevelNumber = &node.Label("Number", "", theme::Title(100), {220, 160});
    auto lock = node.Child("Lock").Size(110, 110);
    auto& lockPicture = lock.Object().AddComponent<Picture>("mingcute/lock-fill");
    lockPicture.SetColor(theme::kInk.WithAlpha(0.55f));
    lockPicture.SetPreserveAspect(true);
    marker._imgLocked = &lock.Object();
    auto shine = node.Child("Shine").Pin({0.5f, 0.5f}, {70, 70}).Size(70, 70);
    shine.Object().AddComponent<Picture>("mingcute/star-fill").SetColor(theme::kWhite);
    marker._shine = &shine.Object();

    auto stars = node.Row("Stars", {.spacing = -10, .align = Alignment::LowerCenter});
    stars.Pin({0.5f, 1}, {0, 90}).Size(300, 110);
    marker._stars = &stars.Object();
    for (int i = 0; i < 3; ++i) {
        auto& star = stars.Picture("Star" + std::to_string(i), "art/stars/dark", i == 1 ? 110 : 90);
        star.SetRaycastTarget(false);
        marker._imgStars.push_back(&star);
    }
    for (Picture* picture : node.Object().GetComponentsInChildren<Picture>(true))
        if (picture != &hit) picture->SetRaycastTarget(false);
    // The chest comes after the others, so that it takes its own taps.
    marker._rewards = &MapMarkerRewards::Build(node);

    // A level that opens pops up, and one just won bounces as it turns.
    auto& clips = face.Object().AddComponent<ClipPlayer>();
    Clip unlock{.name = marker._animClip_Unlock, .length = 0.5f};
    unlock.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0.6f}, {0.25f, 1.2f}, {0.5f, 1}})});
    clips.AddClip(unlock);
    Clip complete{.name = marker._animClip_Complete, .length = 0.4f};
    complete.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.15f, 1.15f}, {0.4f, 1}})});
    clips.AddClip(complete);
    marker._animation = &clips;
    return marker;
}

// Two clouds over each pass, beneath the markers, each wandering about its place.
void BuildClouds(const theme::Node& pass) {
    static constexpr Vector2 kPlaces[] = {{-430, 980}, {400, -560}};
    for (size_t i = 0; i < std::size(kPlaces); ++i) {
        auto holder = pass.Child("Cloud" + std::to_string(i)).At(kPlaces[i].x, kPlaces[i].y).Size(10, 10);
        auto cloud = holder.Child("Cloud").Size(380, 260);
        auto& picture = cloud.Object().AddComponent<Picture>("noto/cloud");
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        picture.SetColor(theme::kWhite.WithAlpha(0.85f));
        cloud.Object().AddComponent<MapClouds>();
    }
}

// Two props on each pass that stir now and then: a butterfly that flaps its wings and a frog that hops.
void BuildDecor(const theme::Node& pass) {
    struct Prop {
        const char* name;
        const char* picture;
        Vector2 at;
        float size;
    };
    static constexpr Prop kProps[] = {{"Butterfly", "noto/butterfly", {-600, 1350}, 130},
                                      {"Frog", "noto/frog", {600, -1250}, 150}};
    for (const Prop& prop : kProps) {
        auto node = pass.Child(prop.name).At(prop.at.x, prop.at.y).Size(prop.size, prop.size);
        auto& picture = node.Object().AddComponent<Picture>(prop.picture);
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        auto& clips = node.Object().AddComponent<ClipPlayer>();
        Clip clip{.name = prop.name, .length = 0.8f};
        if (prop.name == std::string_view("Butterfly")) {
            // Three beats of the wings.
            clip.tracks.push_back(
                {"", ClipProperty::ScaleX,
                 Curve({{0, 1}, {0.13f, 0.25f}, {0.27f, 1}, {0.4f, 0.25f}, {0.53f, 1}, {0.67f, 0.25f}, {0.8f, 1}})});
        } else {
            // Crouch, stretch up with a tilt, land.
            clip.tracks.push_back(
                {"", ClipProperty::ScaleY, Curve({{0, 1}, {0.15f, 0.8f}, {0.35f, 1.25f}, {0.6f, 0.9f}, {0.8f, 1}})});
            clip.tracks.push_back({"", ClipProperty::RotationZ, Curve({{0, 0}, {0.35f, 12}, {0.6f, -4}, {0.8f, 0}})});
        }
        clips.AddClip(clip);
        auto& decor = node.Object().AddComponent<MapDecorAnimation>();
        decor._anim = &clips;
        decor._clip = prop.name;
        decor._minTime = 3;
        decor._maxTime = 9;
    }
}

// The spots for season collectables: one beside the path between each two markers, off to the outside of the bend.
void BuildCollectableSpots(const theme::Node& pass, const PassLayout& layout) {
    constexpr float kAside = 300, kEdge = 560;
    for (size_t i = 0; i + 1 < layout.stops.size(); ++i) {
        const Vector2 from = layout.stops[i], to = layout.stops[i + 1];
        const Vector2 along = to - from;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        if (length <= 0) continue;
        Vector2 aside = Vector2(-along.y, along.x) / length * kAside;
        // Towards the wider side of the landscape, so that the spot stays on it.
        const Vector2 middle = (from + to) * 0.5f;
        if ((middle + aside).x * (middle + aside).x > (middle - aside).x * (middle - aside).x) aside = -aside;
        const Vector2 at(std::clamp(middle.x + aside.x, -kEdge, kEdge), middle.y + aside.y);
        auto spot = pass.Child("CollectableSpot" + std::to_string(i)).At(at.x, at.y).Size(10, 10);
        auto& location = spot.Object().AddComponent<MapScreenCollectableLocation>();
        location._placeholderCollectable = &spot.Child("Placeholder").Size(220, 220).Object();
    }
}

// Above the last pass the landscape runs on with no levels and fades into the chapter's sky, so that the last levels
// scroll down clear of the side buttons, and the land does not end in a straight edge.
void BuildTop(const theme::Node& node, const Chapter& chapter, const PassLayout& layout, float foot) {
    auto top = node.Child("Top");
    top.Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    top.Rect().SetPivot({0.5f, 0});
    // The clip starts a fade's height below the last pass's top, where this picture is not drawn, so that only its
    // top edge fades.
    top.Rect().SetSizeDelta({layout.segment.x, kTopHeight + kTopFade});
    top.Rect().SetAnchoredPosition({0, foot - kTopFade});
    top.Object().AddComponent<RectClip>().SetSoftness({0, kTopFade});
    // The pass's picture again, as the next pass would stand, which joins the last one with no seam.
    auto land = top.Child("Landscape");
    land.Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    land.Rect().SetPivot({0.5f, 0});
    land.Rect().SetSizeDelta(layout.segment);
    land.Rect().SetAnchoredPosition({0, kTopFade});
    land.Object().AddComponent<Picture>(chapter._pMapContentAssetRef()).SetRaycastTarget(false);
}

void BuildMap(SceneObject& root, const Chapter& chapter) {
    const PassLayout& layout = Layout();
    const int passes = std::max(1, (static_cast<int>(chapter._pLevels().size()) + kLevelsPerPass - 1) / kLevelsPerPass);
    root.AddComponent<RectTransform>();
    theme::Node node(root);
    // The passes stand one above the other, the first at the bottom, and the land runs on a little above them.
    node.Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    node.Rect().SetPivot({0.5f, 0});
    node.Rect().SetSizeDelta({layout.segment.x, layout.segment.y * static_cast<float>(passes) + kTopHeight});
    auto& content = root.AddComponent<ScreenMap_Content>();
    content._chapterId = chapter._pID();
    for (int p = 0; p < passes; ++p) {
        auto pass = node.Child("Pass" + std::to_string(p));
        pass.Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
        pass.Rect().SetPivot({0.5f, 0});
        pass.Rect().SetSizeDelta(layout.segment);
        pass.Rect().SetAnchoredPosition({0, layout.segment.y * static_cast<float>(p)});
        auto& landscape = pass.Object().AddComponent<Picture>(chapter._pMapContentAssetRef());
        landscape.SetRaycastTarget(false);
        BuildClouds(pass);
        BuildDecor(pass);
        auto& mapPass = pass.Object().AddComponent<MapPass>();
        mapPass._passIndex = p;
        const int inPass = std::min(kLevelsPerPass, static_cast<int>(chapter._pLevels().size()) - p * kLevelsPerPass);
        for (int i = 0; i < inPass && i < static_cast<int>(layout.stops.size()); ++i)
            mapPass._markers.push_back(&BuildMarker(pass, i, layout.stops[static_cast<size_t>(i)]));
        BuildCollectableSpots(pass, layout);
        content._passes.push_back(&mapPass);
    }
    BuildTop(node, chapter, layout, layout.segment.y * static_cast<float>(passes));
}

}  // namespace

void ScreenMap_Content::EnsureTemplate(const Chapter& chapter) {
    if (Templates::Exists(chapter._pMapContentAssetRef())) return;
    const std::string& id = chapter._pID();
    Templates::Register(chapter._pMapContentAssetRef(), [id](SceneObject& root) {
        if (const Chapter* found = GameData::GetChapter(id)) BuildMap(root, *found);
    });
}

void ScreenMap_Content::OnCreate() {
    _chapter = GameData::GetChapter(_chapterId);
    if (!_chapter) return;
    for (MapPass* pass : _passes) pass->Initialise(*_chapter);
}

MapLevelMarker* ScreenMap_Content::GetMapMarker(int levelIdx) const {
    MapPass* pass = GetPass(levelIdx / kLevelsPerPass);
    return pass ? pass->GetMapMarker(levelIdx % kLevelsPerPass) : nullptr;
}

MapPass* ScreenMap_Content::GetPass(int passIdx) const {
    if (passIdx < 0 || passIdx >= static_cast<int>(_passes.size())) {
        Log::Error("passIdx {} is out of range [0, {}]", passIdx, static_cast<int>(_passes.size()) - 1);
        return nullptr;
    }
    return _passes[static_cast<size_t>(passIdx)];
}

void ScreenMap_Content::AddEventSeasonCollectables(const EventSeason& eventSeason) {
    if (eventSeason._pCollectablesSprites().empty()) {
        Log::Error("Can't add collectables to map - event season {} has no collectable sprites set up",
                   EnumName(eventSeason._pSeason()));
        return;
    }
    EventSeasonSaveData& record = eventSeason.GetPlayerSaveData();
    const int count = record._pNumPotentialCollectables();
    auto* own = GetComponent<RectTransform>();
    if (count <= 0 || !own) return;
    auto centreOf = [](const SceneObject& object) {
        const auto* rect = object.GetComponent<RectTransform>();
        return rect ? rect->WorldBounds().Center() : Vector2(object.Position());
    };
    // The spots nearest the level being played come first.
    Vector2 current = centreOf(Object());
    if (_chapter)
        if (MapLevelMarker* marker =
                GetMapMarker(std::clamp(_chapter->_pMapLevelIndex(), 0, _chapter->_pNumLevels() - 1)))
            current = centreOf(marker->Object());
    std::vector<MapScreenCollectableLocation*> spots = Object().GetComponentsInChildren<MapScreenCollectableLocation>();
    auto distance = [&](const MapScreenCollectableLocation* spot) {
        const Vector2 offset = centreOf(spot->Object()) - current;
        return offset.x * offset.x + offset.y * offset.y;
    };
    std::stable_sort(spots.begin(), spots.end(),
                     [&](const auto* a, const auto* b) { return distance(a) < distance(b); });
    const std::vector<std::string>& sprites = eventSeason._pCollectablesSprites();
    for (int i = 0; i < count; ++i) {
        // The first spot with no collectable within 200 units of it.
        MapScreenCollectableLocation* free = nullptr;
        for (MapScreenCollectableLocation* spot : spots) {
            const auto* rect = spot->GetComponent<RectTransform>();
            const bool clear = rect && std::all_of(_collectables.begin(), _collectables.end(), [&](auto* taken) {
                                   const Vector2 offset = rect->WorldToLocal(centreOf(taken->Object()));
                                   return offset.x * offset.x + offset.y * offset.y >= 200.0f * 200.0f;
                               });
            if (clear) {
                free = spot;
                break;
            }
        }
        if (!free) {
            Log::Error("ScreenMap_Content - Couldn't get a collectable spawn position");
            continue;
        }
        MapScreenCollectable* collectable = MapScreenCollectable::Make(Object());
        if (!collectable) continue;
        collectable->Configure(&record, own->WorldToLocal(centreOf(free->Object())),
                               sprites[static_cast<size_t>(Random::Range(0, static_cast<int>(sprites.size())))]);
        // Placed at once, not at the next layout, so that the next one keeps its distance from it.
        if (auto* rect = collectable->GetComponent<RectTransform>()) rect->Resolve(own->LocalRect());
        collectable->_OnCollected.Subscribe(*this,
                                            [this](MapScreenCollectable* gone) { std::erase(_collectables, gone); });
        _collectables.push_back(collectable);
    }
}
