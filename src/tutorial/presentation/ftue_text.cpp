/*
 * Turns a text key or plain text into the words shown, by looking the key up once and then
 * replacing the placeholders one after another in the same string. A placeholder's value is
 * fetched only if the text holds that placeholder when its turn comes.
 */
#include "tutorial/presentation/ftue_text.h"

#include "content/collections/reward_manager.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "platform/base/number_text.h"
#include "platform/graphics/rich_text.h"
#include "services/localisation/project_localisation_facade.h"

namespace {

// The search goes on after the inserted text, so a replacement that itself contains `from` is not
// replaced again and the loop ends.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

namespace FtueText {

std::string Fill(const std::string& source) {
    std::string text = source;
    // A key without a node gives an empty text, not the key itself.
    if (text.starts_with("Ftue."))
        text = ProjectLocalisationFacade::HasNode(text) ? ProjectLocalisationFacade::GetLocalisedText(text) : "";
    if (text.find("{0}") != std::string::npos)
        ReplaceAll(text, "{0}",
                   "<color=#9D5DB8>" + RichTextLiteral(ControllerPlayerProfile::_pPlayerName()) + "</color>");
    if (text.find("{1}") != std::string::npos)
        ReplaceAll(
            text, "{1}",
            "<color=#FF8721>" + NumberText::Format(std::int64_t{ControllerPlayerProfile::_pCoins()}) + "</color>");
    if (text.find("{2}") != std::string::npos)
        ReplaceAll(text, "{2}", NumberText::Format(std::int64_t{RewardManager::GetNumTicketsInReward("FTUE_TICKETS")}));
    if (text.find("{3}") != std::string::npos) {
        const Chapter* chapter = GameData::_pChapterQuibbysVillage();
        // Without the chapter or its levels, {3} stays in the text as written.
        if (chapter && !chapter->_pLevels().empty())
            ReplaceAll(text, "{3}", NumberText::Format(std::int64_t{chapter->_pLevels().front()._matchesToWin}));
    }
    return text;
}

}  // namespace FtueText
