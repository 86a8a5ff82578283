/*
 * Runs the scene between a chapter's end and the chapter select. SetChapter fills in the balloon
 * and background, showing the screen plays the balloon clip from its start, and the clip's last
 * event calls OnAnimExit, which hands over to the transition. Nothing else here leaves the scene,
 * so that event must stay in the clip.
 */
#include "flow/comics/screen_cutscene.h"

#include "content/config/chapter.h"
#include "core/text/placeholders.h"
#include "flow/chapter_select/screen_chapter_select.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/map/screen_map.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/clip.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/screens/screen_facade.h"

void ScreenCutscene::SetChapter(const Chapter* chapter) {
    const std::string text = Replace(Text("ScreenCutscene.Speech"), "{CHAPTER_NAME}", chapter ? chapter->_pName() : "");
    if (_txtSpeechBubble) _txtSpeechBubble->SetText(text);
    // With no chapter, or one without a background, the picture already set stays.
    if (_imgBackground && chapter && !chapter->_pBackgroundTextureAssetRef().empty())
        _imgBackground->SetPicture(chapter->_pBackgroundTextureAssetRef());
}

std::string ScreenCutscene::SpeechText() const {
    return _txtSpeechBubble ? _txtSpeechBubble->Text() : std::string();
}

void ScreenCutscene::OnShowScreen() {
    ScreenBaseProject<ScreenCutscene>::OnShowScreen();
    if (_animBalloon) {
        _animBalloon->Stop(true);
        _animBalloon->Play(kClip);
    }
}

void ScreenCutscene::OnAnimExit() {
    ScreenMap::_pCentreOnMarker(true);
    // Both settings are made before the early return below, so they hold even when no cover can be
    // shown.
    ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenChapterSelect::_pInstance());
    auto* cover = ScreenPopupTransition::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!cover || !facade) return;
    cover->Configure(eGameFlowState::FRONTEND, {}, true);
    facade->ShowPopupOverlay(cover);
}

void ScreenCutscene::OnDeviceBackButtonPressed(bool& isHandled) {
    // The scene is short and ends by itself; the back key waits for it.
    isHandled = true;
}
