/*
 * Holds one set of session callbacks for the whole process, made on first use and replaced whole
 * by Set.
 */
#include "ads_analytics/analytics/project/online_session_facts.h"

#include <utility>

namespace {

OnlineSessionFacts& Facts() {
    static OnlineSessionFacts facts;
    return facts;
}

}  // namespace

void OnlineSessionFacts::Set(OnlineSessionFacts facts) {
    Facts() = std::move(facts);
}

const OnlineSessionFacts& OnlineSessionFacts::Get() {
    return Facts();
}
