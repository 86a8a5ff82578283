#pragma once
// A component that animates a screen in or out. A screen collects every tweener of its hierarchy at its first
// show, starts the auto ones when it shows or exits, and completes once they have all stopped. The blocking flags
// say which of them a waiting transition stage must wait for (the others may still be running when it starts).
class IScreenTweener {
public:
    virtual ~IScreenTweener() = default;
    virtual bool _pIsAutoTweenIn() const = 0;
    virtual bool _pIsAutoTweenOut() const = 0;
    virtual bool _pIsAutoTweenInBlocking() const = 0;
    virtual bool _pIsAutoTweenOutBlocking() const = 0;
    virtual bool _pIsTweeningIn() const = 0;
    virtual bool _pIsTweeningOut() const = 0;
    virtual void BeginAutoTweenIn() = 0;
    virtual void BeginAutoTweenOut() = 0;
    virtual void ForceEndTween() = 0;
};
