#pragma once
// Five lessons on the first story levels of the first chapter. Three speak on the level popup of the level next
// to play (`FacingAnOpponent` on the first, `BeatFirstOpponent` on the second, `Boss` on the tenth) and are
// recorded only when the player leaves the popup by Play; closed any other way, they are given again next time.
// Two speak inside the first round of their level: `FacingAnOpponentGamePlay` over the opponent's picture, and
// `BossGamePlay`, which points at both health bars before the countdown.
#include "tutorial/module_base/ftue_module_base.h"
#include "tutorial/presentation/ftue_speech.h"

class Chapter;

// A lesson given on the popup of one level of the first chapter.
class FtueModuleLevelPopupLesson : public FtueModuleBase {
public:
    struct Lesson {
        int levelIndex;
        const char* text;
        float width;
        bool allowsBack;
    };

    void Initialise() override;
    bool CanStart() override;

protected:
    virtual Lesson _pLesson() const = 0;
    Routine Module() override;

    const Chapter* _chapter = nullptr;
};

class FtueModuleFacingAnOpponent : public FtueModuleLevelPopupLesson {
public:
    eModuleType _pModuleType() const override { return eModuleType::FACINGANOPPONENT; }
    std::string _pDescription() const override { return "Facing An Opponent"; }

protected:
    Lesson _pLesson() const override { return {0, "Ftue.FacingAnOpponent.01SL2", 900, true}; }
};

class FtueModuleBeatFirstOpponent : public FtueModuleLevelPopupLesson {
public:
    eModuleType _pModuleType() const override { return eModuleType::BEATFIRSTOPPONENT; }
    std::string _pDescription() const override { return "Beat First Opponent"; }

protected:
    Lesson _pLesson() const override { return {1, "Ftue.BeatFirstOpponent.01", 900, true}; }
};

class FtueModuleBoss : public FtueModuleLevelPopupLesson {
public:
    eModuleType _pModuleType() const override { return eModuleType::BOSS; }
    std::string _pDescription() const override { return "Boss Fight Intro"; }

protected:
    Lesson _pLesson() const override { return {9, "Ftue.Boss.01", 1100, false}; }
};

// A lesson given in the first round of one level of the first chapter.
class FtueModuleStoryRoundLesson : public FtueModuleBase {
public:
    void Initialise() override;
    bool CanStart() override;

protected:
    virtual int _pLevelIndex() const = 0;

    const Chapter* _chapter = nullptr;
};

class FtueModuleFacingAnOpponentGamePlay : public FtueModuleStoryRoundLesson {
public:
    eModuleType _pModuleType() const override { return eModuleType::FACINGANOPPONENTGAMEPLAY; }
    std::string _pDescription() const override { return "Facing An Opponent Gameplay"; }

protected:
    int _pLevelIndex() const override { return 0; }
    Routine Module() override;

private:
    Ref<FtueSpeech> _speech;
};

class FtueModuleBossGamePlay : public FtueModuleStoryRoundLesson {
public:
    eModuleType _pModuleType() const override { return eModuleType::BOSSGAMEPLAY; }
    std::string _pDescription() const override { return "Boss Fight Gameplay"; }

protected:
    int _pLevelIndex() const override { return 9; }
    Routine Module() override;

private:
    Ref<FtueFinger> _finger;
};
