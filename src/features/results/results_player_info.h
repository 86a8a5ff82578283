#pragma once
// One line of a round's results: who played, with what look, and what they made of it. The round builds one line
// for each player when it ends and hands the list to the results popup of its mode.
#include <string>

struct ResultsPlayerInfo {
    std::string _avatarID, _frameID, _bannerID;
    std::string _name;
    bool _displayMatches = false;
    int _matches = 0;
    int _score = 0;
    // The matches line as a sentence rather than a bare number.
    bool _displayFullMatchString = false;
    bool _showStars = false;
    int _numStars = 0;
    // The stars are the level's rating: all three show, the unearned ones dark.
    bool _isLevelStars = false;
    bool _showPosition = false;
    int _totalWins = 0;
    int _playerNumber = 0;  // the player's seat, from 0
    bool _isLocalPlayer = false;

    const std::string& _pAvatarID() const { return _avatarID; }
    const std::string& _pFrameID() const { return _frameID; }
    const std::string& _pName() const { return _name; }
    bool _pDisplayMatches() const { return _displayMatches; }
    int _pMatches() const { return _matches; }
    bool _pShowStars() const { return _showStars; }
    int _pNumStars() const { return _numStars; }
    bool _pIsLevelStars() const { return _isLevelStars; }
    int _pTotalWins() const { return _totalWins; }
};
