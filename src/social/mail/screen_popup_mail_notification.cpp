/*
 * Runs one reusable banner that announces a mail. Show binds the mail to the registered popup
 * before putting it on the overlay, and BuildLayout wires the tap, the drag and the close button
 * to handlers that all end in ClosePopup. The read event and the timer started in OnShowScreen
 * close it too. The bound mail and the showing counter are the shared state: OnExitScreen drops
 * the read subscription and advances the counter, so neither acts on a notice that has gone.
 */
#include "social/mail/screen_popup_mail_notification.h"

#include "content/config/game_data.h"
#include "core/device_helpers/haptic_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/mail/mail_base.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/menu_layer_parts.h"
#include "ui/frame/screen_canvas.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/parts.h"

#include <algorithm>
#include <cmath>

namespace {

// The widest the banner gets; OnShowScreen narrows it when the layout has less room.
constexpr float kWidth = 1300;

// Takes the banner's drags for the notice.
class NotificationDrag : public Component, public IBeginDragHandler {
public:
    ScreenPopupMailNotification* popup = nullptr;
    void OnBeginDrag(PointerEvent& event) override {
        if (popup) popup->OnBeginDrag(event);
    }
};

}  // namespace

void ScreenPopupMailNotification::Show(std::shared_ptr<MailBase> mail) {
    ScreenPopupMailNotification* popup = _pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!popup || !facade) return;
    popup->SetMail(std::move(mail));
    facade->ShowPopupOverlay(popup);
}

void ScreenPopupMailNotification::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    _canvasGroup = &Object().AddComponent<CanvasGroup>();
    theme::Node root(Object());
    root.Fill();
    // A banner under the top bar; the rest of the screen stays free to use.
    auto banner = root.Child("Banner");
    banner.Pin({0.5f, 1}, {0, -330}).Size(kWidth, 300);
    _rectPopup = &banner.Rect();
    Slab(banner, theme::kCream, {.radius = 60, .lip = 18});
    // A transparent picture gives the button a target over the whole banner; the icon and labels
    // turn their raycast target off so presses on them reach it.
    auto& hit = banner.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    auto& tap = banner.Object().AddComponent<ProjectButton>();
    tap.SetTargetGraphic(&hit);
    tap._id = "MAILNOTICE_OPEN";
    tap._OnClick.Subscribe(this, &ScreenPopupMailNotification::OnTapped);
    banner.Object().AddComponent<NotificationDrag>().popup = this;
    auto icon = banner.Child("Icon");
    icon.Pin({0, 0.5f}, {40, 8}).Size(170, 170);
    icon.Object().AddComponent<Picture>("noto/incoming-envelope").SetRaycastTarget(false);
    auto subject = banner.Child("Subject");
    subject.Fill(240, 140, 190, 40);
    _txtMessageSubject = &subject.Object().AddComponent<Label>("", theme::Strong(64));
    _txtMessageSubject->SetRaycastTarget(false);
    auto sender = banner.Child("Sender");
    sender.Fill(240, 50, 190, 150);
    _txtSender = &sender.Object().AddComponent<Label>("", theme::Body(56));
    // The sender is shown as plain text, so markup characters in a name are not interpreted.
    _txtSender->SetPlain(true);
    _txtSender->SetRaycastTarget(false);
    auto& close = theme::RoundButton(banner, "Close", theme::kCoral, "mingcute/close-fill", 140);
    theme::Node(close.Object()).Pin({1, 0.5f}, {-30, 8});
    close._id = "MAILNOTICE_CLOSE";
    close._OnClick.Subscribe(this, &ScreenPopupMailNotification::OnBtnClose);
}

void ScreenPopupMailNotification::SetMail(std::shared_ptr<MailBase> mail) {
    // Must come before the assignment, because Unbind works on the current _mail; otherwise the
    // previous mail would keep its subscription. Setting the same mail twice also leaves just one.
    Unbind();
    _mail = std::move(mail);
    if (!_mail) return;
    _mail->_OnRead.Subscribe(*this, [this] {
        // Read elsewhere: the notice has nothing left to say.
        if (_pIsShowing()) ClosePopup();
    });
    if (_txtMessageSubject) _txtMessageSubject->SetText(_mail->_pMessageSubject());
    if (_txtSender) _txtSender->SetText(_mail->_pSender());
}

// Leaves _mail in place, so _pMail still returns it after the notice closes.
void ScreenPopupMailNotification::Unbind() {
    if (_mail) _mail->_OnRead.UnsubscribeAll(*this);
}

void ScreenPopupMailNotification::OnShowScreen() {
    ScreenBaseProject<ScreenPopupMailNotification>::OnShowScreen();
    // As wide as the layout lets it stand clear of the back button on either side, and no wider than its own width.
    if (const CanvasFrame* frame = _pUiCamera(); frame && _rectPopup) {
        constexpr float kGap = 30;
        // The room is taken off twice because the banner is centred. With 1100 units clear the
        // banner becomes 1100 wide; with 1500 it stays at 1300.
        const float clear = frame->layout.width - 2 * (BackButtonPlace::kLeft + BackButtonPlace::kSize + kGap);
        _rectPopup->SetSizeDelta({std::min(kWidth, clear), _rectPopup->SizeDelta().y});
    }
    HapticManager::DoVibrate();
    // The timer remembers the number of its own showing. If the first notice takes 1, its exit
    // makes the counter 2 and the next notice takes 3, so the first timer finds 1 against 3 and
    // does nothing.
    const int showing = ++_showing;
    Invoke(
        [this, showing] {
            if (showing == _showing && _pIsShowing() && IsPopupInteractable()) ClosePopup();
        },
        GameData::_pMailNotificationAutoHideTime());
}

void ScreenPopupMailNotification::OnExitScreen() {
    ScreenBaseProject<ScreenPopupMailNotification>::OnExitScreen();
    ++_showing;
    Unbind();
}

void ScreenPopupMailNotification::OnTapped() {
    if (!IsPopupInteractable()) return;
    // The local copy keeps the mail alive through ClosePopup whatever happens to _mail meanwhile.
    std::shared_ptr<MailBase> mail = _mail;
    ClosePopup();
    if (!mail) return;
    // Unsubscribing before Open means that a read event raised while opening no longer reaches
    // this notice.
    Unbind();
    mail->Open();
}

void ScreenPopupMailNotification::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}

bool ScreenPopupMailNotification::DismissesByDrag(Vector2 delta) {
    // With x passed first, the angle is 0 for straight up and grows towards the right. A drag of
    // (1, 0) gives 90 and dismisses, (0, -1) gives 180 and does not, and (10, -1) gives about 96
    // and still dismisses.
    float angle = std::atan2(delta.x, delta.y) * 180.0f / 3.14159265f;
    if (angle >= 180) angle -= 360;
    return std::fabs(angle) < 100;
}

void ScreenPopupMailNotification::OnBeginDrag(PointerEvent& event) {
    if (!IsPopupInteractable()) return;
    if (DismissesByDrag(event.delta)) ClosePopup();
}
