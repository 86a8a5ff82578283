#pragma once
// The new-mail notice that slides in at the top when a mail arrives: its subject and sender. A tap opens the mail;
// the close button, a swipe away, the mail being read elsewhere or the configured time close it.
#include "platform/widgets/pointer_events.h"
#include "ui/screens/screen_base_project.h"

#include <memory>

class CanvasGroup;
class Label;
class MailBase;

class ScreenPopupMailNotification : public ScreenBaseProject<ScreenPopupMailNotification> {
public:
    // Binds the registered notice to the mail and shows it; nothing when no notice is registered.
    static void Show(std::shared_ptr<MailBase> mail);

    void BuildLayout();
    void SetMail(std::shared_ptr<MailBase> mail);
    void OnTapped();
    void OnBtnClose();
    void OnBeginDrag(PointerEvent& event);
    // Whether a drag of (dx, dy), y up, points within 100 degrees of straight up.
    static bool DismissesByDrag(Vector2 delta);

    const std::shared_ptr<MailBase>& _pMail() const { return _mail; }

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;
    CanvasGroup* _pCanvasGroupPopupOverride() override { return _canvasGroup; }

private:
    void Unbind();

    Label* _txtMessageSubject = nullptr;
    Label* _txtSender = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    std::shared_ptr<MailBase> _mail;
    // Which showing the auto-hide timer belongs to: a timer of an earlier notice never closes a later one.
    int _showing = 0;
};
