// The mail popup's look: the two tabs, the sunken tray of mail rows with a line for an empty mailbox, and the rows
// themselves, each an envelope, a subject over its sender, a pip while unread and a bin.
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/mail/screen_popup_mail.h"
#include "social/shared/social_layout.h"
#include "ui/buttons/notification_pip.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/menu_layer_parts.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"
#include "ui/theme/scrolling_tray.h"

#include <algorithm>

namespace {

using SocialLayout::Band;

constexpr float kWidth = 1240;
// 1240 - 140 = 1100, the width shared by the tabs, the tray and the tickets' band.
constexpr float kBodyWidth = kWidth - 140;
// The body starts below the title; the tray starts below the tabs.
constexpr float kAboveBody = 150;
// Together with kAboveBody and kBelowTray this makes 150 + 220 + 110 = 480 of panel height around
// the tray, whatever the tray's own height.
constexpr float kTrayTop = 220;
constexpr float kBelowTray = 110;
// The rows scroll in a viewport inset this much from the tray's top and bottom together.
constexpr float kTrayMargins = 36;
// Seven rows and the top of the next show at once, which tells that the rest scroll; the tray is never lower than
// the tickets' lines need, nor than the empty mailbox's.
constexpr float kTrayMostHeight = 1640;
// One row needs 236 + 36 = 272 and is raised to this. Seven need 1532 + 36 = 1568 and fit whole
// under the upper limit; eight need 1784 and are cut to 1640, so they scroll.
constexpr float kTrayLeastHeight = 300;
// Used when there are no rows, and as the starting height of both pages in BuildLayout.
constexpr float kTrayEmptyHeight = 380;

}  // namespace

namespace {

// A row of a mail: an envelope, the subject over its sender, a pip while unread and a bin.
void BuildMailRow(SceneObject& root, bool lobbyInvite) {
    root.AddComponent<RectTransform>();
    theme::Node row(root);
    row.Size(1040, 200);
    // The cast gives both branches a common type, so that item refers to the component on the row
    // whichever kind was added.
    MailListItem& item = lobbyInvite ? static_cast<MailListItem&>(root.AddComponent<MailListItem_LobbyInvite>())
                                     : root.AddComponent<MailListItem_SystemMessage>();
    // The button covers the whole row, and the icon, texts and pip are put inside it. The icon and
    // texts are no raycast targets, so a press on them goes to the button.
    auto& press = theme::Button(row, "Open", {theme::kSand, theme::kCream.lip}, {.width = 1040, .height = 200});
    press._OnClick.Subscribe(item, [&item] { item.OnPressed(); });
    theme::Node face(press.Object());
    auto icon = face.Child("Icon");
    icon.Pin({0, 0.5f}, {30, 8}).Size(140, 140);
    icon.Object()
        .AddComponent<Picture>(lobbyInvite ? "noto/envelope-with-arrow" : "noto/incoming-envelope")
        .SetRaycastTarget(false);
    auto subject = face.Child("Subject");
    subject.Fill(200, 96, 320, 20);
    item._txtSubject = &subject.Object().AddComponent<Label>("", theme::Strong(60));
    item._txtSubject->SetRaycastTarget(false);
    auto sender = face.Child("Sender");
    // The sender's box reaches up to 200 - 104 = 96, just where the subject's begins; moving one
    // means moving the other.
    sender.Fill(200, 30, 320, 104);
    item._txtSender = &sender.Object().AddComponent<Label>("", theme::Body(52));
    // An invitation's sender is the host's name as the message gave it, so it is shown as plain
    // text and not read as markup.
    item._txtSender->SetPlain(true);
    item._txtSender->SetRaycastTarget(false);
    AddPip(press, {1, 0.5f}, {-230, 8});
    // The pip is looked up by its name. If none is found the pointer stays null, which SetMail
    // allows for.
    if (SceneObject* pip = press.Object().FindChild("Pip"))
        item._notificationPip = pip->GetComponent<NotificationPip>();
    // Built on the row and not inside the opening button, so that the bin has a press of its own
    // and deleting doesn't also open the mail.
    auto& bin = theme::RoundButton(row, "Delete", theme::kCoral, "mingcute/delete-2-fill", 150);
    theme::Node(bin.Object()).Pin({1, 0.5f}, {-28, 8});
    bin._OnClick.Subscribe(item, [&item] { item.OnBtnDelete(); });
}

}  // namespace

void RegisterMailRowTemplates() {
    // The test lets BuildLayout call this each time a popup is built without registering a
    // template twice.
    if (!Templates::Exists(MailListItem_LobbyInvite::kTemplate))
        Templates::Register(MailListItem_LobbyInvite::kTemplate, [](SceneObject& root) { BuildMailRow(root, true); });
    if (!Templates::Exists(MailListItem_SystemMessage::kTemplate))
        Templates::Register(MailListItem_SystemMessage::kTemplate,
                            [](SceneObject& root) { BuildMailRow(root, false); });
}

