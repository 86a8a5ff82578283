/*
 * Sets three star pictures from a rating: 2 gives bright, bright, dark.
 */
#include "flow/portraits/level_stars.h"

#include "platform/widgets/picture.h"

// A rating of 0 or less darkens all three, 3 or more brightens them; null pictures are skipped.
void LevelStars::Configure(int numberOfStars) {
    if (_imgStars.size() != 3) return;
    for (int i = 0; i < 3; ++i)
        if (_imgStars[i]) _imgStars[i]->SetPicture(i < numberOfStars ? _sprStar : _sprStarDark);
}
