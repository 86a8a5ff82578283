#pragma once
// The messages the shop shows through the game's one message box: a heading, a body and OK, or a question with
// yes and no. Texts come in already localised; `Format` fills "{0}" and `Highlight` marks a number inside a body.
#include <functional>
#include <string>
#include <string_view>

namespace ShopDialogues {

void ShowOK(const std::string& heading, const std::string& body);
// An explanation, with its body in the body face.
void ShowInfo(const std::string& heading, const std::string& body);
void ShowYesNo(const std::string& heading, const std::string& body, std::function<void()> onYes);
// The not-enough-coins message for a price the player cannot pay, naming how many coins are missing.
void ShowNotEnoughCoins(int cost);
std::string Format(std::string text, std::string_view value);
std::string Highlight(const std::string& text);

}  // namespace ShopDialogues
