#include "features/shop/shop_dialogues.h"

#include "content/profile/controller_player_profile.h"
#include "platform/base/log.h"
#include "services/localisation/project_localisation_facade.h"

namespace ShopDialogues {

void ShowOK(const std::string& heading, const std::string& body) {
    Log::Info("[ShopDialogues] {}: {}", heading, body);
    // PENDING: ScreenPopupDialogue (ShowOK with the heading and body, closing on OK, font LUCKIEST_GUY)
}

void ShowYesNo(const std::string& heading, const std::string& body, std::function<void()> onYes) {
    Log::Info("[ShopDialogues] {}: {}", heading, body);
    // PENDING: ScreenPopupDialogue (ShowYesNo closing on yes and on no, font LUCKIEST_GUY; yes runs onYes)
    (void)onYes;
}

void ShowNotEnoughCoins(int cost) {
    const int missing = cost - ControllerPlayerProfile::_pCoins();
    const std::string key = missing == 1 ? "Shop.NotEnoughCoins.Message.Single" : "Shop.NotEnoughCoins.Message";
    ShowOK(ProjectLocalisationFacade::GetLocalisedText("Shop.NotEnoughCoins.Title"),
           Format(ProjectLocalisationFacade::GetLocalisedText(key), Highlight(std::to_string(missing))));
}

std::string Format(std::string text, std::string_view value) {
    const std::string_view token = "{0}";
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

std::string Highlight(const std::string& text) {
    // PENDING: UIData (HighlightText with the theme's highlight colour)
    return text;
}

}  // namespace ShopDialogues
