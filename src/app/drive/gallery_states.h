#pragma once
// The filled, typical states in which the gallery draws the screens that show nothing until something configures
// them: a message in the dialogue, a code in the redeem popup, and so on.
class Level;

namespace GalleryStates {

void Install();
// The popups that follow a round.
void InstallRoundEnd();
// The shop's and the collections' part of it.
void InstallShop();
// The daily features and the event seasons.
void InstallDaily();
// The story's chapter popups, comics and cutscene.
void InstallStory();
// The online match's results and in-game screen.
void InstallOnline();
// The online chaos table's effects, chaos controls and chat.
void InstallParty();
// The developer screens: the exposed fields, the debug overlay.
void InstallDeveloper();

// The first chapter's first regular level against an opponent.
const Level* FirstLevelAgainstAnOpponent();
// A new player's first lesson, done: the gallery's rounds are those of a player past it.
void PutFirstLessonBehind();
// The table configured for `level` stands in its chapter's landscape, as it does for a player past the first round:
// the gallery's player is still new, and a new player's first round stands on the plain sky.
void StandInItsLandscape(const Level& level);
// The online duel's two players on their panels, two pairs to one: the player, and Ziblie opposite them, as a
// chaos table shows them while the online controller runs a match.
void SeatTheDuelsPlayers();
// Both players' pills show the pairs `level`'s round starts with, as its start shows them: the gallery deals its own
// tables, which start no round, and its player is still in the first lesson, whose round counts no opponent's pairs.
void ShowTheCountsItStartsWith(const Level& level);

}  // namespace GalleryStates
