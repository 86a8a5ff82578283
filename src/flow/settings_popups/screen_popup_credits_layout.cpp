// The looks of the credits (a long column of text rising behind a window, a balloon drifting by) and of the two
// prompts (Quibby over a question, two buttons).
#include "flow/settings_popups/screen_popup_credits.h"
#include "flow/settings_popups/screen_popup_notifications.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/layout/height_within_parent.h"
#include "ui/theme/parts.h"

void ScreenPopupCredits::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 140;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = Text("Settings.Credits"), .width = 1200, .height = 2200, .close = false});
    _rectPopup = &popup.panel.Rect();
    // In a low window the panel ends above the navigation bar, its window onto the credits the shorter.
    auto& fit = popup.panel.Object().AddComponent<HeightWithinParent>();
    fit._clear = 300;
    fit._least = 1500;
    // The credits rise inside a window of the panel, clipped at its edges.
    auto window = popup.body.Child("Window");
    // Its foot stands above Continue, so that a line rising from under it is not cut across the button.
    window.Fill(0, 300, 0, 20);
    window.Object().AddComponent<RectClip>();
    auto balloon = window.Child("Balloon").Size(260, 260);
    balloon.Object().AddComponent<Picture>("noto/balloon").SetRaycastTarget(false);
    _rectTransBalloon = &balloon.Rect();
    auto scroll = window.Child("Credits").Size(1000, 1500);
    scroll.Rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    scroll.Rect().SetPivot({0.5f, 1});
    _rectTrans = &scroll.Rect();
    // A line longer than the window wraps instead of running out at both sides.
    TextStyle credits = theme::Strong(60, TextAlign::Center);
    credits.wrap = true;
    _txtCredits = &scroll.Label("Text", "", credits, {1000, 1500});
    _txtCredits->SetRaycastTarget(false);
    auto& next = theme::Button(popup.panel, "Continue", theme::kLeaf,
                               {.text = Text("General.Continue"), .id = "CREDITS_CONTINUE", .width = 620});
    theme::Node(next.Object()).Pin({0.5f, 0}, {0, 150});
    next._OnClick.Subscribe(this, &ScreenPopupCredits::OnBtnContinue);
}

void ScreenPopupNotifications::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 100;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // The question's two lines stand a button's gap above Yes and No.
    auto popup =
        theme::Popup(root, {.title = Text("Notifications.Title"), .width = 1160, .height = 1240, .close = false});
    _rectPopup = &popup.panel.Rect();
    auto column = popup.body.Column("Lines", {.spacing = 40, .align = Alignment::UpperCenter});
    column.Fill(0, 240, 0, 30);
    column.Picture("Bell", "noto/bell", 360).SetRaycastTarget(false);
    column.Label("Body", Text("Notifications.Body"), theme::Body(62, TextAlign::Center), {1000, 260});
    auto buttons = popup.panel.Row("Buttons", {.spacing = 60});
    buttons.Pin({0.5f, 0}, {0, 150}).Size(1040, 200);
    theme::Button(buttons, "No", theme::kCoral, {.text = Text("General.No"), .id = "NOTIFICATIONS_NO", .width = 440})
        ._OnClick.Subscribe(this, &ScreenPopupNotifications::OnBtnNo);
    theme::Button(buttons, "Yes", theme::kLeaf, {.text = Text("General.Yes"), .id = "NOTIFICATIONS_YES", .width = 440})
        ._OnClick.Subscribe(this, &ScreenPopupNotifications::OnBtnYes);
}

void ScreenPopupPrivacyPolicy::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 100;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = " ", .width = 1160, .height = 1500, .close = false});
    _rectPopup = &popup.panel.Rect();
    _txtTitle = popup.title;
    _txtTitle->SetPlain(true);
    auto column = popup.body.Column("Lines", {.spacing = 40, .align = Alignment::UpperCenter});
    column.Fill(0, 240, 0, 30);
    column.Picture("Quibby", "art/quibby/happy", 400).SetRaycastTarget(false);
    column.Label("Body", Text("PrivacyPolicy.Body"), theme::Body(60, TextAlign::Center), {1000, 260});
    theme::Button(column, "Read", theme::kSky,
                  {.text = Text("PrivacyPolicy.Read"),
                   .id = "PRIVACY_READ",
                   .icon = "noto/shield",
                   .width = 700,
                   .height = 170,
                   .textSize = 60,
                   .iconSize = 90})
        ._OnClick.Subscribe(this, &ScreenPopupPrivacyPolicy::OnBtnPrivacyPolicy);
    auto& accept = theme::Button(popup.panel, "Accept", theme::kLeaf,
                                 {.text = Text("PrivacyPolicy.Accept"), .id = "PRIVACY_ACCEPT", .width = 620});
    theme::Node(accept.Object()).Pin({0.5f, 0}, {0, 150});
    accept._OnClick.Subscribe(this, &ScreenPopupPrivacyPolicy::OnBtnAccept);
}
