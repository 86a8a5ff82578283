#pragma once
// One button of the map's side column: an icon, a title under it and, for a feature that waits, the time left.
#include "ui/buttons/project_button.h"

#include <string>

class Label;
class Picture;
class SceneObject;
class TimeSpan;

class MapSideButton : public ProjectButton {
public:
    void SetTitle(const std::string& title);
    void SetTitleVisible(bool visible);
    // The time left shows only while some remains.
    void SetEndsIn(const TimeSpan& left);
    void SetEndsIn(const std::string& time);
    Picture* _pImgIcon() const { return _imgIcon; }
    Picture* _pImgIconOutline() const { return _imgIconOutline; }

    // Set by the layout.
    Label* _txtTitle = nullptr;
    SceneObject* _goEndsIn = nullptr;
    Label* _txtEndsIn = nullptr;
    Picture* _imgIcon = nullptr;
    Picture* _imgIconOutline = nullptr;
};
