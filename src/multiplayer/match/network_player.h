#pragma once
// The networked record of one participant of an online session, a human player or a computer player. A human
// player's device spawns its own record when it joins; the master spawns the computer players'. The spawner owns
// the record and is its only writer; every other peer holds a copy. It carries what the others need to know of the
// participant (number, name and items, bracket, deck, flags, freeze-out, bottom card, host) and the participant's
// own remote calls.
//
//     NetworkPlayer* record = ControllerNetwork::_pInstance()->GetNetPlayerInstance(1);
//     if (record && !record->_pIsFrozenOut()) ...
//
// Until the master has handed a number over, a record reads as PLAYER_1. On the master the number is valid at
// once; elsewhere about a second later, when the owner has written it.
#include "content/config/ai_player.h"
#include "content/config/remote_player.h"
#include "platform/session/network_behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

class NetworkGame;

class NetworkPlayer : public NetworkBehaviour, public NetPlayerFlags {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "NetworkPlayer - ";
    static constexpr int DATA_VERSION = 1;
    static constexpr float TIME_AI_CHOOSE_MIN = 0.75f;
    static constexpr float TIME_AI_CHOOSE_MAX = 2.0f;
    static constexpr float TIME_AI_MIN_SYMBOL_ADDITION = 3.0f;
    static constexpr float TIME_AI_USE_CHAOS_MIN = 1.0f, TIME_AI_USE_CHAOS_MAX = 5.0f;
    static constexpr float CHANCE_AI_INCORRECT_MIN = 0.0f, CHANCE_AI_INCORRECT_MAX = 0.15f;

    // The words, in their wire order.
    static constexpr int W_PLAYER_NUMBER = 0, W_NAME = 1, W_INPUT_TEST = 34, W_DATA_VERSION = 35, W_FLAGS = 36,
                         W_SCORE = 37, W_BRACKET = 38, W_IMAGE_SET = 39, W_AVATAR = 40, W_FRAME = 73, W_BANNER = 106,
                         W_CHAT_STYLE = 139, W_INCORRECT_TAP = 172, W_BOTTOM_CARD = 173, W_IS_AI = 174,
                         W_REAL_PLAYER_ID = 175, W_IS_HOST = 176, W_FROZEN_OUT = 177, WORDS = 178;

    // On the master its own copy; elsewhere the networked word. Writing on the owner writes the word too.
    eRemotePlayer _pPlayerNumber() const;
    void _pPlayerNumber(eRemotePlayer number);
    int _pPlayerNumberInt() const { return Word(W_PLAYER_NUMBER); }

    std::string _pPlayerName() const { return TextWords(W_NAME); }
    void _pPlayerName(std::string_view name) { SetTextWords(W_NAME, name); }
    std::string _pPlayerAvatarId() const { return TextWords(W_AVATAR); }
    void _pPlayerAvatarId(std::string_view id) { SetTextWords(W_AVATAR, id); }
    std::string _pPlayerFrameId() const { return TextWords(W_FRAME); }
    void _pPlayerFrameId(std::string_view id) { SetTextWords(W_FRAME, id); }
    std::string _pPlayerBannerId() const { return TextWords(W_BANNER); }
    void _pPlayerBannerId(std::string_view id) { SetTextWords(W_BANNER, id); }
    std::string _pPlayerChatStyleId() const { return TextWords(W_CHAT_STYLE); }
    void _pPlayerChatStyleId(std::string_view id) { SetTextWords(W_CHAT_STYLE, id); }
    bool _pInputTest() const { return Word(W_INPUT_TEST) != 0; }
    void _pInputTest(bool on) { SetWord(W_INPUT_TEST, on ? 1 : 0); }
    int _pDataVersion() const { return Word(W_DATA_VERSION); }
    int _pNetworkedFlags() const { return Word(W_FLAGS); }
    int _pPlayerScore() const { return Word(W_SCORE); }
    int _pPlayerBracket() const { return Word(W_BRACKET); }
    void _pPlayerBracket(int bracket) { SetWord(W_BRACKET, bracket); }
    // An image set out of range from the wire reads as the classic deck.
    int _pImageSetToUse() const;
    void _pImageSetToUse(int imageSet) { SetWord(W_IMAGE_SET, imageSet); }
    int _pIncorrectTapIndex() const { return Word(W_INCORRECT_TAP); }
    int _pBottomCardDeckIndex() const { return Word(W_BOTTOM_CARD); }
    bool _pIsAi() const { return Word(W_IS_AI) != 0; }
    void _pIsAi(bool on) { SetWord(W_IS_AI, on ? 1 : 0); }
    int _pRealPlayerId() const { return Word(W_REAL_PLAYER_ID); }
    bool _pIsHost() const { return Word(W_IS_HOST) != 0; }
    int _pTimerFrozenOut() const { return Word(W_FROZEN_OUT); }

