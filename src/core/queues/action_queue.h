#pragma once
// A named, ordered queue of actions that its owner pumps. An action waits until the owner asks for more work and
// the queue allows it; a synchronous action ends when its call returns, an asynchronous one when the owner reports
// its id complete. Actions go to the end, to the front of the waiting ones, or start at once; they can be grouped
// under a key, cancelled one by one or by group, and the queue can be paused by any number of requesters.
//
//     ActionQueue saves("Saves");
//     saves.AddAction([] { WriteSlot(); });                              // synchronous
//     saves.AddAction([&] { Upload(done); }, [&](int id) { uploadId = id; }, true);
//     saves.DoConcurrentActions(2);                                       // once a frame
//     ... when the upload answers: saves.OnActionComplete(uploadId);
//
// The queue owns no thread and no timer. Ids come from one counter shared by every queue and never reset. Actions
// and handlers may call back into the queue: each loop re-reads the list, the counts and the pause state.
#include "core/events/boolean_state_requests.h"
#include "core/events/job_counter.h"
#include "platform/base/enum.h"
#include "platform/base/event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

class ActionQueue {
public:
    static constexpr const char* QUEUE_NAME_DEFAULT = "unnamed queue";
    static constexpr const char* ACTION_NAME_DEFAULT = "unnamed action";

    QUIBBO_NESTED_ENUM(EActionState, std::int32_t, NULL_ = 0, WAITING = 1, ACTIVE = 2, COMPLETE = 3, CANCELLED = 4)
    QUIBBO_NESTED_ENUM(EActionStart, std::int32_t, LAST = 0, NEXT = 1, NOW = 2)
    // When ended actions leave the list: all together once everything has ended, each as it ends, or only by Reset.
    QUIBBO_NESTED_ENUM(EActionRemovePolicy, std::int32_t, ON_ALL_ENDED = 0, ON_ONE_ENDED = 1, UNMANAGED = 2)

    // The key of a group: an object's identity, a number or a text. The default key is no group.
    class GroupId {
    public:
        GroupId() = default;
        GroupId(std::nullptr_t) {}
        GroupId(const void* object) : _value(object) {}
        GroupId(std::int64_t number) : _value(number) {}
        GroupId(int number) : _value(std::int64_t{number}) {}
        GroupId(std::string text) : _value(std::move(text)) {}
        GroupId(const char* text) : _value(std::string(text)) {}
        bool IsNone() const { return std::holds_alternative<std::monostate>(_value); }
        bool operator==(const GroupId&) const = default;
        size_t Hash() const { return std::hash<Value>()(_value); }

    private:
        using Value = std::variant<std::monostate, const void*, std::int64_t, std::string>;
        Value _value;
    };

    using Action = std::function<void()>;
    using DOnActionAdded = std::function<void(std::int32_t actionId)>;
    using DIsNextActionAllowed = std::function<bool()>;
    using DGetSystemSeconds = std::function<float()>;

    ActionQueue() : ActionQueue(QUEUE_NAME_DEFAULT) {}
    explicit ActionQueue(std::string name);
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    std::string _pLogTag() const { return "[ActionQueue:" + _name + "] "; }
    bool _pIsNextAction() const { return _nextNode < std::int32_t(_nodes.size()); }
    // Nothing waits; actions may still run.
    bool _pIsEmpty() const { return _nextNode == std::int32_t(_nodes.size()); }
    bool _pIsAllActionsEnded() const { return _pIsEmpty() && _numActive == 0; }
    std::int32_t _pTotalCount() const { return std::int32_t(_nodes.size()); }
    std::int32_t _pActiveCount() const { return _numActive; }

    void SetActionRemovePolicy(EActionRemovePolicy removePolicy) { _removePolicy = removePolicy; }

    // Lists a new action and returns its id; -1 for an empty action. `onActionAdded` hears the id before the
    // action can start, so that a completion report can be tied to it first. NOW starts it at once, past any
    // limit the owner applies, unless the queue is paused.
    std::int32_t AddAction(Action action, DOnActionAdded onActionAdded = {}, bool isAsyncAction = false,
                           std::string name = {}, GroupId groupId = {}, EActionStart start = EActionStart::LAST);
    // The owner reports that an asynchronous action has finished.
    void OnActionComplete(std::int32_t actionId);

    // The pump: starts waiting actions while the queue is not paused and the permission (when given) allows.
    void DoActions(DIsNextActionAllowed isNextActionAllowed = {});
    void DoActions(std::int32_t maxActions) { DoBatchOfActions(maxActions); }
    // Starts actions until `maxSeconds` of the given clock have passed since the call began.
    void DoActions(float maxSeconds, DGetSystemSeconds getSystemSeconds);
    // Starts actions until `numActionsToStart` run; passing over a cancelled action uses up one start.
    void DoBatchOfActions(std::int32_t numActionsToStart);
    // Starts actions while fewer than `maxConcurrent` run; negative: no limit.
    void DoConcurrentActions(std::int32_t maxConcurrent);

    // Forgets every action and group, silently; running asynchronous actions are forgotten too.
    void Reset();
    // A waiting action is never started; a running one ends at once and its later report is ignored.
    void CancelAction(std::int32_t actionId);
    void CancelActions(const GroupId& groupId);
    // For no group: the whole queue. An unknown or empty group has ended.
    bool IsAllActionsEnded(const GroupId& groupId) const;
    // Paused while any requester asks for it; unpausing starts nothing until the next pump.
    void PauseQueue(bool wantPaused, const Tracked& requester);

    Event<std::int32_t> _pOnActionStarted;
    Event<std::int32_t> _pOnActionEnded;
    Event<> _pOnAllActionsEnded;

private:
    struct Node {
        std::int32_t _actionId;
        Action _action;
        bool _isAsync;
        std::string _name;
        EActionState _state = EActionState::NULL_;
    };
    using NodePtr = std::shared_ptr<Node>;
    struct GroupHash {
        size_t operator()(const GroupId& id) const { return id.Hash(); }
    };

    static SimpleIntegerIdGenerator& _sActionIdGenerator() {
        static SimpleIntegerIdGenerator generator;
        return generator;
    }

    bool CanStartNextAction() const { return !_isPaused && _pIsNextAction(); }
    void DoNextAction();
    void SetActionState(const NodePtr& node, EActionState newState);
    void OnActionStarted(const Node& node);
    void OnActionEnded(const NodePtr& node);
    void OnAllActionsEnded();
    void RemoveAction(const NodePtr& node);
    NodePtr FindNode(std::int32_t actionId) const;
    void SetActionGroup(std::int32_t actionId, const GroupId& groupId);
    const std::vector<std::int32_t>* FindActionGroup(const GroupId& groupId) const;

    std::string _name;
    EActionRemovePolicy _removePolicy = EActionRemovePolicy::ON_ALL_ENDED;
    std::vector<NodePtr> _nodes;
    std::unordered_map<GroupId, std::vector<std::int32_t>, GroupHash> _actionGroups;
    std::int32_t _nextNode = 0;
    std::int32_t _numActive = 0;
    bool _isPaused = false;
    BooleanStateRequests _isPausedRequests;
};
