#pragma once
// A level's rating as three stars, the earned ones bright and the rest dark.
#include "platform/scene/component.h"

#include <string>
#include <vector>

class Picture;

class LevelStars : public Component {
public:
    std::vector<Picture*> _imgStars;
    std::string _sprStar = "art/stars/gold";
    std::string _sprStarDark = "art/stars/dark";

    // Only a set of exactly three stars is changed.
    void Configure(int numberOfStars);
};