    // Owned here and not a computer player's; true too for a record not yet spawned.
    bool _pIsLocalPlayer() const;
    bool _pIsLocalAi() const;
    bool _pIsLocal() const;
    bool _pIsFrozenOut() const;
    bool _pHasChaosAffectActive() const { return (_flags & CHAOS_ALL) != 0; }
    // The owner's member number; 0 without a session.
    PlayerRef _pPlayerRef() const;
    std::int64_t _pPlayerObjectId() const { return IsSpawned() ? ObjectId() : 0; }
    bool _pIsValid() const { return IsSpawned(); }
    bool _pHasRunner() const;
    bool _pInputTestFromMsg() const { return _inputTestFromMsg; }

    // The computer players' speed and accuracy by the bracket of this device's own player.
    static float _pBracketDifficultyMultiplier();
    static float _pTimeAiChooseMax();
    static float _pTimeAiChooseNext();
    static float _pChanceAiIncorrectMax();
    static float _pChanceAiIncorrectNext();
    static float _pTimeAiUseChaosNext();

    // --- Remote calls; false when this peer may not send them ---
    // A right tap, run on every peer; a wrong one, shown on the others.
    bool Rpc_OnRemotePlayerCorrectTap(int index, int playerId, int hand);
    bool Rpc_OnRemotePlayerIncorrectTap(int index, int playerId, int hand);
    bool Rpc_OnChaosAbilityCastOnUs(eChaosAbility ability, int playerNumberCaster);
    bool Rpc_InputTestPressed(bool pressed);
    // The owner's chat: an emoji's or a phrase's id to every player, this one included.
    bool Rpc_ShowEmoji(const std::string& id);
    bool Rpc_ShowChatPhrase(const std::string& id);

    // A wrong tap of this participant: freezes it for the wrong-symbol time; `broadcast` tells the other peers.
    void OnIncorrectTap(int imageIndex, bool broadcast);
    // The computer player of a party match: a new hand, and its step every frame (on the master).
    void OnDealAi();
    void UpdateAI(NetworkGame* game);

    bool CheckFlag(int flag) const { return (_flags & flag) != 0; }
    void SetFlag(int flag, bool set);
    // On the owner: the flags go back to none at a match's end.
    void OnGameEnd();
    // The master's hand-over: its own copy at once, the owner's word a second later.
    void SetPlayerNumberAfterDelay(eRemotePlayer number);
    // The master asks a participant it has no number for to leave.
    void RemoveFromSession();

protected:
    int WordCount() const override { return WORDS; }
    void Spawned() override;
    void Despawned() override;
    void FixedUpdateNetwork() override;
    void OnNetworkChanged(const std::vector<int>& words) override;

private:
    void OnNetworkPlayerNumberChanged();
    void OnChaosAbilityCastOnUs(eChaosAbility ability, int playerNumberCaster);
    void RegisterTapCalls();
    void RegisterChatCalls();
    void UpdateBottomCardWord();
    NetworkGame* Game() const;

    int _aiChaosIndexHeld = -1;
    eChaosAbility _aiChaosActive = eChaosAbility::NONE;
    float _aiTimerChaosActive = 0, _aiTimerChaosSpawn = 0, _aiTimerChaosUse = 0;
    float _aiChooseTime = 0, _aiIncorrectChance = 0;
    std::string _aiMatchingSymbolID;
    std::vector<int> _aiIncorrectIndexes;

    bool _inputTestFromMsg = false;
    int _flags = 0;
    eRemotePlayer _playerNumber = eRemotePlayer::PLAYER_1;
};
