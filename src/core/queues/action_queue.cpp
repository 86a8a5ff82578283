#include "core/queues/action_queue.h"

#include "platform/base/log.h"

#include <algorithm>
#include <unordered_set>

ActionQueue::ActionQueue(std::string name)
    : _name(std::move(name)),
      _isPausedRequests([this](bool paused) { _isPaused = paused; }, [this] { return _isPaused; }, false,
                        BooleanStateRequests::ERequestField::SOURCE) {
    Reset();
}

std::int32_t ActionQueue::AddAction(Action action, DOnActionAdded onActionAdded, bool isAsyncAction, std::string name,
                                    GroupId groupId, EActionStart start) {
    if (!action) return -1;
    const std::int32_t id = _sActionIdGenerator()._pNew();
    auto node = std::make_shared<Node>(
        Node{id, std::move(action), isAsyncAction, name.empty() ? ACTION_NAME_DEFAULT : std::move(name)});
    if (!groupId.IsNone()) SetActionGroup(id, groupId);
    node->_state = EActionState::WAITING;
    if (start == EActionStart::LAST)
        _nodes.push_back(node);
    else
        _nodes.insert(_nodes.begin() + _nextNode, node);
    if (onActionAdded) onActionAdded(id);
    // The callback may have reset or filled the queue: start this action only when it is still next in line.
    if (start == EActionStart::NOW && CanStartNextAction() && _nodes[_nextNode] == node) DoNextAction();
    return id;
}

void ActionQueue::OnActionComplete(std::int32_t actionId) {
    NodePtr node = FindNode(actionId);
    if (!node) {
        Log::Warning("{}Failed to find action {}", _pLogTag(), actionId);
        return;
    }
    switch (node->_state) {
        case EActionState::ACTIVE: SetActionState(node, EActionState::COMPLETE); break;
        case EActionState::CANCELLED: break;
        default: Log::Error("{}Unexpected action state: {}", _pLogTag(), node->_state);
    }
}

void ActionQueue::DoActions(DIsNextActionAllowed isNextActionAllowed) {
    while (CanStartNextAction() && (!isNextActionAllowed || isNextActionAllowed())) DoNextAction();
}

void ActionQueue::DoActions(float maxSeconds, DGetSystemSeconds getSystemSeconds) {
    const float started = getSystemSeconds();
    DoActions([&] { return getSystemSeconds() - started < maxSeconds; });
}

void ActionQueue::DoBatchOfActions(std::int32_t numActionsToStart) {
    std::int32_t budget = numActionsToStart - _numActive;
    if (budget <= 0) return;
    DoActions([&budget] { return budget-- > 0; });
}

void ActionQueue::DoConcurrentActions(std::int32_t maxConcurrent) {
    DoActions([this, maxConcurrent] { return maxConcurrent < 0 || _numActive < maxConcurrent; });
}

void ActionQueue::DoNextAction() {
    NodePtr node = _nodes[_nextNode];
    ++_nextNode;
    if (!node) {
        Log::Error("{}Null node!", _pLogTag());
        return;
    }
    switch (node->_state) {
        case EActionState::WAITING: {
            SetActionState(node, EActionState::ACTIVE);
            // The action is taken out of the node: ending it drops the node's reference, which may happen while
            // it runs.
            Action action = std::move(node->_action);
            node->_action = nullptr;
            if (action) action();
            // An action that cancelled itself, completed itself or reset the queue has ended already.
            if (!node->_isAsync && node->_state == EActionState::ACTIVE && FindNode(node->_actionId) == node)
                SetActionState(node, EActionState::COMPLETE);
            break;
        }
        case EActionState::CANCELLED: break;
        default: Log::Error("{}Unexpected action state: {}", _pLogTag(), node->_state);
    }
}

void ActionQueue::SetActionState(const NodePtr& node, EActionState newState) {
    if (node->_state == newState) return;
    if (node->_state == EActionState::ACTIVE) --_numActive;
    node->_state = newState;
    switch (newState) {
        case EActionState::ACTIVE: OnActionStarted(*node); break;
        case EActionState::COMPLETE:
        case EActionState::CANCELLED: OnActionEnded(node); break;
        default: break;
    }
}

void ActionQueue::OnActionStarted(const Node& node) {
    ++_numActive;
    _pOnActionStarted.Raise(node._actionId);
}

void ActionQueue::OnActionEnded(const NodePtr& node) {
    node->_action = nullptr;
    _pOnActionEnded.Raise(node->_actionId);
    if (_pIsAllActionsEnded()) OnAllActionsEnded();
    if (_removePolicy == EActionRemovePolicy::ON_ONE_ENDED) RemoveAction(node);
}

void ActionQueue::OnAllActionsEnded() {
    // Actions that the handlers add must survive the clearing below, so only what was listed before is cleared.
    std::vector<NodePtr> ended;
    if (_removePolicy == EActionRemovePolicy::ON_ALL_ENDED) ended = _nodes;
    _pOnAllActionsEnded.Raise();
    if (_removePolicy != EActionRemovePolicy::ON_ALL_ENDED) return;
    if (_pIsAllActionsEnded()) {
        Reset();
        return;
    }
    for (const NodePtr& node : ended) RemoveAction(node);
}

void ActionQueue::RemoveAction(const NodePtr& node) {
    auto found = std::find(_nodes.begin(), _nodes.end(), node);
    if (found == _nodes.end()) return;
    if (found - _nodes.begin() < _nextNode) --_nextNode;
    _nodes.erase(found);
}

void ActionQueue::Reset() {
    _nodes.clear();
    _actionGroups.clear();
    _nextNode = 0;
    _numActive = 0;
}

ActionQueue::NodePtr ActionQueue::FindNode(std::int32_t actionId) const {
    for (const NodePtr& node : _nodes)
        if (node && node->_actionId == actionId) return node;
    return nullptr;
}

void ActionQueue::SetActionGroup(std::int32_t actionId, const GroupId& groupId) {
    _actionGroups[groupId].push_back(actionId);
}

const std::vector<std::int32_t>* ActionQueue::FindActionGroup(const GroupId& groupId) const {
    auto found = _actionGroups.find(groupId);
    return found == _actionGroups.end() ? nullptr : &found->second;
}

void ActionQueue::CancelAction(std::int32_t actionId) {
    NodePtr node = FindNode(actionId);
    // An action that has ended already stays as it ended: cancelling it again would report its end twice.
    if (!node || (node->_state != EActionState::WAITING && node->_state != EActionState::ACTIVE)) return;
    SetActionState(node, EActionState::CANCELLED);
}

void ActionQueue::CancelActions(const GroupId& groupId) {
    const auto* group = FindActionGroup(groupId);
    if (!group) return;
    // A copy: the handlers may add to the group or reset the queue.
    const std::vector<std::int32_t> ids = *group;
    for (std::int32_t id : ids) CancelAction(id);
}

bool ActionQueue::IsAllActionsEnded(const GroupId& groupId) const {
    if (groupId.IsNone()) return _pIsAllActionsEnded();
    const auto* group = FindActionGroup(groupId);
    if (!group) return true;
    for (std::int32_t id : *group) {
        NodePtr node = FindNode(id);
        if (node && node->_state != EActionState::COMPLETE && node->_state != EActionState::CANCELLED) return false;
    }
    return true;
}

void ActionQueue::PauseQueue(bool wantPaused, const Tracked& requester) {
    _isPausedRequests.RequestState(wantPaused, requester, BooleanStateRequests::DEFAULT_PRIORITY, true);
}
