#pragma once
// Builds a JSON value tree from a token reader. It is the one parser of the game's JSON, reached through
// `Extensions::LoadJson`, and its rules hold for every parsed document:
//   - a null member becomes the text node "Null";
//   - a null array element is dropped;
//   - an object without members stays a None node, and a document that stores no object member at all (an empty
//     object, a root array of plain values) gives none.
// One conversion at a time, on the main thread.
#include "platform/base/json.h"

class JsonMapperLite {
public:
    JsonMapperLite() = default;

    // The tree built from the reader's tokens, or none.
    static JsonPtr ToObject(JsonTokenReader& reader);

private:
    static JsonPtr ParseObject(JsonTokenReader& reader, bool isRoot);
    static void parseArray(JsonTokenReader& reader, JsonPtr& arrayRoot);
    static JsonPtr ScalarNode(const JsonTokenReader& reader);

    // Whether the current conversion has stored at least one object member.
    static inline bool _loadedAnything = false;
};
