#pragma once
// Two marks for text members, for the editing tools: `StringSetAttribute` names the function that yields the
// allowed texts of the member, `ValidateStringAttribute` asks for the member's text to be validated.
//
//     type.Field("_languageId", &Settings::_languageId)
//         .Attribute(StringSetAttribute("Languages", "Ids", &Languages::Ids));
//
// The function is checked when the mark is made: the compiler checks its signature and the count of the parameters
// kept for it; a missing function is logged and raised as a programming error.
#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/base/programming_error.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class StringSetAttribute : public FieldAttribute {
public:
    using StringSet = std::optional<std::vector<std::string>>;

    // `getStringSetMethodClass` and `getStringSetMethodName` name the function for the message when it is missing.
    template <typename... Params>
    StringSetAttribute(std::string_view getStringSetMethodClass, std::string_view getStringSetMethodName,
                       StringSet (*getStringSetMethod)(Params...), std::decay_t<Params>... parameters) {
        if (!getStringSetMethod) Fail(getStringSetMethodClass, getStringSetMethodName);
        _getStringSetMethodInfo = [getStringSetMethod, args = std::make_tuple(parameters...)] {
            return std::apply(getStringSetMethod, args);
        };
    }

    // The allowed texts; none when the function yields none.
    StringSet _pStringSet() const { return _getStringSetMethodInfo(); }

private:
    [[noreturn]] static void Fail(std::string_view typeName, std::string_view methodName) {
        std::string message =
            fmt::format("[StringSetAttribute] Invalid getStringSetMethod '{}' in type '{}'", methodName, typeName);
        Log::Error("{}", message);
        throw ProgrammingError(message);
    }

    // The function with its parameters bound.
    std::function<StringSet()> _getStringSetMethodInfo;
};

class ValidateStringAttribute : public FieldAttribute {
public:
    explicit ValidateStringAttribute(bool trim) : _trim(trim) {}
    // Whether white space around the text is trimmed before it is validated.
    bool _trim;
};
