#pragma once
// The device's share sheet. On a desktop the sheet is the clipboard: what would be shared is put there for the
// player to paste wherever they like. It is opened once per share and reports nothing back.
#include <string>

namespace SystemShareFacade {

void Init();
void ShareText(const std::string& text);
void ShareFile(const std::string& filePath, const std::string& mimeType);
// The last text handed to the sheet, for the game's own tests and the developer pages.
const std::string& LastShared();

}  // namespace SystemShareFacade
