/*
 * Fills one results portrait from plain values: ids are looked up in the game's collections and
 * become pictures, while the name, matches and wins become label text. The labels, the avatar and
 * frame pictures and the holders may be null, and what would go there is skipped; entries of the
 * star list must be set. Calls do not depend on each other, except that the two ways of writing
 * wins share one label, so the later call wins.
 */
#include "features/results/profile_pic_results.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/theme/palette.h"

void ProfilePicResults::_pAvatarID(const std::string& id) {
    _avatarID = id;
    const CollectionDatas* collections = GameData::_pCollections();
    // The id is stored before this check, so the getter answers it even when the pictures stay as
    // they were.
    if (id.empty() || !collections) return;
    const Avatar* avatar = collections->GetAvatar(id, true);
    // The fallback changes only the picture; the stored id remains the unknown one.
    if (!avatar) avatar = collections->_pAvatars()->_pDefaultItem();
    if (!avatar) return;
    if (_imgAvatar && !avatar->_pSpriteAssetRef().empty()) _imgAvatar->SetPicture(avatar->_pSpriteAssetRef());
    if (_imgAvatarBg && !avatar->_pBackground().empty()) _imgAvatarBg->SetPicture(avatar->_pBackground());
}

void ProfilePicResults::_pFrameID(const std::string& id) {
    _frameID = id;
    const CollectionDatas* collections = GameData::_pCollections();
    if (id.empty() || !collections) return;
    const Frame* frame = collections->GetFrame(id, true);
    if (!frame) frame = collections->_pFrames()->_pDefaultItem();
    if (frame && _imgFrame && !frame->_pSpriteAssetRef().empty()) _imgFrame->SetPicture(frame->_pSpriteAssetRef());
}

void ProfilePicResults::SetName(const std::string& name) {
    if (_txtName) _txtName->SetText(name);
}

void ProfilePicResults::SetMatchesAndWins(bool showMatches, int matches, bool fullMatchString, bool showWins,
                                          int wins) {
    if (!_txtMatches) return;
    // This switch covers the whole label, wins included. Wins without matches go through
    // SetTotalWins, which turns the label on itself.
    _txtMatches->Object().SetActive(showMatches);
    std::string line;
    if (showMatches) {
        if (fullMatchString) {
            // Only exactly 1 takes the singular wording; 0 matches reads as a plural.
            line = Text(matches == 1 ? "ScreenPopupResults.MatchesS" : "ScreenPopupResults.Matches");
            if (size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, std::to_string(matches));
        } else {
            line = std::to_string(matches);
        }
    }
    if (showWins)
        line += "</color>\n" + Text("ScreenPlayerProfile.Stats.TotalWins") + " <#FFFFFF>" + std::to_string(wins);
    _txtMatches->SetText(line);
}

void ProfilePicResults::SetTotalWins(int wins) {
    if (!_txtMatches) return;
    _txtMatches->Object().SetActive(true);
    _txtMatches->SetText(Text("ScreenPlayerProfile.Stats.TotalWins") + " <#FFFFFF>" + std::to_string(wins));
}

void ProfilePicResults::ShowPosition(bool show) {
    if (_sceneObjectPosition) _sceneObjectPosition->SetActive(show);
}

void ProfilePicResults::SetStars(bool showStars, int numStars, bool isLevelStars) {
    if (_sceneObjectStars) _sceneObjectStars->SetActive(showStars);
    for (size_t i = 0; i < _imgStars.size(); ++i) {
        Picture* star = _imgStars[i];
        // With numStars 2 and three pictures, indexes 0 and 1 are earned. The third is dark for a
        // level rating and hidden otherwise.
        const bool earned = static_cast<int>(i) < numStars;
        if (!isLevelStars) {
            star->Object().SetActive(earned);
            continue;
        }
        star->Object().SetActive(true);
        star->SetPicture(earned ? "art/stars/gold" : "art/stars/dark");
    }
}
