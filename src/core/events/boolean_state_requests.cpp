/*
 * Keeps a list of requests and, when one is added, replaced or removed, works out the wanted
 * boolean and passes it to the setter. The request and cancel calls funnel into AddStateRequest
 * and RemoveStateRequest, which use FindRequest to look for a filed match and then call
 * RefreshState to apply what GetDesiredState computes. _requestIdFields governs the matching, so
 * it also decides which cancel overloads are accepted. Requests of dead sources stay listed until
 * GetDesiredState next walks the list.
 */
#include "core/events/boolean_state_requests.h"

#include "core/debug_menu/vorn_debug_menu_button.h"
#include "platform/base/type_name.h"

#include "platform/base/log.h"
#include "platform/base/programming_error.h"

#include <memory>
#include <typeinfo>

namespace {

std::string SourceName(const Tracked& source) {
    if (auto* context = dynamic_cast<const BooleanStateRequests::Context*>(&source)) return context->ToString();
    return TypeNameOf(source);
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// The setter can already run in here, when the getter's answer differs from the default, so both
// callbacks must be usable before construction ends.
BooleanStateRequests::BooleanStateRequests(DSetState setState, DGetState getState, bool defaultState,
                                           ERequestField requestIdFields)
    : _defaultState(defaultState),
      _setState(std::move(setState)),
      _getState(std::move(getState)),
      _requestIdFields(requestIdFields) {
    Require(_setState && _getState, "BooleanStateRequests needs both a setter and a getter");
    RefreshState();
}

void BooleanStateRequests::SetDefaultState(bool defaultState) {
    _defaultState = defaultState;
    RefreshState();
}

void BooleanStateRequests::RequestState(const Tracked& source, std::int32_t priority, bool requestedState) {
    AddStateRequest(&source, priority, requestedState);
}

void BooleanStateRequests::RequestState(bool wantRequest, const Tracked& source, std::int32_t priority,
                                        bool wantState) {
    if (wantRequest)
        AddStateRequest(&source, priority, wantState);
    else
        RemoveStateRequest(&source, priority, wantState);
}

void BooleanStateRequests::CancelRequest(const Tracked& source, std::int32_t priority, bool requestedState) {
    RemoveStateRequest(&source, priority, requestedState);
}

// Refused when STATE is an id field, since the source may then hold both a true and a false
// request. Otherwise the false passed on is a filler that FindRequest does not compare.
void BooleanStateRequests::CancelRequest(const Tracked& source, std::int32_t priority) {
    if (IsIdField(ERequestField::STATE)) {
        Log::Error("{}CancelRequest: Must specify requested state", LOG_TAG);
        return;
    }
    RemoveStateRequest(&source, priority, false);
}

void BooleanStateRequests::CancelRequest(const Tracked& source, bool requestedState) {
    if (IsIdField(ERequestField::PRIORITY)) {
        Log::Error("{}CancelRequest: Must specify priority", LOG_TAG);
        return;
    }
    RemoveStateRequest(&source, DEFAULT_PRIORITY, requestedState);
}

// Works only when neither priority nor state is an id field, as with the default SOURCE identity;
// otherwise the source alone could match several requests, and nothing is removed.
void BooleanStateRequests::CancelRequest(const Tracked& source) {
    if (IsIdField(ERequestField::PRIORITY)) {
        Log::Error("{}CancelRequest: Must specify priority", LOG_TAG);
        return;
    }
    if (IsIdField(ERequestField::STATE)) {
        Log::Error("{}CancelRequest: Must specify requested state", LOG_TAG);
        return;
    }
    RemoveStateRequest(&source, DEFAULT_PRIORITY, false);
}

void BooleanStateRequests::Clear() {
    _requests.clear();
    RefreshState();
}

void BooleanStateRequests::ForEachStateRequest(
    const std::function<void(Tracked* source, std::int32_t priority, bool state)>& action) {
    if (!action) return;
    for (auto it = _requests.begin(); it != _requests.end();) {
        // Stepped past first: the action may cancel the very request it is given.
        const Request request = *it++;
        // A source that has died but is not yet dropped arrives here as null. The action must not
        // remove the request after this one, because the iterator already points at it.
        action(request._source.Get(), request._priority, request._state);
    }
}

// A tie falls back to the default whatever the priority; an override can choose by it.
bool BooleanStateRequests::ResolveConflict(std::int32_t) {
    return _defaultState;
}

bool BooleanStateRequests::IsIdField(ERequestField field) const {
    return (EnumInt(_requestIdFields) & EnumInt(field)) != 0;
}

BooleanStateRequests::Requests::iterator BooleanStateRequests::FindRequest(const Tracked* source, std::int32_t priority,
                                                                           bool state) {
    // Only id fields can rule a request out, and the first survivor in filing order wins. With
    // SOURCE | STATE (1 | 4 = 5), 5 & 2 is 0, so a different priority still matches.
    for (auto it = _requests.begin(); it != _requests.end(); ++it) {
        if (IsIdField(ERequestField::SOURCE) && it->_source.Get() != source) continue;
        if (IsIdField(ERequestField::PRIORITY) && it->_priority != priority) continue;
        if (IsIdField(ERequestField::STATE) && it->_state != state) continue;
        return it;
    }
    return _requests.end();
}

void BooleanStateRequests::AddStateRequest(const Tracked* source, std::int32_t priority, bool state) {
    if (!source) {
        Log::Error("{}Can not add request with null source!", LOG_TAG);
        return;
    }
    Tracked* target = const_cast<Tracked*>(source);
    auto found = FindRequest(source, priority, state);
    if (found != _requests.end()) {
        // All three fields are compared here, not only the id fields. By SOURCE alone, (A, 0,
        // true) followed by (A, 5, true) matches and is overwritten in place with priority 5; an
        // exact repeat returns without a refresh.
        const bool changed = found->_source.Get() != source || found->_priority != priority || found->_state != state;
        if (!changed) return;
        *found = {Ref<Tracked>(target), priority, state};
    } else {
        _requests.push_back({Ref<Tracked>(target), priority, state});
    }
    RefreshState();
}

void BooleanStateRequests::RemoveStateRequest(const Tracked* source, std::int32_t priority, bool state) {
    if (!source) Log::Warning("{}Removing request with null source!", LOG_TAG);
    auto found = FindRequest(source, priority, state);
    if (found == _requests.end()) return;
    _requests.erase(found);
    RefreshState();
}

void BooleanStateRequests::RefreshState() {
    const bool desired = GetDesiredState(true);
    // Compared with the getter rather than a remembered value, so a state changed from outside is
    // pulled back at the next refresh.
    if (_getState() != desired) _setState(desired);
}

bool BooleanStateRequests::GetDesiredState(bool isRefreshing) {
    if (_requests.empty()) return _defaultState;
    std::int32_t best = INT32_MIN;
    bool result = _defaultState;
    bool conflict = false;
    bool removed = false;
    // With default false and (A, 0, false), (B, 5, true), (C, 5, false): A sets best to 0, B
    // raises it to 5 with true, and C ties but differs, so conflict is set. A later (D, 7, false)
    // would clear it, because a disagreement below the top priority does not count.
    for (auto it = _requests.begin(); it != _requests.end();) {
        if (!it->_source) {
            it = _requests.erase(it);
            removed = true;
            continue;
        }
        if (it->_priority > best) {
            best = it->_priority;
            result = it->_state;
            conflict = false;
        } else if (it->_priority == best && it->_state != result) {
            conflict = true;
        }
        ++it;
    }
    if (conflict) result = ResolveConflict(best);
    if (removed && !isRefreshing) RefreshState();
    return result;
}

// Not a pure read: working out the desired state also drops the requests of dead sources.
std::string BooleanStateRequests::GetDebugInfoText() {
    std::string text = fmt::format("Current State: {}\nDesired State: {}\nRequests:\n", BoolText(_getState()),
                                   BoolText(GetDesiredState(true)));
    for (const Request& request : _requests)
        if (Tracked* source = request._source.Get())
            text += fmt::format("{}: {} ({})\n", SourceName(*source), BoolText(request._state), request._priority);
    return text;
}

std::shared_ptr<VornDebugMenu> BooleanStateRequests::CreateDebugMenu(const std::string& menuName) {
    auto page = std::make_shared<VornDebugMenu>(menuName, true);
    page->AddInfoTextFunction([this] { return GetDebugInfoText(); }, false);
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "Reset State", [this] { Clear(); }));
    return page;
}
