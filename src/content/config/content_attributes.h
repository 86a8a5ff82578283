#pragma once
// Marks that the content tools read from the members of content records; they change nothing at run time.
//
//     type.Field("_lockedByChapter", &Chapter::_lockedByChapter).Attribute(ChapterIDAttribute());
#include "platform/base/describe.h"

#include <string>
#include <vector>

// A text member that holds a reward id of the rewards table.
class RewardIDAttribute : public FieldAttribute {};

// A text member that holds a chapter id.
class ChapterIDAttribute : public FieldAttribute {
public:
    // The ids of the configuration's chapters in story order, made on first use and kept; none while no
    // configuration is published.
    static const std::vector<std::string>& GetChapterIDs();
};

// A text member that holds a symbol id of the image set that a sibling member names.
class ImageDefinitionIDAttribute : public FieldAttribute {
public:
    explicit ImageDefinitionIDAttribute(std::string fieldNameOfImageSetEnum)
        : _fieldNameOfImageSetEnum(std::move(fieldNameOfImageSetEnum)) {}
    const std::string& _pFieldNameOfImageSetEnum() const { return _fieldNameOfImageSetEnum; }

private:
    std::string _fieldNameOfImageSetEnum;
};

// A whole-number member that may take only these values.
class SnappingSliderAttribute : public FieldAttribute {
public:
    explicit SnappingSliderAttribute(std::vector<int> validValues) : _validValues(std::move(validValues)) {}
    const std::vector<int>& _pValidValues() const { return _validValues; }
    int _pMinValue() const { return _validValues.empty() ? 0 : _validValues.front(); }
    int _pMaxValue() const { return _validValues.empty() ? 0 : _validValues.back(); }

private:
    std::vector<int> _validValues;
};
