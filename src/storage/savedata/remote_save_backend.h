#pragma once
// The base of save-data backends whose data lives in a remote store, a player's cloud save say. A derived class
// sends and fetches one text (`RemoteSaveImpl`, `RemoteLoadImpl`); the base keeps the values in a `SaveDataBuffer`
// as its working copy, sends the buffer's whole text, and can keep the last text saved in a local cache in the
// settings store ("SDBRSSLC_" and the backend's id made safe).
//
// The data belongs to one user: the signed-in player of the sign-in service, or without one the install's user.
// When the user changes, the buffer and the cache are emptied before the next operation, and a save still waiting
// for the earlier user is dropped. Remote operations run one at a time: at most one save and one load wait behind
// the one in flight; a later save replaces the waiting text, and a save that starts supersedes any older one
// still waiting, so the remote store always ends with the newest text.
//
// A failed remote save reports SUCCESS_LOCAL when the cache holds the text, FAIL otherwise. A failed remote load
// falls back to the text cached when it was asked for (SUCCESS_LOCAL), or leaves the buffer as it was (FAIL).
#include "platform/base/enum.h"
#include "platform/base/ref.h"
#include "storage/prefs/player_prefs_value.h"
#include "storage/savedata/read_only_sign_in_service.h"
#include "storage/savedata/save_data_buffer.h"

#include <functional>
#include <string>
#include <vector>

class SaveDataBackend_RemoteSaveSerializedBase : public ISaveDataBackend,
                                                 public SaveDataBuffer::ILoadSaveHandler,
                                                 public Tracked {
public:
    QUIBBO_NESTED_ENUM(ELoadSaveResult, int, FAIL = 0, SUCCESS_LOCAL = 1, SUCCESS_REMOTE = 2)
    QUIBBO_NESTED_ENUM(ELoadSaveOp, int, NONE = 0, LOAD = 1, SAVE = 2)
    static constexpr std::string_view LOG_TAG = "[SaveDataBackend_RemoteSaveSerializedBase] ";

    using DOnResult = std::function<void(ELoadSaveResult result)>;
    using DOnRemoteSaveImplResult = std::function<void(bool success)>;
    using DOnRemoteLoadImplResult = std::function<void(bool success, const NullableText& serializedData)>;

    ~SaveDataBackend_RemoteSaveSerializedBase() override;

    std::string _pSaveDataBackendId() const override { return _saveDataBackendId; }
    bool _pIsAccessible() const override;
    // Forwarded to the sign-in service; without one the backend is always accessible and refuses listeners.
    ListenerId AddAccessibleStateListener(Listener listener) override;
    void RemoveAccessibleStateListener(ListenerId id) override;

    bool HasKey(const std::string& key) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
    std::uint64_t GetULong(const std::string& key, std::uint64_t defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    double GetDouble(const std::string& key, double defaultValue) override;
    NullableText GetString(const std::string& key, const NullableText& defaultValue) override;
    void SetBool(const std::string& key, bool value) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetLong(const std::string& key, std::int64_t value) override;
    void SetULong(const std::string& key, std::uint64_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetDouble(const std::string& key, double value) override;
    void SetString(const std::string& key, const NullableText& value) override;
    void DeleteKey(const std::string& key) override;
    void Load(const DOnLoadSaveResult& onResult) override;
    void Save(const DOnLoadSaveResult& onResult) override;

    // The install's own user id, for backends without a sign-in service. Storage sits below the app services that
    // know it, so the app installs the lookup; until then there is no user.
    static std::function<NullableText()>& InstallUserId();

    // The buffer's handler: the backend always works on its own buffer.
    void Load(SaveDataBuffer& buffer, const DOnLoadSaveResult& onResult) override;
    void Save(SaveDataBuffer& buffer, const DOnLoadSaveResult& onResult) override;

protected:
    SaveDataBackend_RemoteSaveSerializedBase(std::string saveDataBackendId, IReadOnlySignInService* signInService,
                                             bool doLocalCaching);

    // Store the text remotely and call back exactly once, now or later, on the main thread.
    virtual void RemoteSaveImpl(const std::string& serializedData, DOnRemoteSaveImplResult onResult) = 0;
    // Fetch the text and call back exactly once; success without a text means the remote store holds nothing.
    virtual void RemoteLoadImpl(DOnRemoteLoadImplResult onResult) = 0;
    // After the buffer and the cache were emptied for a new user.
    virtual void OnClearCache() {}

    IReadOnlySignInService* _pSignInService() const { return _signInService; }
    const NullableText& _pCurrentUserId();

private:
    void SaveWithResult(DOnResult onResult);
    void LoadWithResult(DOnResult onResult);
    void RemoteSave(const std::string& text, DOnRemoteSaveImplResult callback);
    void RemoteLoad(DOnRemoteLoadImplResult callback);
    void QueueRemoteSave(const std::string& text);
    void QueueRemoteLoad();
    void StartRemoteSave(std::string text);
    void StartRemoteLoad();
    void OnRemoteSaveResult(bool success);
    void OnRemoteLoadResult(bool success, const NullableText& serializedData);
    void CheckRemoteLoadSaveQueue(ELoadSaveOp finished, bool success, const NullableText& serializedData);
    void CheckCurrentUserId();
    void ClearCache();
    void LocalSave(const std::string& serialized);
    NullableText LocalLoad();
    void Apply(const NullableText& serialized);
    template <typename F>
    auto WhileAlive(F call) {
        return [alive = std::weak_ptr<bool>(AliveToken()), call = std::move(call)](auto&&... args) {
            auto token = alive.lock();
            if (token && *token) call(std::forward<decltype(args)>(args)...);
        };
    }

    std::string _saveDataBackendId;
    IReadOnlySignInService* _signInService;
    NullableText _currUserId;
    SaveDataBuffer _saveDataBuffer;
    ELoadSaveOp _currOp = ELoadSaveOp::NONE;
    bool _isRemoteLoadQueued = false;
    bool _isRemoteSaveQueued = false;
    std::string _queuedRemoteSaveData;
    std::vector<DOnRemoteSaveImplResult> _onRemoteSaveResult;
    std::vector<DOnRemoteLoadImplResult> _onRemoteLoadResult;
    bool _isLocalCacheEnabled;
    PlayerPrefsValue<NullableText> _localCache;
    // The local cache's stored text, flushed on every change.
    PlayerPrefsValue<NullableText>& _pLocalCache() { return _localCache; }
};
