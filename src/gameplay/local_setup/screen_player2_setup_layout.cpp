// The second player's look: a title ribbon, then two cream panels — the name, and a row of faces that rests with
// one in the middle, between arrows — and Done.
#include "features/collections/avatar_carousel.h"
#include "flow/player_setup/setup_parts.h"
#include "gameplay/local_setup/screen_player2_setup.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"
#include "ui/widgets/name_entry_validator.h"

namespace {

// The side of one square face. The row's window, each item's holder and the portrait inside it are
// sized from this, so they change together.
constexpr float kFaceSize = 380;
// This must not fall below the clip softness. At rest the nearest neighbour begins 380 / 2 + 60 =
// 250 from the middle, which is just where the window ends (see the view below).
constexpr float kFaceGap = 60;
constexpr float kClipSoftness = 60;

}  // namespace

void ScreenPlayer2Setup::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto body = root.Child("Body").Size(1240, 2400);

    auto ribbon = body.Child("Ribbon").At(0, 880).Size(1000, 200);
    theme::Slab(ribbon, theme::kTeal, {.radius = 60, .lip = 16});
    ribbon.Label("Title", Text("Player2Setup.Title"), theme::Title(92), {940, 180});

    auto name = SetupParts::Panel(body, "Name", 480, 420, Text("Player2Setup.NameHeading"));
    SetupParts::NameField field =
        SetupParts::BuildNameField(name, Text("PlayerSetup.NamePlaceholder"), SetupParts::kNameCharacterLimit);
    _txtName = field.field;
    // The handler drops the text it is passed, so OnNameChanged has to read the field itself.
    _txtName->_OnValueChanged.Subscribe(*this, [this](const std::string&) { OnNameChanged(); });
    _nameValidator = field.validator;
    // The validator animates the whole name panel, heading included, not just the field.
    _nameValidator->_animRoot = Ref<SceneObject>(&name.Object());

    // The faces: a clipped row that always comes to rest with one face in the middle. The row is as wide as that face
    // and its soft edges, so that at rest its neighbours stand wholly beyond it, where slivers of them showed; they
    // slide in as the row is dragged.
    auto avatar = SetupParts::Panel(body, "Avatar", -250, 700, Text("Player2Setup.AvatarHeading"));
    // 380 + 2 * 60 = 500 wide: the middle face with one soft edge on either side, so the fade
    // never touches the face at rest.
    auto view = avatar.Child("Carousel").At(0, -60).Size(kFaceSize + 2 * kClipSoftness, kFaceSize + 40);
    // Invisible, but it gives the row a surface to catch drags that begin in the gaps between
    // faces.
    view.Object().AddComponent<Picture>().SetColor(Color::Clear());
    view.Object().AddComponent<RectClip>().SetSoftness({kClipSoftness, 0});
    auto content = view.Child("Content");
    RectTransform& contentRect = content.Rect();
    // Pinned to the view's left edge and stretched to its height, with the pivot on the left, so
    // that the content grows to the right as faces are added.
    contentRect.SetAnchors({0, 0}, {0, 1});
    contentRect.SetPivot({0, 0.5f});
    contentRect.SetOffsetMin({0, 0});
    contentRect.SetOffsetMax({0, 0});
    auto& row = content.Object().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(kFaceGap);
    row.SetChildAlignment(Alignment::MiddleCenter);
    // Only the width follows the faces: three of them make 3 * 380 + 2 * 60 = 1260. The height
    // already comes from the stretched anchors, and fitting it too would fight them.
    content.Object().AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::PreferredSize,
                                                              ContentSizeFitter::Fit::Unconstrained);
    auto& carousel = view.Object().AddComponent<AvatarCarousel>();
    carousel.SetContent(&contentRect);
    carousel.SetDirections(true, false);
    carousel._layoutGroup = &row;
    // The maker below outlives this function, so it captures the scene object's address and not
    // the local node.
    SceneObject* contentObject = &content.Object();
    carousel._makeItem = [contentObject]() -> AvatarCarouselItem& {
        theme::Node holder = theme::Node(*contentObject).Child("Item").Size(kFaceSize, kFaceSize);
        theme::Node face = theme::Portrait(holder, "Portrait", "", kFaceSize, true);
        auto& item = holder.Object().AddComponent<AvatarCarouselItem>();
        // The face shrinks inside its holder, to 380 * 0.62 = about 236 when out of focus. The
        // holder keeps its full size, so the row's spacing and the resting positions do not shift
        // as the focus moves.
        item._animRoot = &face.Object();
        item._scaleWhenUnfocused = 0.62f;
        // The portrait's parts are found by name; one that is not there leaves the item's picture
        // unset.
        if (SceneObject* picture = face.Object().FindChild("Avatar"))
            item._imgAvatar = picture->GetComponent<Picture>();
        if (SceneObject* inner = face.Object().FindChild("Inner")) item._imgAvatarBg = inner->GetComponent<Picture>();
        return item;
    };
    carousel._OnIndexChanged.Subscribe(*this, [this](int) { OnAvatarIndexChanged(); });
    _avatars = &carousel;
    ProjectButton& previous = theme::RoundButton(avatar, "Previous", theme::kSky, "mingcute/left-fill", 170);
    // The arrows stand level with the faces. Their inner edges lie 500 - 170 / 2 = 415 from the
    // middle, well outside the window's 250, so they cover none of the area that is dragged.
    theme::Node(previous.Object()).At(-500, -60);
    previous._id = "PLAYER2_AVATAR_PREVIOUS";
    previous._OnClick.Subscribe(*this, [this] { StepAvatar(-1); });
    _btnAvatarPrevious = &previous;
    ProjectButton& next = theme::RoundButton(avatar, "Next", theme::kSky, "mingcute/right-fill", 170);
    theme::Node(next.Object()).At(500, -60);
    next._id = "PLAYER2_AVATAR_NEXT";
    next._OnClick.Subscribe(*this, [this] { StepAvatar(1); });
    _btnAvatarNext = &next;

    auto done = body.Child("Done").At(0, -920).Size(900, 260);
    _btnConfirm = &theme::Button(
        done, "DoneButton", theme::kLeaf,
        {.text = Text("Player2Setup.Confirm"), .id = "PLAYER2_CONFIRM", .width = 760, .height = 240, .textSize = 110});
    _btnConfirm->_OnClick.Subscribe(this, &ScreenPlayer2Setup::OnBtnConfirm);

    // On each show the panels pop in one after another.
    Clip show{.name = "Show", .length = 0.6f};
    // Paths are looked up from the body, which carries the clip player, so a renamed child needs
    // its path changed here too. The last step ends at 0.24 + 0.32 = 0.56, inside the clip's 0.6;
    // a later one needs a longer clip.
    const std::pair<const char*, float> steps[] = {
        {"Ribbon", 0}, {"NamePlace", 0.08f}, {"AvatarPlace", 0.16f}, {"Done", 0.24f}};
    for (const auto& [path, start] : steps) {
        std::vector<CurveKey> keys;
        // Holds a late panel small until its turn: the name panel has 0.85 at 0 and at 0.08, 1.05
        // at 0.28 and 1 at 0.4. The ribbon starts at 0, where this would put two keys at the same
        // time.
        if (start > 0) keys.push_back({0, 0.85f});
        keys.push_back({start, 0.85f});
        keys.push_back({start + 0.2f, 1.05f});
        keys.push_back({start + 0.32f, 1});
        show.tracks.push_back({std::string(path), ClipProperty::Scale, Curve(std::move(keys))});
    }
    auto& player = body.Object().AddComponent<ClipPlayer>();
    player.AddClip(show);
    player.SetUnscaled(true);
    _animation = &player;
}
