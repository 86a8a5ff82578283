/*
 * Keeps a page's tab button and content in step with whether the page is open, and leaves out
 * whichever of the two is not set.
 */
#include "social/shared/tab_page.h"

#include "platform/scene/scene_object.h"
#include "ui/buttons/project_button.h"

int TabPage::_pNotificationCount() const {
    return _btnTab ? _btnTab->_pNotificationCount() : 0;
}

void TabPage::_pNotificationCount(int count) {
    if (_btnTab) _btnTab->_pNotificationCount(count);
}

void TabPage::Open() {
    _isOpen = true;
    // Drawn above its siblings.
    Object().SetAsLastSibling();
    // The open page's button takes no clicks until OnClosed turns it on again.
    if (_btnTab) _btnTab->_pInteractable(false);
    if (_goContent) _goContent->SetActive(true);
}

void TabPage::OnClosed() {
    _isOpen = false;
    if (_btnTab) _btnTab->_pInteractable(true);
    if (_goContent) _goContent->SetActive(false);
}

std::vector<TabPage*> TabPage::Collect(SceneObject& root) {
    return root.GetComponentsInChildren<TabPage>(true);
}
