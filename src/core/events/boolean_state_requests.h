#pragma once
// Settles one on/off state between many independent requesters. Each files a request {source, priority, wanted
// state}; the state is driven to what the highest priority wants, to the default when nobody asks, and to the
// conflict answer when requests of the top priority disagree. The arbiter never holds the state itself: it reads
// it through a getter and applies a change through a setter, at once, inside the call that caused it.
//
//     BooleanStateRequests _inputBlocked([](bool on) { Input::SetBlocked(on); }, [] { return Input::Blocked(); },
//                                        false);
//     _inputBlocked.RequestState(*this, BooleanStateRequests::DEFAULT_PRIORITY, true);
//     ...
//     _inputBlocked.CancelRequest(*this);
//
// A source is any tracked object, compared by identity; a request whose source has died is dropped. `Context`
// is a ready-made source with a name.
#include "platform/base/enum.h"
#include "platform/base/ref.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

class VornDebugMenu;

class BooleanStateRequests {
public:
    // Which fields tell one request from another.
    QUIBBO_NESTED_ENUM(ERequestField, std::int32_t, NULL_ = 0, SOURCE = 1, PRIORITY = 2, STATE = 4,
                       DEFAULT_ID_FIELDS = 1)

    using DSetState = std::function<void(bool state)>;
    using DGetState = std::function<bool()>;

    struct Request {
        Ref<Tracked> _source;
        std::int32_t _priority = 0;
        bool _state = false;
    };

    // A request source with a readable name.
    class Context : public Tracked {
    public:
        explicit Context(std::string name = "Anon") : _name(std::move(name)) {}
        const std::string& ToString() const { return _name; }
        std::string _name;
    };

    static constexpr const char* LOG_TAG = "[BooleanStateRequests] ";
    static constexpr std::int32_t DEFAULT_PRIORITY = 0;

    BooleanStateRequests(DSetState setState, DGetState getState, bool defaultState,
                         ERequestField requestIdFields = ERequestField::SOURCE);
    virtual ~BooleanStateRequests() = default;

    void SetDefaultState(bool defaultState);
    void RequestState(const Tracked& source, std::int32_t priority, bool requestedState);
    // Files or updates when `wantRequest`, else removes the matching request.
    void RequestState(bool wantRequest, const Tracked& source, std::int32_t priority, bool wantState);
    void CancelRequest(const Tracked& source, std::int32_t priority, bool requestedState);
    void CancelRequest(const Tracked& source, std::int32_t priority);
    void CancelRequest(const Tracked& source, bool requestedState);
    void CancelRequest(const Tracked& source);
    void Clear();
    // In filing order; the action may cancel the request it is given.
    void ForEachStateRequest(const std::function<void(Tracked* source, std::int32_t priority, bool state)>& action);

    // "Current State: ..., Desired State: ..., Requests: ..." for the developer pages.
    std::string GetDebugInfoText();
    // A developer page on that text, read whenever it is drawn, with "Reset State" (as Clear). The page holds
    // this arbiter by address: it must not outlive it.
    std::shared_ptr<VornDebugMenu> CreateDebugMenu(const std::string& menuName);

protected:
    // The answer when requests of the top priority disagree.
    virtual bool ResolveConflict(std::int32_t priority);
    bool _defaultState;

private:
    using Requests = std::list<Request>;

    Requests::iterator FindRequest(const Tracked* source, std::int32_t priority, bool state);
    void AddStateRequest(const Tracked* source, std::int32_t priority, bool state);
    void RemoveStateRequest(const Tracked* source, std::int32_t priority, bool state);
    void RefreshState();
    bool GetDesiredState(bool isRefreshing);
    bool IsIdField(ERequestField field) const;

    DSetState _setState;
    DGetState _getState;
    ERequestField _requestIdFields;
    Requests _requests;
};

inline BooleanStateRequests::ERequestField operator|(BooleanStateRequests::ERequestField a,
                                                     BooleanStateRequests::ERequestField b) {
    return static_cast<BooleanStateRequests::ERequestField>(EnumInt(a) | EnumInt(b));
}
