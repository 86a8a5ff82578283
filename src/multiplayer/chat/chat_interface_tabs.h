#pragma once
// The chat panel's two tabs and their item buttons: the emojis and the phrases the player has put on, in the
// order they were put on, each a button that sends its item. A tab with nothing on says so instead.
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "ui/buttons/project_button.h"
#include "ui/pools/template_pool.h"
#include "ui/screens/screen_base_project.h"

class Label;
class Picture;
struct SocialEmoji;
struct SocialPhrase;

class ChatInterfaceEmojiButton : public ProjectButton, public TemplatePool::IPoolCallbacks {
public:
    static constexpr const char* kTemplate = "ChatInterfaceEmojiButton";

    const SocialEmoji* _pEmoji() const { return _emoji; }
    void _pEmoji(const SocialEmoji* emoji) { _emoji = emoji; }
    void LoadAssets();
    void UnloadAssets();

    void OnInstantiated(TemplatePool& pool) override;
    void OnAllocatedFromPool() override {}
    void OnReturnToPool() override;

    Ref<Picture> _imgEmoji;

private:
    const SocialEmoji* _emoji = nullptr;
};

class ChatInterfacePhraseButton : public ProjectButton, public TemplatePool::IPoolCallbacks {
public:
    static constexpr const char* kTemplate = "ChatInterfacePhraseButton";

    const SocialPhrase* _pPhrase() const { return _phrase; }
    // Also writes the phrase's words on the button.
    void _pPhrase(const SocialPhrase* phrase);

    void OnInstantiated(TemplatePool& pool) override;
    void OnAllocatedFromPool() override {}
    void OnReturnToPool() override { _pPhrase(nullptr); }

    Ref<Label> _txtPhrase;

private:
    const SocialPhrase* _phrase = nullptr;
};

// What the two tabs share: the tab's own button, the pool of item buttons and the words for an empty list.
class ChatInterfaceTabBase : public Component, public IOnRegisterScreen, public IOnScreenExitComplete {
public:
    void OnScreenExitComplete() override;
    ProjectButton* _pTabButton() const { return _btnTab.Get(); }
    TemplatePool* _pButtonPool() const { return _buttonPool.Get(); }

    Ref<ProjectButton> _btnTab;
    Ref<Label> _txtNoneEquipped;

protected:
    Ref<TemplatePool> _buttonPool;
};

class ChatInterfaceEmojisTab : public ChatInterfaceTabBase {
public:
    void OnRegisterScreen() override;
    void PopulateFromProfile();
    void OnBtnEmoji(ChatInterfaceEmojiButton* button);

    Ref<ChatInterfaceEmojiButton> _buttonTemplate;
};

class ChatInterfacePhrasesTab : public ChatInterfaceTabBase {
public:
    void OnRegisterScreen() override;
    void PopulateFromProfile();
    void OnBtnPhrase(ChatInterfacePhraseButton* button);

    Ref<ChatInterfacePhraseButton> _buttonTemplate;
};
