#pragma once
// The reward visuals, one kind for each reward type that has a picture. Each is built from its template
// (reward_templates.cpp) and configured by the factory, `UIData::GetRewardTemplateInstance`:
//
//     auto* coins = UIData::GetRewardTemplateInstance(reward, &panel, true, true);
//
// A collection item that is not in the collections leaves its visual as the template draws it.
#include "content/collections/reward_base.h"

#include <string>

class Label;
class Picture;

class RewardCoins : public RewardBase {
public:
    void Configure(int count, bool showItemName);
    Label* _txtLabel = nullptr;
};

class RewardKey : public RewardBase {
public:
    void Configure(int count);
    Label* _txtAmount = nullptr;
    Label* _txtName = nullptr;
};

class RewardPowerUp : public RewardBase {
public:
    void Configure(int count, const std::string& id, bool showItemName);
    Label* _txtAmount = nullptr;
    Label* _txtName = nullptr;
    Picture* _imgIcon = nullptr;
    std::string _sprHammer = "noto/hammer";
    std::string _sprWand = "noto/magic-wand";
    std::string _sprFreeze = "noto/snowflake";
    std::string _sprUnknown = "noto/wrapped-gift";
};

class RewardAvatar : public RewardBase {
public:
    void Configure(const std::string& itemId, bool showItemName, bool showRarity);
    Picture* _imgAvatar = nullptr;
    Picture* _imgBackground = nullptr;
    Label* _txtName = nullptr;
};

class RewardFrame : public RewardBase {
public:
    void Configure(const std::string& itemId, bool showItemName, bool showRarity);
    Picture* _imgFrame = nullptr;
    Label* _txtName = nullptr;
};

class RewardBanner : public RewardBase {
public:
    void Configure(const std::string& itemId, bool showItemName, bool showRarity);
    Picture* _imgBanner = nullptr;
    Label* _txtName = nullptr;
};

// Stands for a customisation item yet to be drawn: the template as it is.
class RewardCustomisationRandom : public RewardBase {};

class RewardEmoji : public RewardBase {
public:
    void Configure(const std::string& itemId, bool showItemName, bool showRarity);
    Picture* _imgEmoji = nullptr;
    Label* _txtName = nullptr;
};

class RewardPhrase : public RewardBase {
public:
    void Configure(const std::string& itemId, bool showRarity);
    Label* _txtPhrase = nullptr;
};

class RewardChatStyle : public RewardBase {
public:
    void Configure(const std::string& itemId, bool showItemName, bool showRarity);
    Picture* _imgBubbleFill = nullptr;
    Picture* _imgBubbleStroke = nullptr;
    Picture* _imgIcon = nullptr;
    Picture* _imgIconStroke = nullptr;
    Label* _txtName = nullptr;
};

// Stands for a social item yet to be drawn: the template as it is.
class RewardSocialRandom : public RewardBase {};

class RewardDeck : public RewardBase {
public:
    void Configure(const std::string& itemId, bool showItemName);
    Picture* _imgDeck = nullptr;
    Label* _txtName = nullptr;
};

class RewardDailySpin : public RewardBase {
public:
    void Configure(int count);
    Label* _txtAmount = nullptr;
};

namespace RewardTemplates {

// Registers one template for each kind, named after its class.
void Register();

}  // namespace RewardTemplates
