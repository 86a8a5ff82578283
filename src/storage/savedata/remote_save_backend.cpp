/*
 * Keeps a user's values in a buffer and moves the buffer's whole text to and from a remote store
 * through two calls that a derived class supplies. The calls for single values first check whether
 * the user has changed, then work on the buffer. A save or load goes from the buffer back to this
 * object as its handler, then to RemoteSave or RemoteLoad, which start it or queue it. When an
 * operation ends, CheckRemoteLoadSaveQueue decides what runs next. _currOp, the two queued flags
 * and the two callback lists are the state these steps share.
 */
#include "storage/savedata/remote_save_backend.h"

#include "core/utilities/utils.h"
#include "platform/base/programming_error.h"

using Remote = SaveDataBackend_RemoteSaveSerializedBase;
using ELoadSaveResult = Remote::ELoadSaveResult;
using ELoadSaveOp = Remote::ELoadSaveOp;

// The buffer and the cache key are built from the member _saveDataBackendId, since the parameter
// has been moved from, so that member must stay declared before both. The sign-in service is a
// plain pointer that is not owned and has to outlive its use here.
Remote::SaveDataBackend_RemoteSaveSerializedBase(std::string saveDataBackendId, IReadOnlySignInService* signInService,
                                                 bool doLocalCaching)
    : _saveDataBackendId(std::move(saveDataBackendId)),
      _signInService(signInService),
      _saveDataBuffer(_saveDataBackendId, this),
      _isLocalCacheEnabled(doLocalCaching),
      _localCache("SDBRSSLC_" + Utils::MakeSafeIDStr(_saveDataBackendId, -1), StoreValues::GetNullableString,
                  StoreValues::SetNullableString, NullableText(), true) {}

Remote::~SaveDataBackend_RemoteSaveSerializedBase() = default;

bool Remote::_pIsAccessible() const {
    return !_signInService || _signInService->_pIsSignedIn();
}

ISaveDataBackend::ListenerId Remote::AddAccessibleStateListener(Listener listener) {
    if (!_signInService) throw ProgrammingError(_saveDataBackendId + " is always accessible");
    return _signInService->_pOnSignInStateChanged().Subscribe(std::move(listener));
}

void Remote::RemoveAccessibleStateListener(ListenerId id) {
    if (!_signInService) throw ProgrammingError(_saveDataBackendId + " is always accessible");
    _signInService->_pOnSignInStateChanged().Unsubscribe(id);
}

// --- The user ---

const NullableText& Remote::_pCurrentUserId() {
    CheckCurrentUserId();
    return _currUserId;
}

std::function<NullableText()>& Remote::InstallUserId() {
    static std::function<NullableText()> lookup;
    return lookup;
}

void Remote::CheckCurrentUserId() {
    NullableText userId;
    if (_signInService) {
        if (_signInService->_pIsSignedIn()) userId = _signInService->_pUserId();
    } else if (InstallUserId()) {
        userId = InstallUserId()();
    }
    if (userId == _currUserId) return;
    // Stored before ClearCache, because callbacks and OnClearCache run inside it and may come back
    // to this check; with the old id still in place they would start clearing again.
    _currUserId = userId;
    ClearCache();
}

void Remote::ClearCache() {
    _saveDataBuffer.Clear();
    _pLocalCache()._pValue(std::nullopt);
    // The text of a save still waiting belongs to the user before; it is never sent for this one.
    if (_isRemoteSaveQueued) {
        _isRemoteSaveQueued = false;
        _queuedRemoteSaveData.clear();
        // With a save in flight the list also holds that save's callers, so it is left for its
        // result. Otherwise no save result is due that would answer the waiting callers, and they
        // are called here.
        if (_currOp != ELoadSaveOp::SAVE) {
            auto callbacks = std::move(_onRemoteSaveResult);
            _onRemoteSaveResult.clear();
            for (auto& callback : callbacks) callback(false);
        }
    }
    OnClearCache();
}

void Remote::LocalSave(const std::string& serialized) {
    _pLocalCache()._pValue(serialized);
}

NullableText Remote::LocalLoad() {
    return _pLocalCache()._pValue();
}

// --- As a backend: the buffer's values, for the current user ---

