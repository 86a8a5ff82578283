#include "core/encryption/form_data_encryption.h"

#include "core/encryption/basic_encryption.h"
#include "platform/base/log.h"
#include "platform/base/url.h"
#include "platform/scene/engine.h"

#include <algorithm>
#include <utility>

FormDataEntry::FormDataEntry(std::string key, std::optional<std::string> value, bool doEncrypt)
    : key(std::move(key)), value(std::move(value)), doEncrypt(doEncrypt) {
    if (!this->value) Log::Error("FormDataEntry created with NULL value. Key [{}]", this->key);
}

SimpleDataSerializer FormDataEncryption::_queryStringParser = [] {
    SimpleDataSerializer parser('&', '=', std::string());
    parser.KeepPiecesOutOfLog();
    return parser;
}();

void FormDataEncryption::EncryptImmediate(std::vector<FormDataEntry>& formData,
                                          std::optional<std::string_view> encryptionKeyOverride,
                                          std::optional<std::string_view> singleEncryptedEntryKey) {
    if (!singleEncryptedEntryKey || singleEncryptedEntryKey->empty()) {
        for (FormDataEntry& entry : formData) {
            if (!entry.doEncrypt) continue;
            entry.key = BasicEncryption::EncryptImmediateFast(entry.key, encryptionKeyOverride);
            if (entry.value) entry.value = BasicEncryption::EncryptImmediateFast(*entry.value, encryptionKeyOverride);
        }
        return;
    }
    std::string joined;
    std::erase_if(formData, [&](const FormDataEntry& entry) {
        if (!entry.doEncrypt) return false;
        joined += entry.key + "=" + Url::Escape(entry.value.value_or("")) + "&";
        return true;
    });
    if (!joined.empty())
        formData.emplace_back(std::string(*singleEncryptedEntryKey),
                              BasicEncryption::EncryptImmediateFast(joined, encryptionKeyOverride), true);
}

void FormDataEncryption::DecryptImmediate(std::vector<FormDataEntry>& formData,
                                          std::optional<std::string_view> encryptionKeyOverride,
                                          std::optional<std::string_view> singleEncryptedEntryKey) {
    if (!singleEncryptedEntryKey || singleEncryptedEntryKey->empty()) {
        for (FormDataEntry& entry : formData) {
            if (!entry.doEncrypt) continue;
            entry.key = BasicEncryption::DecryptImmediateFast(entry.key, encryptionKeyOverride).value_or("");
            if (entry.value)
                entry.value = BasicEncryption::DecryptImmediateFast(*entry.value, encryptionKeyOverride).value_or("");
        }
        return;
    }
    auto found = std::find_if(formData.begin(), formData.end(),
                              [&](const FormDataEntry& entry) { return entry.key == *singleEncryptedEntryKey; });
    if (found == formData.end()) return;
    std::string scrambled = found->value.value_or("");
    formData.erase(found);
    std::string query = BasicEncryption::DecryptImmediateFast(scrambled, encryptionKeyOverride).value_or("");
    _queryStringParser.DeserializePairs(query, nullptr, [&](int, const std::string& key, const NullableText& value) {
        formData.emplace_back(key, value ? std::optional<std::string>(Url::Unescape(*value)) : std::nullopt, true);
    });
}

// The flow's state, kept alive by the callbacks that carry it from one entry to the next.
struct FormDataEncryption::Run : std::enable_shared_from_this<Run> {
    Run(std::vector<FormDataEntry>& formData, std::function<void()> onComplete)
        : _formData(formData), _onComplete(std::move(onComplete)) {}

    void Next() {
        while (_changeIndex < _formData.size() && !_formData[_changeIndex].doEncrypt) ++_changeIndex;
        if (_changeIndex >= _formData.size()) {
            if (auto done = std::exchange(_onComplete, nullptr)) done();
            return;
        }
        auto self = shared_from_this();
        Scramble(_formData[_changeIndex].key, [self](std::optional<std::string> key) {
            if (!key) return self->Drop();
            FormDataEntry& entry = self->_formData[self->_changeIndex];
            entry.key = std::move(*key);
            if (!entry.value) return self->Advance();
            Scramble(*entry.value, [self](std::optional<std::string> value) {
                if (!value) return self->Drop();
                self->_formData[self->_changeIndex].value = std::move(*value);
                self->Advance();
            });
        });
    }

    void Advance() {
        ++_changeIndex;
        Next();
    }

    // An entry that cannot be scrambled is never sent in the clear.
    void Drop() {
        Log::Error("Uh oh. Encryption failed!");
        _formData.erase(_formData.begin() + static_cast<std::ptrdiff_t>(_changeIndex));
        Next();
    }

    // Empty text stays empty; a long text is spread over frames when the shared instance is free.
    static void Scramble(std::string text, std::function<void(std::optional<std::string>)> done) {
        if (text.empty()) return done(std::string());
        if (!BasicEncryption::FitsScrambledForm(text)) return done(std::nullopt);
        bool spread = static_cast<int>(text.size()) > BasicEncryption::CHARACTER_THRESHOLD && Engine::Exists() &&
                      !BasicEncryption::Instance()._pIsBusy();
        if (!spread) return done(BasicEncryption::EncryptImmediateFast(text));
        BasicEncryption::Instance().encrypt(std::move(text), [done](const std::string& result) {
            done(result.empty() ? std::nullopt : std::optional<std::string>(result));
        });
    }

    std::vector<FormDataEntry>& _formData;
    std::function<void()> _onComplete;
    size_t _changeIndex = 0;
};

FormDataEncryption::FormDataEncryption(std::vector<FormDataEntry>& formData, std::function<void()> onComplete)
    : _run(std::make_shared<Run>(formData, std::move(onComplete))) {
    _run->Next();
}
