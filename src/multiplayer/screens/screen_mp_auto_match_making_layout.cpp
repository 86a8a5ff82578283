// The duel matchmaking screen's look: the player's own strip, a "VS" disc, and below it the globe while the search
// goes on or the opponent's strip once found; "Ready!" springs up over them when the duel is about to begin.
#include "flow/portraits/player_info_strip.h"
#include "multiplayer/screens/screen_mp_auto_match_making.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "social/shared/profile_pic.h"
#include "ui/theme/parts.h"

namespace {

// A player's strip on a cream slab: the portrait and the name beside it.
PlayerInfoStrip& Strip(const theme::Node& parent, std::string_view name, bool player) {
    auto slab = parent.Child(name).Size(1100, 280);
    theme::Slab(slab, player ? theme::kSun : theme::kCream, {.radius = 70, .lip = 14});
    auto portrait = theme::Portrait(slab, "Portrait", "noto/fox", 220, player);
    portrait.Pin({0, 0.5f}, {40, 0});
    auto& pic = portrait.Object().AddComponent<ProfilePic>();
    pic._imgAvatar = portrait.Object().FindChild("Avatar")->GetComponent<Picture>();
    pic._imgAvatarBg = portrait.Object().FindChild("Inner")->GetComponent<Picture>();
    auto& label = slab.Label("Name", "", theme::Title(84, TextAlign::Left), {760, 160});
    theme::Node(label.Object()).Pin({1, 0.5f}, {-50, 0});
    label.SetPlain(true);
    auto& strip = slab.Object().AddComponent<PlayerInfoStrip>();
    strip._profilePic = &pic;
    strip._txtName = &label;
    strip._configureFromPlayerWhenEnabled = player;
    return strip;
}

}  // namespace

void ScreenMpAutoMatchMaking::BuildLayout() {
    theme::Node root = BuildTitle();

    auto column = root.Column("Players", {.spacing = 50, .align = Alignment::UpperCenter});
    column.Pin({0.5f, 1}, {0, -800}).Size(1100, 1300);
    Strip(column, "Player", true);
    auto versus = column.Child("Versus").Size(220, 220);
    theme::Slab(versus, theme::kCoral, {.radius = 110, .lip = 12});
    versus.Label("Text", "VS", theme::Title(100), {200, 160});
    auto below = column.Child("Below").Size(1100, 420);
    auto searching = below.Child("Searching");
    searching.Fill();
    searching.Picture("Globe", "noto/globe-showing-europe-africa", 320).SetRaycastTarget(false);
    _goSearching = &searching.Object();
    auto opponent = below.Child("Opponent");
    opponent.Fill();
    _remotePlayerInfoStrip = &Strip(opponent, "Strip", false);
    opponent.Object().SetActive(false);
    _goOpponent = &opponent.Object();

    BuildReady(root, 0, 500);
}
