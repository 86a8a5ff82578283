// The shared instance of the scrambler, which spreads its work over frames.
#include "core/encryption/basic_encryption.h"

#include "core/extensions/utf16.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

#include <algorithm>

namespace {

constexpr std::string_view kLogTag = "[BasicEncryption] ";

// Hands control back to the frame loop after items 0, 200, 400, ... of a pass.
bool IsSliceEnd(size_t item) {
    return item % BasicEncryption::CHARACTER_THRESHOLD == 0;
}

}  // namespace

BasicEncryption& BasicEncryption::Instance() {
    static Ref<BasicEncryption> instance;
    if (!instance) {
        SceneObject& object = SceneObject::Create("BasicEncryption");
        Scenes::KeepAcrossScenes(object);
        instance = Ref<BasicEncryption>(object.AddComponent<BasicEncryption>());
    }
    return *instance;
}

void BasicEncryption::encrypt(std::string input, ReturnFunction returnOnEncryptionComplete) {
    if (_isBusy) {
        Log::Error("{}Can not encrypt because busy!", kLogTag);
        if (returnOnEncryptionComplete) returnOnEncryptionComplete(input);
        return;
    }
    _isBusy = true;
    this->returnOnEncryptionComplete = [this, done = std::move(returnOnEncryptionComplete)](const std::string& text) {
        _isBusy = false;
        if (done) done(text);
    };
    StartRoutine(Encrypt(std::move(input)));
}

void BasicEncryption::decrypt(std::string input, ReturnFunction returnOnDecryptionComplete) {
    if (_isBusy) {
        Log::Error("{}Can not decrypt because busy!", kLogTag);
        if (returnOnDecryptionComplete) returnOnDecryptionComplete(input);
        return;
    }
    _isBusy = true;
    this->returnOnDecryptionComplete = [this, done = std::move(returnOnDecryptionComplete)](const std::string& text) {
        _isBusy = false;
        if (done) done(text);
    };
    StartRoutine(Decrypt(std::move(input)));
}

void BasicEncryption::encrpytionComplete(const std::string& returnString) {
    if (returnOnEncryptionComplete) returnOnEncryptionComplete(returnString);
}

void BasicEncryption::decrpytionComplete(const std::string& returnString) {
    if (returnOnDecryptionComplete) returnOnDecryptionComplete(returnString);
}

Routine BasicEncryption::Encrypt(std::string input) {
    const std::u16string units = Utf16::FromUtf8(input);
    const std::string key = keyDefault();
    std::string digits;
    for (size_t g = 0; g < units.size(); ++g) {
        try {
            digits += GetEncryptedHexString(units, static_cast<int>(g));
        } catch (const ScrambleError& error) {
            // A run that stopped here would leave the scrambler busy for good: it answers, with nothing.
            Log::Error("{}", error.what());
            Instance().encrpytionComplete(std::string());
            co_return;
        }
        if (IsSliceEnd(g)) co_await NextFrame();
    }
    std::string spread;
    for (size_t k = 0; k < digits.size(); ++k) {
        if (k % 3 == 2) spread.push_back(RandomDigit());
        spread.push_back(digits[k]);
        if (IsSliceEnd(k)) co_await NextFrame();
    }
    std::string reversed(spread.rbegin(), spread.rend());
    for (size_t k = 0; k < reversed.size(); ++k) {
        reversed[k] = key[bases.find(reversed[k])];
        if (IsSliceEnd(k)) co_await NextFrame();
    }
    Instance().encrpytionComplete(reversed);
}

Routine BasicEncryption::Decrypt(std::string input) {
    const std::string key = keyDefault();
    std::string digits;
    for (size_t k = 0; k < input.size(); ++k) {
        // Unlike the immediate form, characters outside the key alphabet are dropped here.
        const size_t index = key.find(input[k]);
        if (index != std::string_view::npos) digits.push_back(bases[index]);
        if (IsSliceEnd(k)) co_await NextFrame();
    }
    std::reverse(digits.begin(), digits.end());
    std::string kept;
    for (size_t p = 0; p < digits.size(); ++p) {
        if (p % 4 != 2) kept.push_back(digits[p]);
        if (IsSliceEnd(p)) co_await NextFrame();
    }
    if (kept.size() % 4 != 0) {
        Log::Error("{}Can not decrypt: the text is not in the scrambled form", kLogTag);
        Instance().decrpytionComplete(std::string());
        co_return;
    }
    const size_t groups = kept.size() / 4;
    std::u16string units(groups, u'\0');
    for (size_t q = 0; q < groups; ++q) {
        units[groups - 1 - q] = GetDecryptedHexString(kept, static_cast<int>(q * 4));
        if (IsSliceEnd(q)) co_await NextFrame();
    }
    Instance().decrpytionComplete(Utf16::ToUtf8(units));
}
