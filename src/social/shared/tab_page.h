#pragma once
// One page of a tabbed popup (the friends popup, the mail popup): a tab button that shows the page's count, and
// the content it shows while open. The popup opens one kind of page and closes the others:
//
//     TabPage::SetTab<MailTab_Messages>(_tabs);
#include "platform/scene/component.h"

#include <vector>

class ProjectButton;

class TabPage : public Component {
public:
    ProjectButton* _btnTab = nullptr;
    SceneObject* _goContent = nullptr;

    bool _pIsOpen() const { return _isOpen; }
    int _pNotificationCount() const;
    void _pNotificationCount(int count);

    virtual void Open();
    virtual void OnClosed();

    // Opens every page that is a T and closes the rest, in the order of `tabs`.
    template <typename T>
    static void SetTab(const std::vector<TabPage*>& tabs) {
        for (TabPage* tab : tabs) {
            if (dynamic_cast<T*>(tab))
                tab->Open();
            else
                tab->OnClosed();
        }
    }
    // The pages among an object's children, in child order.
    static std::vector<TabPage*> Collect(SceneObject& root);

private:
    bool _isOpen = false;
};
