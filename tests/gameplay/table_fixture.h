#pragma once
// A card table with no window: the user interface of the widget tests, pictures made in memory (a disc for every
// symbol, so a symbol's silhouette is round and its corners are empty), and the game's card sets published over
// an image set of 57 symbols named "s0" to "s56", in a configuration of the test's own. Cards are built from those
// sets, placed on a canvas and tapped through the real hit test.
#include "content/config/card_set_catalogue.h"
#include "content/config/game_data.h"
#include "gameplay/cards/card.h"
#include "gameplay/cards/card_image.h"
#include "gameplay/round/round_audio.h"
#include "platform/animation/tweens.h"
#include "platform/scene/templates.h"
#include "platform/widgets/ui_fixture.h"

#include <string>
#include <vector>

class TableTest : public UiTest {
protected:
    TableTest() {
        engine.AddHook(FramePhase::Tweens, "tweens", [] { TweenRunner::Update(kFrame, kFrame); });
        pictures.Add("art/cards/face", Image(8, 8));
        pictures.Add("art/ui/circle", Disc(32));
        pictures.Add("test/disc", Disc(64));
        pictures.Add("art/card-backs/classic", Image(8, 8));
        images._imageSet = eImageSet::CLASSIC;
        for (int i = 0; i < 57; ++i) images._imageDefinition.push_back({"s" + std::to_string(i), "test/disc", "", {}});
        data->_cardSets = CardSetCatalogue::Generate([this](eImageSet) { return &images; });
        data->_wrongSymbolFreezeTime = 2;  // as the shipped configuration has it
        GameData::Publish(data);
        RoundAudio::_OnPlayed().Subscribe(listener, [this](std::string id) { sounds.push_back(std::move(id)); });
    }
    ~TableTest() override { GameData::Publish(nullptr); }

    // An opaque disc on a transparent square.
    static Image Disc(int size) {
        Image image(size, size);
        float r = size / 2.0f;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                float dx = x + 0.5f - r, dy = y + 0.5f - r;
                std::uint8_t* pixel = image.Pixel(x, y);
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = dx * dx + dy * dy <= r * r ? 255 : 0;
            }
        return image;
    }

    // A copy of a card set's template, as the screen deals it, under `parent` at `at`.
    Card& Place(SceneObject& parent, const Card& source, Vector2 at) {
        SceneObject& holder = parent.AddChild("Holder");
        holder.AddComponent<RectTransform>().Centre({1000, 1000}, at);
        SceneObject* copy = Templates::Clone(source.Object(), &holder);
        Card& card = *copy->GetComponent<Card>();
        card._pCard(&source.Object());
        card._pDeckIndex(source._pDeckIndex());
        return card;
    }

    // A canvas point that hits a symbol of a card.
    Vector2 SymbolAt(const Card& card, const std::string& id) {
        UiSystem::Current().Layout();
        return UiSystem::Current().PressPoint(*card.GetTransformForSymbol(id));
    }
    void TapSymbol(const Card& card, const std::string& id) { Tap(SymbolAt(card, id)); }

    int Count(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    ImageDefinitionData images;
    std::shared_ptr<GameData> data = std::make_shared<GameData>();
    std::vector<std::string> sounds;
    Tracked listener;
};