bool Remote::HasKey(const std::string& key) {
    // The check has to come before the buffer is touched, here and in the methods below. A read
    // would otherwise return values of the user before, and a value just written would be cleared
    // by the next check.
    CheckCurrentUserId();
    return _saveDataBuffer.HasKey(key);
}
bool Remote::GetBool(const std::string& key, bool defaultValue) {
    CheckCurrentUserId();
    return _saveDataBuffer.GetBool(key, defaultValue);
}
std::int32_t Remote::GetInt(const std::string& key, std::int32_t defaultValue) {
    CheckCurrentUserId();
    return _saveDataBuffer.GetInt(key, defaultValue);
}
std::int64_t Remote::GetLong(const std::string& key, std::int64_t defaultValue) {
    CheckCurrentUserId();
    return _saveDataBuffer.GetLong(key, defaultValue);
}
std::uint64_t Remote::GetULong(const std::string& key, std::uint64_t defaultValue) {
    CheckCurrentUserId();
    return _saveDataBuffer.GetULong(key, defaultValue);
}
float Remote::GetFloat(const std::string& key, float defaultValue) {
    CheckCurrentUserId();
    return _saveDataBuffer.GetFloat(key, defaultValue);
}
double Remote::GetDouble(const std::string& key, double defaultValue) {
    CheckCurrentUserId();
    return _saveDataBuffer.GetDouble(key, defaultValue);
}
NullableText Remote::GetString(const std::string& key, const NullableText& defaultValue) {
    CheckCurrentUserId();
    return _saveDataBuffer.GetString(key, defaultValue);
}
void Remote::SetBool(const std::string& key, bool value) {
    CheckCurrentUserId();
    _saveDataBuffer.SetBool(key, value);
}
void Remote::SetInt(const std::string& key, std::int32_t value) {
    CheckCurrentUserId();
    _saveDataBuffer.SetInt(key, value);
}
void Remote::SetLong(const std::string& key, std::int64_t value) {
    CheckCurrentUserId();
    _saveDataBuffer.SetLong(key, value);
}
void Remote::SetULong(const std::string& key, std::uint64_t value) {
    CheckCurrentUserId();
    _saveDataBuffer.SetULong(key, value);
}
void Remote::SetFloat(const std::string& key, float value) {
    CheckCurrentUserId();
    _saveDataBuffer.SetFloat(key, value);
}
void Remote::SetDouble(const std::string& key, double value) {
    CheckCurrentUserId();
    _saveDataBuffer.SetDouble(key, value);
}
void Remote::SetString(const std::string& key, const NullableText& value) {
    CheckCurrentUserId();
    _saveDataBuffer.SetString(key, value);
}
void Remote::DeleteKey(const std::string& key) {
    CheckCurrentUserId();
    _saveDataBuffer.DeleteKey(key);
}
void Remote::Load(const DOnLoadSaveResult& onResult) {
    CheckCurrentUserId();
    _saveDataBuffer.Load(onResult);
}
void Remote::Save(const DOnLoadSaveResult& onResult) {
    CheckCurrentUserId();
    _saveDataBuffer.Save(onResult);
}

void Remote::Load(SaveDataBuffer&, const DOnLoadSaveResult& onResult) {
    LoadWithResult([onResult](ELoadSaveResult result) {
        // SUCCESS_LOCAL counts as true, so this bool does not tell a caller whether the remote
        // store answered.
        if (onResult) onResult(result != ELoadSaveResult::FAIL);
    });
}

void Remote::Save(SaveDataBuffer&, const DOnLoadSaveResult& onResult) {
    SaveWithResult([onResult](ELoadSaveResult result) {
        if (onResult) onResult(result != ELoadSaveResult::FAIL);
    });
}

// --- Saving and loading the whole text ---

void Remote::SaveWithResult(DOnResult onResult) {
    std::string text = _saveDataBuffer.Serialize();
    // Cached before the remote save is tried, so the text is already kept locally if that fails or
    // has to wait.
    if (_isLocalCacheEnabled) LocalSave(text);
    bool cached = _isLocalCacheEnabled;
    RemoteSave(text, [onResult, cached](bool success) {
        ELoadSaveResult result = success  ? ELoadSaveResult::SUCCESS_REMOTE
                                 : cached ? ELoadSaveResult::SUCCESS_LOCAL
                                          : ELoadSaveResult::FAIL;
        if (onResult) onResult(result);
    });
}

void Remote::LoadWithResult(DOnResult onResult) {
    NullableText local = _isLocalCacheEnabled ? LocalLoad() : std::nullopt;
    RemoteLoad(WhileAlive([this, onResult, local](bool success, const NullableText& text) {
        ELoadSaveResult result = ELoadSaveResult::FAIL;
        if (success) {
            Apply(text);
            result = ELoadSaveResult::SUCCESS_REMOTE;
        } else if (local) {
            Apply(local);
            result = ELoadSaveResult::SUCCESS_LOCAL;
        }
        if (onResult) onResult(result);
    }));
}

void Remote::Apply(const NullableText& serialized) {
    // A successful load with a null text means the remote store holds nothing, and clearing makes
    // the buffer match it. The local fallback comes here only with a text.
    if (serialized)
        _saveDataBuffer.Deserialize(*serialized);
    else
        _saveDataBuffer.Clear();
}

