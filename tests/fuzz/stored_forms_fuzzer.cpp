// Feeds the stored forms any text, as a damaged or edited save would hold: the list and dictionary texts of the
// save data, the invariant texts of numbers, truths and dates, the pending rewards, the lessons' record and the
// timed events. Reading must never crash or break a promise (an error raised is only the documented kind), and
// what reads must write out as a text that reads back the same.
#include "content/collections/reward_manager.h"
#include "fuzz_input.h"
#include "services/timed_events/timed_event_system.h"
#include "storage/serialize/dictionary_serializer.h"
#include "storage/serialize/invariant_text.h"
#include "storage/serialize/list_serializer.h"
#include "storage/serialize/serializer_utils.h"
#include "tutorial/controller/controller_ftue.h"

#include <string>

namespace {

// The first write is compared with the second, not with the input, because a damaged text may be
// read in part or written in another form. One read and write brings it to the writer's own form,
// which must then survive another pass unchanged. The values themselves need no comparison
// operator.
template <typename Read, typename Write>
void RoundTrip(const char* what, std::string_view text, Read read, Write write) {
    const std::string once = write(read(text));
    const std::string twice = write(read(once));
    if (once != twice) Fuzz::Fail(what, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Fuzz::Quiet();
    Fuzz::Input input(data, size);
    // One byte picks the reader and the rest is the text it reads. The remainder by 7 gives every
    // byte a case: 13 leaves 6 and goes to the default. Changing the 7 or the order of the cases
    // sends inputs already kept to other readers.
    const std::uint8_t choice = input.Byte();
    const std::string_view text = input.Rest();
    switch (choice % 7) {
        case 0: {
            ListSerializer<int> ints(SerializerUtils::TryParseInt);
            RoundTrip(
                "a list of numbers does not read back", text,
                [&](std::string_view t) { return ints.DeserializeToList(t); },
                [&](const std::vector<int>& list) { return ints.Serialize(list); });
            // This list is only read, so just a crash or an escaping error is caught here; no
            // round trip is asked of it.
            ListSerializer<std::string> texts(SerializerUtils::TryParseString);
            (void)texts.DeserializeToList(text);
            break;
        }
        case 1: {
            DictionarySerializer<std::string, int> dictionary(SerializerUtils::TryParseString,
                                                              SerializerUtils::TryParseInt);
            RoundTrip(
                "a dictionary does not read back", text,
                [&](std::string_view t) { return dictionary.DeserializeToDictionary(t); },
                [&](const OrderedDictionary<std::string, int>& d) { return dictionary.Serialize(d); });
            // With the types swapped, the number parser meets the keys and the string parser the
            // values. This too is only read.
            DictionarySerializer<int, std::string> other(SerializerUtils::TryParseInt, SerializerUtils::TryParseString);
            (void)other.DeserializeToDictionary(text);
            break;
        }
        case 2: {
            // A text that is no date answers none and ends the check there. For one that is, the
            // written texts are compared rather than the dates, and a written date that cannot be
            // read again also fails.
            if (std::optional<DateTime> date = InvariantText::ParseDateTime(text)) {
                const std::string written = InvariantText::FormatDateTime(*date);
                std::optional<DateTime> again = InvariantText::ParseDateTime(written);
                if (!again || InvariantText::FormatDateTime(*again) != written)
                    Fuzz::Fail("a date does not read back", text);
            }
            (void)InvariantText::ParseNumberAnyStyle(text);
            (void)InvariantText::ParseDecimal(text);
            (void)InvariantText::PlainNumber(text, true);
            // Both sides are optionals, so a second reading that answers none differs from a truth
            // and fails as well.
            if (std::optional<bool> truth = InvariantText::ParseBool(text))
                if (InvariantText::ParseBool(InvariantText::FormatBool(*truth)) != truth)
                    Fuzz::Fail("a truth does not read back", text);
            std::int64_t number = 0;
            (void)SerializerUtils::TryParseLong(text, number);
            break;
        }
        case 3:
            RoundTrip(
                "pending rewards do not read back", text,
                [](std::string_view t) { return RewardManager::FromStoredForm(std::string(t)); },
                [](const std::vector<RewardDisplay>& rewards) { return RewardManager::ToStoredForm(rewards); });
            break;
        case 4:
            // Only a runtime error is an accepted refusal. An exception of another kind passes
            // this handler and ends the run as a finding.
            try {
                const auto record = ControllerFtue::CompletedModules::FromJson(std::string(text));
                if (ControllerFtue::CompletedModules::FromJson(record.ToJson())._completedModules !=
                    record._completedModules)
                    Fuzz::Fail("the lessons' record does not read back", text);
            } catch (const std::runtime_error&) {
            }
            break;
        case 5:
            // Nothing is caught here: a text that is not accepted has to answer none, and an
            // exception would end the run. The two written forms stand in for comparing the
            // systems themselves.
            if (std::optional<TimedEventSystem> events = TimedEventSystem::FromJson(text)) {
                const std::string written = events->ToJson();
                std::optional<TimedEventSystem> again = TimedEventSystem::FromJson(written);
                if (!again || again->ToJson() != written) Fuzz::Fail("the timed events do not read back", text);
            }
            break;
        // Takes the remaining value, 6. Both answers are dropped, so these calls look only for
        // crashes.
        default: {
            DateTime date;
            bool truth = false;
            (void)SerializerUtils::TryParseDateTime(text, date);
            (void)SerializerUtils::TryParseBool(text, truth);
            break;
        }
    }
    return 0;
}