void ScreenPopupMail::BuildLayout() {
    _isPopup = true;
    // Set before the canvas is added, since the next line passes it on.
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // Starts at the height for an empty mailbox, 480 + 380 = 860; FitPanelToRows replaces it at
    // the first refresh.
    auto popup = theme::Popup(root, {.title = Text("Mail.Title"),
                                     .width = kWidth,
                                     .height = kAboveBody + kTrayTop + kTrayEmptyHeight + kBelowTray});
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "MAIL_CLOSE";
    popup.close->_OnClick.Subscribe(this, &ScreenPopupMail::OnBtnClose);

    auto tabs = Band(popup.body, "Tabs", 20, kBodyWidth, 170);
    auto tabRow = tabs.Row("Row", {.spacing = 30});
    tabRow.Fill();
    ProjectButton& messagesButton = SocialLayout::TabButton(tabRow, "MessagesTab", "MAIL_MESSAGES_TAB",
                                                            Text("Mail.TabMessages"), "noto/incoming-envelope", 530);
    ProjectButton& ticketsButton =
        SocialLayout::TabButton(tabRow, "TicketsTab", "MAIL_TICKETS_TAB", Text("Mail.TabTickets"), "noto/label", 530);
    messagesButton._OnClick.Subscribe(this, &ScreenPopupMail::OnBtnMessagesTab);
    ticketsButton._OnClick.Subscribe(this, &ScreenPopupMail::OnBtnTicketsTab);

    auto messagesPage = popup.body.Child("MessagesPage");
    messagesPage.Fill();
    _messages = &messagesPage.Object().AddComponent<MailTab_Messages>();
    // Ties the page to its tab button and to the object holding its content; the tickets page
    // below is set up the same way, and TabPage::SetTab chooses between the two.
    _messages->_btnTab = &messagesButton;
    _messages->_goContent = &messagesPage.Object();
    auto tray = Band(messagesPage, "Tray", kTrayTop, kBodyWidth, kTrayEmptyHeight);
    _rectTray = &tray.Rect();
    theme::Node content = theme::ScrollingTray(tray, 16, {1060, 216}).rows;
    // The list component sits on the tray, while its rows are made under the scrolling content,
    // whose height PopulateList sets.
    MailMessageList& list = tray.Object().AddComponent<MailMessageList>();
    _messages->_messageList = &list;
    list._content = &content.Rect();
    // The two Instantiate calls below look the templates up by name, so they have to be registered
    // first.
    RegisterMailRowTemplates();
    // The models are put under the scrolling content because PopulateList gives each copy its
    // model's parent. If one can't be made, its pointer stays null and mails of that kind get no
    // row.
    if (SceneObject* model = Templates::Instantiate(MailListItem_LobbyInvite::kTemplate, &content.Object()))
        list._listItemTemplate_LobbyInvite = model->GetComponent<MailListItem_LobbyInvite>();
    if (SceneObject* model = Templates::Instantiate(MailListItem_SystemMessage::kTemplate, &content.Object()))
        list._listItemTemplate_SystemMessage = model->GetComponent<MailListItem_SystemMessage>();
    auto empty = tray.Child("Empty");
    empty.Fill(80, 0, 80, 0);
    auto emptyColumn = empty.Column("Lines", {.spacing = 30});
    emptyColumn.Fill();
    emptyColumn.Picture("Mailbox", "noto/incoming-envelope", 160).SetRaycastTarget(false);
    emptyColumn.Label("Text", Text("Mail.NoMessages"), theme::Body(60, TextAlign::Center), {900, 160})
        .SetRaycastTarget(false);
    // RefreshList switches these lines on and off, so they start out as built and are put right
    // when the popup is shown.
    _messages->_goNoMessages = &empty.Object();

    auto ticketsPage = popup.body.Child("TicketsPage");
    ticketsPage.Fill();
    auto& tickets = ticketsPage.Object().AddComponent<MailTab_Tickets>();
    tickets._btnTab = &ticketsButton;
    tickets._goContent = &ticketsPage.Object();
    // Has the tray's top and height, and FitPanelToRows keeps the two heights equal, so switching
    // tabs doesn't change the panel's size.
    auto ticketsBody = Band(ticketsPage, "Empty", kTrayTop, kBodyWidth, kTrayEmptyHeight);
    _rectTickets = &ticketsBody.Rect();
    auto ticketsColumn = ticketsBody.Column("Lines", {.spacing = 20});
    ticketsColumn.Fill();
    ticketsColumn.Picture("Ticket", "noto/label", 140).SetRaycastTarget(false);
    ticketsColumn.Label("Text", Text("Mail.NoTickets"), theme::Body(60, TextAlign::Center), {900, 90})
        .SetRaycastTarget(false);
}

// Runs on _OnRefreshed, after PopulateList has set the content's height, which it reads to size
// the tray. Only heights change; the widths stay as they were built.
void ScreenPopupMail::FitPanelToRows() {
    RectTransform* panel = _pRectPopup();
    if (!panel || !_rectTray || !_messages || !_messages->_messageList) return;
    const MailMessageList& list = *_messages->_messageList;
    // No rows gives 380, though the content itself still measures one row's height. Two rows give
    // 452 + 36 = 488.
    const float tray = list._items.empty() || !list._content
                           ? kTrayEmptyHeight
                           : std::clamp(list._content->SizeDelta().y + kTrayMargins, kTrayLeastHeight, kTrayMostHeight);
    _rectTray->SetSizeDelta({_rectTray->SizeDelta().x, tray});
    if (_rectTickets) _rectTickets->SetSizeDelta({_rectTickets->SizeDelta().x, tray});
    // The same sum as in BuildLayout, so a change to one belongs in both. With two rows the panel
    // comes to 480 + 488 = 968, and at most it is 480 + 1640 = 2120.
    panel->SetSizeDelta({panel->SizeDelta().x, kAboveBody + kTrayTop + tray + kBelowTray});
}
