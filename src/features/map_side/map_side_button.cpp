/*
 * Fills in the side button's title and time plate; the setters can be called at every update, as
 * they touch the scene only when a value differs, and they pass over parts the layout has not set.
 */
#include "features/map_side/map_side_button.h"

#include "content/config/global_defines.h"
#include "platform/base/date_time.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"

void MapSideButton::SetTitle(const std::string& title) {
    if (_txtTitle && _txtTitle->Text() != title) _txtTitle->SetText(title);
}

void MapSideButton::SetTitleVisible(bool visible) {
    if (_txtTitle && _txtTitle->Object().IsActiveSelf() != visible) _txtTitle->Object().SetActive(visible);
}

void MapSideButton::SetEndsIn(const TimeSpan& left) {
    // Zero or negative time becomes an empty string, which hides the plate.
    SetEndsIn(left.Ticks() > 0 ? GlobalDefines::TimeSpanToFormattedTimeString(left) : std::string());
}

void MapSideButton::SetEndsIn(const std::string& time) {
    if (_goEndsIn && _goEndsIn->IsActiveSelf() != !time.empty()) _goEndsIn->SetActive(!time.empty());
    if (_txtEndsIn && !time.empty() && _txtEndsIn->Text() != time) _txtEndsIn->SetText(time);
}