// --- One remote operation at a time ---

void Remote::RemoteSave(const std::string& text, DOnRemoteSaveImplResult callback) {
    // Listed before the save starts, since RemoteSaveImpl may call back at once and the result
    // goes to the callbacks on the list.
    _onRemoteSaveResult.push_back(std::move(callback));
    if (!_pIsAccessible() || _currOp != ELoadSaveOp::NONE)
        QueueRemoteSave(text);
    else
        StartRemoteSave(text);
}

void Remote::QueueRemoteSave(const std::string& text) {
    _isRemoteSaveQueued = true;
    // There is one slot: with save 1 in flight, saves 2 and 3 leave only text 3 waiting. When 1
    // ends, 3 is sent, and the callers of all three hear its result.
    _queuedRemoteSaveData = text;
}

// Takes the text by value because CheckRemoteLoadSaveQueue passes _queuedRemoteSaveData itself,
// which is cleared before the send; through a reference an empty text would go out.
void Remote::StartRemoteSave(std::string text) {
    // Any save still waiting is older than this one, and its callers hear this one's result.
    _isRemoteSaveQueued = false;
    _queuedRemoteSaveData.clear();
    // Set before RemoteSaveImpl: an immediate result puts _currOp back to NONE, and setting SAVE
    // after that would leave later saves and loads queued behind nothing.
    _currOp = ELoadSaveOp::SAVE;
    RemoteSaveImpl(text, WhileAlive([this](bool success) { OnRemoteSaveResult(success); }));
}

void Remote::OnRemoteSaveResult(bool success) {
    _currOp = ELoadSaveOp::NONE;
    CheckRemoteLoadSaveQueue(ELoadSaveOp::SAVE, success, std::nullopt);
}

void Remote::RemoteLoad(DOnRemoteLoadImplResult callback) {
    _onRemoteLoadResult.push_back(std::move(callback));
    if (!_pIsAccessible() || _currOp == ELoadSaveOp::SAVE)
        QueueRemoteLoad();
    else if (_currOp == ELoadSaveOp::NONE)
        StartRemoteLoad();
    // A load in flight: the callback shares its result.
}

void Remote::QueueRemoteLoad() {
    _isRemoteLoadQueued = true;
}

void Remote::StartRemoteLoad() {
    _isRemoteLoadQueued = false;
    _currOp = ELoadSaveOp::LOAD;
    RemoteLoadImpl(WhileAlive([this](bool success, const NullableText& text) { OnRemoteLoadResult(success, text); }));
}

void Remote::OnRemoteLoadResult(bool success, const NullableText& serializedData) {
    _currOp = ELoadSaveOp::NONE;
    // The list is moved out first because a callback may ask for another load, which appends to
    // _onRemoteLoadResult and could invalidate the loop.
    auto callbacks = std::move(_onRemoteLoadResult);
    _onRemoteLoadResult.clear();
    for (auto& callback : callbacks) callback(success, serializedData);
    CheckRemoteLoadSaveQueue(ELoadSaveOp::LOAD, success, serializedData);
}

// Picks what runs next once an operation has ended. A waiting save goes before a waiting load, so
// that the load fetches only after the newest text was sent.
void Remote::CheckRemoteLoadSaveQueue(ELoadSaveOp finished, bool success, const NullableText& serializedData) {
    auto callLoadCallbacks = [&] {
        auto callbacks = std::move(_onRemoteLoadResult);
        _onRemoteLoadResult.clear();
        for (auto& callback : callbacks) callback(success, serializedData);
    };
    if (finished == ELoadSaveOp::SAVE) {
        if (_isRemoteSaveQueued) {
            // Everyone waiting hears the newer save's result.
            StartRemoteSave(_queuedRemoteSaveData);
            return;
        }
        auto callbacks = std::move(_onRemoteSaveResult);
        _onRemoteSaveResult.clear();
        for (auto& callback : callbacks) callback(success);
        // A callback may have started a save of its own; the load then stays queued until that one
        // ends.
        if (_isRemoteLoadQueued && _currOp == ELoadSaveOp::NONE) StartRemoteLoad();
        return;
    }
    if (_isRemoteSaveQueued && !_isRemoteLoadQueued) {
        callLoadCallbacks();
        StartRemoteSave(_queuedRemoteSaveData);
    } else if (_isRemoteSaveQueued) {
        // Both are waiting: only the save starts, and _isRemoteLoadQueued stays set so that the
        // load can follow when the save ends.
        StartRemoteSave(_queuedRemoteSaveData);
    } else if (_isRemoteLoadQueued) {
        StartRemoteLoad();
    } else {
        callLoadCallbacks();
    }
}
