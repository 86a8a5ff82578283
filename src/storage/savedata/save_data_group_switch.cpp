// Switching a save-data group to another backend, one switch at a time, and moving its values there.
#include "platform/base/log.h"
#include "storage/savedata/save_data_group.h"

using Group = SaveDataGroup;
using BackendParams = Group::BackendParams;

void Group::SetBackend(const BackendParams& params) {
    if (_isLoading || _isSwitching || !_backendParamsQueue.empty())
        QueueBackend(params);
    else
        SwitchBackendNow(params);
}

void Group::OnDefaultBackendChanged() {
    if (!_backendParams._pUseDefaultBackend()) return;
    // Holds on to the previous default, so that the switch below has an old side to move the values from.
    _backendParams.SetToNonDefaultBackend();
    SetBackend(BackendParams::DefaultBackend(_backendParams._pIsPrefixKeys()));
}

void Group::QueueBackend(const BackendParams& params) {
    // Compared with the newest waiting switch, which is where the group must end up; an older one that happens
    // to be equal is still applied in its turn.
    if (!_backendParamsQueue.empty() && BackendParams::Equals(_backendParamsQueue.back(), params)) return;
    _loadJobs.BeginJob();
    _backendParamsQueue.push_back(params);
}

void Group::TakeNextQueuedBackend() {
    if (_isLoading || _isSwitching || _backendParamsQueue.empty()) return;
    BackendParams params = _backendParamsQueue.front();
    _backendParamsQueue.pop_front();
    SwitchBackendNow(params);
    _loadJobs.EndJob();
}

void Group::SwitchBackendNow(const BackendParams& params) {
    if (BackendParams::Equals(params, _backendParams)) return;
    _loadJobs.BeginJob();
    _isSwitching = true;
    BackendParams oldParams = BackendParams::NULL_;
    std::shared_ptr<KeyList> oldList;
    if (std::shared_ptr<ISaveDataBackend> oldBackend = _backendParams._pBackend()) {
        oldParams = BackendParams::NonDefaultBackend(oldBackend, _backendParams._pIsPrefixKeys());
        oldList = std::make_shared<KeyList>(*_keyList, nullptr);
    }
    BackendParams previous = _backendParams;
    _backendParams = params;
    Load([this, previous, oldParams, oldList](bool success) { OnSwitchLoaded(success, previous, oldParams, oldList); });
}

void Group::OnSwitchLoaded(bool success, BackendParams previous, BackendParams oldParams,
                           std::shared_ptr<KeyList> oldList) {
    if (!success) {
        Log::Error("{}SetBackend.OnLoadResult: False", LogPrefix());
        // The switch goes no further: the group stays where it was, with the key list it had, and the switches
        // behind it still run from there.
        _backendParams = previous;
        FinishSwitch();
        return;
    }
    int newCount = _keyList->GetKeyCount(_backendParams);
    bool migrate = newCount == 0 && _backendParams._pBackend() && oldParams._pBackend() && oldList &&
                   oldList->GetKeyCount(oldParams) > 0;
    if (!migrate) {
        FinishSwitch();
        return;
    }
    MigrateFrom(oldList, oldParams, WhileAlive([this](bool migrated) {
                    if (!migrated) Log::Error("{}SetBackend.OnMigrateResult: False", LogPrefix());
                    FinishSwitch();
                }));
}

void Group::FinishSwitch() {
    _isSwitching = false;
    TakeNextQueuedBackend();
    _loadJobs.EndJob();
}

void Group::MigrateFrom(std::shared_ptr<KeyList> oldList, BackendParams oldParams, DOnLoadSaveResult onResult) {
    if (_isMigrating) {
        Log::Error("{}MigrateFrom: Already migrating", LogPrefix());
        if (onResult) onResult(false);
        return;
    }
    _isMigrating = true;
    std::shared_ptr<ISaveDataBackend> oldBackend = oldParams._pBackend();
    if (oldBackend->_pIsAccessible()) {
        MigrateWhenAccessible(std::move(oldList), std::move(oldParams), std::move(onResult));
        return;
    }
    auto listenerId = std::make_shared<ISaveDataBackend::ListenerId>(0);
    *listenerId = oldBackend->_pOnAccessibleStateChanged().Subscribe(
        WhileAlive([this, oldBackend, listenerId, oldList, oldParams, onResult]() {
            if (!oldBackend->_pIsAccessible()) return;
            oldBackend->_pOnAccessibleStateChanged().Unsubscribe(*listenerId);
            MigrateWhenAccessible(oldList, oldParams, onResult);
        }));
}

void Group::MigrateWhenAccessible(std::shared_ptr<KeyList> oldList, BackendParams oldParams,
                                  DOnLoadSaveResult onResult) {
    _copyFromKeyList = oldList;
    _copyFromBackendParams = oldParams;
    std::set<std::string> copied = DeserializeTransfer(SerializeTransfer());
    _copyFromKeyList.reset();
    _copyFromBackendParams = BackendParams::NULL_;

    Save(WhileAlive([this, oldList, oldParams, onResult, copied](bool saved) {
        if (!saved) {
            // Nothing is deleted: the values stay in the old backend too.
            EndMigration(false, onResult);
            return;
        }
        std::shared_ptr<ISaveDataBackend> oldBackend = oldParams._pBackend();
        bool isPrefixKeys = oldParams._pIsPrefixKeys();
        // Only what reached the new backend leaves the old one. While anything stays behind, so does the old list
        // that names it.
        bool allCopied = true;
        for (const auto& keyData : *oldList) {
            if (keyData->_key == LIST_KEY) continue;
            if (copied.contains(keyData->_key))
                oldBackend->DeleteKey(FullKey(keyData->_key, isPrefixKeys));
            else
                allCopied = false;
        }
        if (allCopied) oldBackend->DeleteKey(FullKey(std::string(LIST_KEY), isPrefixKeys));
        oldBackend->Save(WhileAlive([this, onResult](bool oldSaved) { EndMigration(oldSaved, onResult); }));
    }));
}

void Group::EndMigration(bool success, const DOnLoadSaveResult& onResult) {
    _isMigrating = false;
    if (onResult) onResult(success);
}
