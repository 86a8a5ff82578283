#include "flow/comics/comic_templates.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/theme/parts.h"

#include <vector>

namespace ComicTemplates {

namespace {

constexpr float kPanelHeight = 1200;  // every panel's art is this tall
// Between two panels of the page, in art units: wide enough that, at rest on a panel at its own size, the next
// one stays below even a tall window rather than showing a cut strip of itself at the foot.
constexpr float kGap = 520;

// Where the speaker is, for the bubble's tail; a caption is the narrator's box and has no tail.
enum class Tail { Caption, DownLeft, DownRight, Left, Right, Up };

// A speech bubble or caption on a panel, placed by its centre in the panel's art units (from the top left).
struct Bubble {
    int panel;
    float x, y, width;
    Tail tail;
};

// A sound word on a panel.
struct Word {
    int panel;
    float x, y;
    std::string picture;
};

struct ComicContent {
    std::string folder;              // the panels' pictures: art/comics/<folder>/panel-<i>
    std::vector<float> panelWidths;  // in art units
    std::vector<Bubble> fadeIns;     // by fade-in index; a negative width is the lightning flash over its panel
    std::vector<Word> words;         // by sound-word index
};

ComicContent Content(eComic comic) {
    switch (comic) {
        case eComic::INTRO:
            return {"intro",
                    {2400, 1600, 2400, 1600, 1600, 1600, 2400, 1600, 1600},
                    {{0, 1200, 150, 720, Tail::Caption},
                     {2, 2060, 190, 560, Tail::DownLeft},
                     {2, 860, 1040, 560, Tail::Up},
                     {3, 380, 130, 640, Tail::Caption},
                     {3, 380, 330, 560, Tail::DownLeft},
                     {3, 1250, 250, 560, Tail::DownRight},
                     {4, 470, 700, 560, Tail::DownLeft},
                     {5, 0, 0, -1, Tail::Caption},
                     {6, 1000, 150, 700, Tail::DownLeft},
                     {7, 480, 220, 560, Tail::DownLeft},
                     {8, 800, 150, 700, Tail::DownLeft}},
                    {{2, 430, 330, "art/comics/words/creak"},
                     {2, 2200, 950, "art/comics/words/yay"},
                     {5, 800, 900, "art/comics/words/kaboom"}}};
        case eComic::VARROW_POST:
            return {"varrow-post",
                    {2400, 2400, 1600, 1600, 2400, 2400, 2400, 2400},
                    {{0, 1200, 130, 700, Tail::Caption},
                     {0, 800, 330, 480, Tail::DownLeft},
                     {1, 730, 200, 640, Tail::DownLeft},
                     {1, 1450, 330, 480, Tail::DownLeft},
                     {1, 1850, 330, 560, Tail::DownLeft},
                     {2, 800, 130, 760, Tail::Caption},
                     {3, 800, 150, 760, Tail::Caption},
                     {4, 900, 130, 700, Tail::Caption},
                     {4, 1450, 560, 480, Tail::Right},
                     {5, 1500, 130, 760, Tail::Caption},
                     {6, 1500, 130, 760, Tail::Caption},
                     {7, 600, 130, 700, Tail::Caption},
                     {7, 1300, 420, 520, Tail::Left}},
                    {}};
        case eComic::KELPMAW_PRE:
            return {"kelpmaw-pre",
                    {3000, 1600, 1600, 1600, 1600},
                    {{0, 1250, 170, 600, Tail::DownLeft},
                     {0, 2400, 200, 560, Tail::Left},
                     {1, 560, 200, 600, Tail::DownLeft},
                     {4, 1300, 180, 480, Tail::Left}},
                    {}};
        case eComic::KELPMAW_POST: return {"kelpmaw-post", {2400}, {}, {}};
        default: return {};
    }
}

std::string BubbleKey(eComic comic, size_t index) {
    return "Comics." + EnumName(comic) + ".Bubble" + std::to_string(index);
}

// The panel's centre on the page, in root units: panels go down the page from the top one at the origin.
Vector2 PanelCentre(size_t index) {
    return {0, -static_cast<float>(index) * (kPanelHeight + kGap) * kUnit};
}

// A point of a panel's art (from its top left) in the panel's own units, from its centre.
Vector2 InPanel(float width, float x, float y) {
    return {(x - width / 2) * kUnit, (kPanelHeight / 2 - y) * kUnit};
}

void BuildBubble(const theme::Node& panel, const std::string& name, const Bubble& bubble, float panelWidth,
                 const std::string& text) {
    const float width = bubble.width * kUnit;
    const bool caption = bubble.tail == Tail::Caption;
    const float textSize = 54 * kUnit;
    // Roughly how many lines the text takes at this width, for the bubble's height.
    const float perLine = width / (textSize * 0.5f);
    const int lines = std::max(1, static_cast<int>((static_cast<float>(text.size()) + perLine - 1) / perLine));
    const float height = static_cast<float>(lines) * textSize * 1.25f + 60 * kUnit;
    auto node = panel.Child(name).Size(width, height);
    const Vector2 at = InPanel(panelWidth, bubble.x, bubble.y);
    node.At(at.x, at.y);
    if (!caption) {
        auto tail = node.Child("Tail").Size(60 * kUnit, 60 * kUnit);
        Vector2 where{0, -height / 2};
        switch (bubble.tail) {
            case Tail::DownLeft: where = {-width * 0.25f, -height / 2}; break;
            case Tail::DownRight: where = {width * 0.25f, -height / 2}; break;
            case Tail::Left: where = {-width / 2, 0}; break;
            case Tail::Right: where = {width / 2, 0}; break;
            case Tail::Up: where = {0, height / 2}; break;
            default: break;
        }
        tail.At(where.x, where.y);
        tail.Object().SetLocalRotation(EulerDegrees(0, 0, 45));
        theme::Slab(tail, theme::kCream, {.radius = 8 * kUnit, .lip = 0, .gloss = false, .shadow = false});
    }
    auto face = node.Child("Face").Fill();
    theme::Slab(face, caption ? theme::kSun : theme::kCream,
                {.radius = (caption ? 16 : 50) * kUnit, .lip = caption ? 6 * kUnit : 0, .gloss = false});
    auto& label =
        face.Label("Text", text, theme::Body(textSize, TextAlign::Center), {width - 60 * kUnit, height - 40 * kUnit});
    label.SetRaycastTarget(false);
}

void Build(SceneObject& object, eComic comic) {
    const ComicContent content = Content(comic);
    theme::Node root(object);
    root.Size(10, 10);
    auto& data = object.AddComponent<ComicData>();
    data._rectTransRoot = &root.Rect();
    std::vector<theme::Node> panels;
    for (size_t i = 0; i < content.panelWidths.size(); ++i) {
        const float width = content.panelWidths[i];
        const Vector2 centre = PanelCentre(i);
        auto panel = root.Child("Panel" + std::to_string(i)).Size(width * kUnit, kPanelHeight * kUnit);
        panel.At(centre.x, centre.y);
        auto& art =
            panel.Object().AddComponent<Picture>("art/comics/" + content.folder + "/panel-" + std::to_string(i));
        art.SetRaycastTarget(false);
        auto& greying = panel.Object().AddComponent<ComicPanel>();
        greying._image = &art;
        data._rectTransPanels.push_back(&panel.Rect());
        data._comicPanels.push_back(&greying);
        panels.push_back(panel);
    }
    for (size_t i = 0; i < content.fadeIns.size(); ++i) {
        const Bubble& bubble = content.fadeIns[i];
        const theme::Node& panel = panels[static_cast<size_t>(bubble.panel)];
        const float panelWidth = content.panelWidths[static_cast<size_t>(bubble.panel)];
        const std::string name = "FadeIn" + std::to_string(i);
        if (bubble.width < 0) {
            // The lightning's flash, over the whole panel.
            auto flash = panel.Child(name).Fill();
            flash.Object().AddComponent<Picture>("art/comics/flash").SetRaycastTarget(false);
            data._rectTransFadeIns.push_back(&flash.Rect());
            continue;
        }
        BuildBubble(panel, name, bubble, panelWidth, ProjectLocalisationFacade::GetLocalisedText(BubbleKey(comic, i)));
        data._rectTransFadeIns.push_back(panel.Object().FindChild(name)->GetComponent<RectTransform>());
    }
    for (size_t i = 0; i < content.words.size(); ++i) {
        const Word& word = content.words[i];
        const theme::Node& panel = panels[static_cast<size_t>(word.panel)];
        const float panelWidth = content.panelWidths[static_cast<size_t>(word.panel)];
        auto node = panel.Child("Word" + std::to_string(i)).Size(400 * kUnit, 140 * kUnit);
        const Vector2 at = InPanel(panelWidth, word.x, word.y);
        node.At(at.x, at.y);
        auto& outline = node.Object().AddComponent<Picture>(word.picture);
        outline.SetRaycastTarget(false);
        outline.SetFill({.method = FillMethod::Horizontal, .amount = 0});
        // The fill is the word's own child, so the sound word's image fills in over its outline.
        auto fill = node.Child("Fill").Fill();
        auto& fillPicture = fill.Object().AddComponent<Picture>(word.picture + "-fill");
        fillPicture.SetRaycastTarget(false);
        fillPicture.SetFill({.method = FillMethod::Horizontal, .amount = 0});
        data._rectTransSounds.push_back(&node.Rect());
    }
}

}  // namespace

std::string TemplateName(eComic comic) {
    switch (comic) {
        case eComic::INTRO: return "ComicIntro";
        case eComic::VARROW_POST: return "ComicVarrowPost";
        case eComic::KELPMAW_PRE: return "ComicKelpmawPre";
        case eComic::KELPMAW_POST: return "ComicKelpmawPost";
        default: return {};
    }
}

void Register() {
    for (eComic comic : {eComic::INTRO, eComic::VARROW_POST, eComic::KELPMAW_PRE, eComic::KELPMAW_POST}) {
        const std::string name = TemplateName(comic);
        if (Templates::Exists(name)) continue;
        Templates::Register(name, [comic](SceneObject& root) { Build(root, comic); });
    }
}

}  // namespace ComicTemplates
