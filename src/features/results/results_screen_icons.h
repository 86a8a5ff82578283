#pragma once
// The small chips under a round's results: the coins won, the golden marker of a first-attempt win with the
// level's number, and the new symbols found with the chapter's preview sticker.
#include "platform/scene/component.h"

class Label;
class Picture;
class RectTransform;
class SceneObject;

class ResultsScreenIcons : public Component {
public:
    void Configure(bool showCoins, int coins, bool showGoldenMarker, int goldenMarkerLevel, bool showNewSymbols,
                   int newSymbolsCount);
    Label* _pTxtCoins() const { return _txtCoins; }
    RectTransform* _pTransCoins() const;

    // Set by the layout.
    SceneObject* _sceneObjectCoins = nullptr;
    Label* _txtCoins = nullptr;
    SceneObject* _sceneObjectGoldenMarker = nullptr;
    Label* _txtGoldenMarkerLevel = nullptr;
    SceneObject* _sceneObjectNewSymbols = nullptr;
    Label* _txtNewSymbols = nullptr;
    Picture* _imgNewSymbol = nullptr;
    Picture* _imgNewSymbolOutline = nullptr;
};
