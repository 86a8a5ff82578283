#pragma once
// The base of the five chaos effects that hamper the player whose card they hit: dark clouds to swipe away, ice to
// tap apart, a whoosh that spins the card, lightning that greys the symbols one by one, and a whirlpool that swirls
// them. The in-game screen loads each from its template into its own container and starts it on the local
// player's card; story bosses set them off now and then. An effect is active while it hampers the player.
//
//     ChaosLightning* lightning = screen->_pChaosLightning();
//     if (lightning && !lightning->_pActive()) screen->InitialiseChaosLightning();
#include "content/config/ai_player.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

class ChaosBase : public Component {
public:
    virtual eChaosAbility _pType() const = 0;
    virtual void Initialise() {}
    virtual void Hide() {}

    bool _pActive() const { return _active; }
    // A new value raises `_OnStart` or `_OnStop`; the same value again does nothing. In an online match the local
    // player's chaos flag of this effect follows it, so that the other players see the effect and hold off.
    void _pActive(bool active);

    // The networked player flag that marks a player under the ability's effect; 0 for none.
    static int GetPlayerFlagFromType(eChaosAbility type);

    Event<> _OnStart;
    Event<> _OnStop;

protected:
    // The effect's own sound, then the cast sound every effect shares.
    static void PlayCastSounds(const char* own);

    bool _active = false;
};
