#pragma once
// A round played as a quick player would, through the driver: the shared symbol of every pair tapped as soon as the
// cards are down, until the round ends. The round's state at its end comes back ("END_ROUND", "WINNER" or
// "KEEP_PLAYING"; another state when it had not ended after `turns` looks).
#include "app/drive/driver.h"
#include "platform/base/json.h"

#include <string>

inline std::string PlayRoundByTaps(Driver& driver, int turns = 400) {
    std::string round;
    for (int turn = 0; turn < turns; ++turn) {
        const JsonPtr state = Json::Parse(driver.Command("state"));
        round = state->Get("round")->String();
        if (round == "END_ROUND" || round == "WINNER" || round == "KEEP_PLAYING") break;
        JsonPtr shared;
        for (const JsonPtr& symbol : state->Get("symbols")->Elements())
            if (symbol->Get("shared")->Bool()) shared = symbol;
        if (round == "WAIT_CLICK" && shared) {
            driver.Command("down " + std::to_string(shared->Get("x")->Int()) + " " +
                           std::to_string(shared->Get("y")->Int()));
            driver.Command("up");
        }
        driver.RunSeconds(0.3);
    }
    return round;
}
