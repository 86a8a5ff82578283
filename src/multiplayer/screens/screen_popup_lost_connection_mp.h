#pragma once
// The popup of an online match or lobby that lost its connection or fell out of step: back to the front end, or,
// from a friends lobby, back into the same room. Each opener sets both properties before it opens the popup.
//
//     popup->_pAllowRetry(true);
//     popup->_pDesynced(false);
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "ui/screens/screen_base_project.h"

class Label;

class ScreenPopupLostConnectionMp : public ScreenBaseProject<ScreenPopupLostConnectionMp> {
public:
    static constexpr const char* LOCALEID_LOST_CONNECTION = "LostConnection.LostConnection";
    static constexpr const char* LOCALEID_LOST_CONNECTION_DESYNCED = "LostConnection.Desync";

    void _pAllowRetry(bool value) { _allowRetry = value; }
    void _pDesynced(bool value);
    void OnBtnContinue();
    void OnBtnReconnect();

    void BuildLayout();

    // The panel's room above the cloud and below Continue, and the gap between what stands in its column.
    static constexpr float kAboveLines = 210, kBelowLines = 150, kSpacing = 40;

protected:
    void OnShowScreen() override;

private:
    // Fits the buttons' column and the panel to the buttons that show, so that no empty band stands under them.
    void FitPanel();

    Ref<SceneObject> _lines;
    Ref<SceneObject> _buttons;
    Ref<Label> _txtMsg;
    Ref<SceneObject> _goReconnectBtn;
    bool _allowRetry = false;
};
