#pragma once
// Snapping wheels of numbers: `NumericScrollRect` is a wheel of consecutive whole numbers (optionally reversed,
// labelled, and with a blank "?" first), and `DateOfBirthEntry` puts three of them together as day, month and year.
//
//     wheel.SetOptions(1, 12, false, true, false, [](int m) { return ProjectLocalisationFacade::GetMonthNameShort(m);
//     }); wheel._pValue(3);
#include "platform/base/date_time.h"
#include "ui/carousels/snappable_scroll_rect.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Label;

class NumericScrollRect : public SnappableScrollRect, public IOnRegisterScreen {
public:
    // Makes one item of the wheel under the content; set by the layout.
    std::function<Label&()> _makeItem;

    void OnRegisterScreen() override {}
    void SetOptions(int valueMin, int valueMax, bool reverseOrder, bool hasDummyFirstItem, bool addPlusToLastValue,
                    std::function<std::optional<std::string>(int)> getLabel = {});
    int _pValue() const { return Index2Value(_pIndex()); }
    void _pValue(int value) { _pIndex(Value2Index(value)); }
    int Index2Value(int index) const { return _reverseOrder ? _valueMax - index : index + _valueMin; }
    int Value2Index(int value) const { return _reverseOrder ? _valueMax - value : value - _valueMin; }
    void SetBlank() { _pIndex(_pHasDummyFirstItem() ? -1 : 0); }
    bool _pIsSettledOnValidValue() const;
    const std::vector<Label*>& _pItems() const { return _items; }

protected:
    void OnUpdate() override;

private:
    bool _reverseOrder = false;
    int _valueMin = 0;
    int _valueMax = 0;
    std::vector<Label*> _items;
};

class DateOfBirthEntry : public Component, public IOnRegisterScreen {
public:
    static constexpr int YEAR_MIN = 1900;

    NumericScrollRect* _day = nullptr;
    NumericScrollRect* _month = nullptr;
    NumericScrollRect* _year = nullptr;

    void OnRegisterScreen() override;
    // None while any wheel rests on its blank.
    std::optional<DateTime> _pValue() const;
    void _pValue(const DateTime& date);
    bool _pIsSettledOnValidValue() const;
    void SetBlank();
};
