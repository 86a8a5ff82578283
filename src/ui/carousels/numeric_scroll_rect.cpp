/*
 * Fills a snapping scroll view with one label per whole number and joins three such wheels into a
 * date. Index and value are converted by arithmetic on the range alone, so the labels have to stay
 * in the order in which they were made. The blank stands outside the count, at index -1. The date
 * entry sets its wheels' ranges on registration, and its reads and writes rely on them.
 */
#include "ui/carousels/numeric_scroll_rect.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/time/internet_time.h"

void NumericScrollRect::SetOptions(int valueMin, int valueMax, bool reverseOrder, bool hasDummyFirstItem,
                                   bool addPlusToLastValue, std::function<std::optional<std::string>(int)> getLabel) {
    // Equal bounds are refused too, and the wheel keeps its earlier items and range.
    if (valueMin >= valueMax) {
        Log::Error("valueMin must be < valueMax");
        return;
    }
    _valueMin = valueMin;
    _valueMax = valueMax;
    _reverseOrder = reverseOrder;
    for (Label* item : _items) {
        // Out of the count at once; gone at the frame's end.
        item->Object().SetActive(false);
        item->Object().Destroy();
    }
    _items.clear();
    // The old blank was among the items just destroyed, so its pointer must go with them.
    _pDummyFirstItem = nullptr;
    if (!_makeItem) return;
    if (hasDummyFirstItem) {
        Label& dummy = _makeItem();
        dummy.SetText("?");
        dummy.Object().SetName("?");
        dummy.Object().SetActive(true);
        _pDummyFirstItem = &dummy.Object();
        _items.push_back(&dummy);
    }
    for (int j = 0; j <= valueMax - valueMin; ++j) {
        const int value = reverseOrder ? valueMax - j : valueMin + j;
        Label& item = _makeItem();
        item.Object().SetActive(true);
        std::optional<std::string> label = getLabel ? getLabel(value) : std::nullopt;
        // A `getLabel` that returns nothing falls back to the number. For 1 to 3 with the plus,
        // the labels are "1", "2" and "3+".
        if (!label) label = std::to_string(value) + (addPlusToLastValue && j == valueMax - valueMin ? "+" : "");
        item.Object().SetName(*label);
        item.SetText(*label);
        _items.push_back(&item);
    }
}

bool NumericScrollRect::_pIsSettledOnValidValue() const {
    const Vector2 velocity = Velocity();
    // An index of -1 is the blank and does not count as valid. The speed is compared squared, so
    // the limit is 1e-5.
    return _pIndex() >= 0 && !_pIsScrollingToIndex() && !_pIsDragging() &&
           velocity.x * velocity.x + velocity.y * velocity.y < 1e-10f;
}

void NumericScrollRect::OnUpdate() {
    SnappableScrollRect::OnUpdate();
    const int value = _pValue();
    const int d = _pHasDummyFirstItem() ? 1 : 0;
    for (size_t k = 0; k < _items.size(); ++k) {
        // `k` counts the blank as well. On a wheel of 1 to 12 with a blank, k = 0 gives 0, which
        // is also what `_pValue` reads at index -1, so the centred blank is drawn at full alpha.
        const int shown = _reverseOrder ? _valueMax + d - static_cast<int>(k) : static_cast<int>(k) + _valueMin - d;
        _items[k]->SetAlpha(shown == value ? 1.0f : 0.85f);
    }
}

void DateOfBirthEntry::OnRegisterScreen() {
    if (_day) _day->SetOptions(1, 31, false, true, false);
    if (_month)
        _month->SetOptions(1, 12, false, true, false, [](int month) -> std::optional<std::string> {
            return ProjectLocalisationFacade::GetMonthNameShort(month);
        });
    if (_year) _year->SetOptions(YEAR_MIN, InternetTime::_pFallbackNowUtc().Year() - 1, true, true, false);
}

std::optional<DateTime> DateOfBirthEntry::_pValue() const {
    if (!_day || !_month || !_year || _day->_pIndex() < 0 || _month->_pIndex() < 0 || _year->_pIndex() < 0)
        return std::nullopt;
    const int year = _year->_pValue();
    const int month = _month->_pValue();
    // A day past the month's end is pulled back to its last.
    const int day = std::min(_day->_pValue(), DateTime::DaysInMonth(year, month));
    return DateTime::FromCivil(year, month, day, 0, 0, 0);
}

void DateOfBirthEntry::_pValue(const DateTime& date) {
    // A value outside a wheel's range ends at the nearer end, because the index is clamped.
    if (_day) _day->_pValue(date.Day());
    if (_month) _month->_pValue(date.Month());
    if (_year) _year->_pValue(date.Year());
}

bool DateOfBirthEntry::_pIsSettledOnValidValue() const {
    return _day && _month && _year && _day->_pIsSettledOnValidValue() && _month->_pIsSettledOnValidValue() &&
           _year->_pIsSettledOnValidValue();
}

void DateOfBirthEntry::SetBlank() {
    for (NumericScrollRect* wheel : {_day, _month, _year})
        if (wheel) wheel->SetBlank();
}
