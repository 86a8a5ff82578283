/*
 * Words the shop's messages and hands them to the shared dialogue popup with the shop's choice of
 * font. The shortage message takes a localised text, puts the highlighted number of missing coins
 * in it through Format, and shows it with ShowOK.
 */
#include "features/shop/shop_dialogues.h"

#include "content/profile/controller_player_profile.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/frame/ui_data.h"

namespace ShopDialogues {

void ShowOK(const std::string& heading, const std::string& body) {
    ScreenPopupDialogue::ShowOK(heading, body, {}, true, ScreenPopupDialogue::eFont::LUCKIEST_GUY);
}

void ShowInfo(const std::string& heading, const std::string& body) {
    ScreenPopupDialogue::ShowOK(heading, body, {}, true, ScreenPopupDialogue::eFont::PASSION_ONE);
}

void ShowYesNo(const std::string& heading, const std::string& body, std::function<void()> onYes) {
    ScreenPopupDialogue::ShowYesNo(heading, body, std::move(onYes), {}, true, true,
                                   ScreenPopupDialogue::eFont::LUCKIEST_GUY);
}

// Expects a cost above the player's coins, as the difference is shown unchecked. A cost of 500
// with 380 coins reports 120; with 499 it reports 1 and takes the singular text.
void ShowNotEnoughCoins(int cost) {
    const int missing = cost - ControllerPlayerProfile::_pCoins();
    const std::string key = missing == 1 ? "Shop.NotEnoughCoins.Message.Single" : "Shop.NotEnoughCoins.Message";
    ShowOK(ProjectLocalisationFacade::GetLocalisedText("Shop.NotEnoughCoins.Title"),
           Format(ProjectLocalisationFacade::GetLocalisedText(key), Highlight(std::to_string(missing))));
}

std::string Format(std::string text, std::string_view value) {
    const std::string_view token = "{0}";
    // The search resumes after the inserted value, so a value that itself holds the token isn't
    // replaced again and can't loop forever.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

std::string Highlight(const std::string& text) {
    return UIData::HighlightText(text);
}

}  // namespace ShopDialogues
