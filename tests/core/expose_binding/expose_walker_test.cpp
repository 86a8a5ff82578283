/*
 * Exercises the walk that visits an object's marked members and reports each value, list and
 * nested object to a set of handlers. The mark type given to the walk chooses the members, and
 * each node carries a data path built from member names and a display path that an attribute may
 * override. Handlers can turn down children, resize a list or write a value, and a separate
 * callback reports what really changed. Later tests cover the depth limit, copies of nodes,
 * parsing text into typed values, and described properties.
 */
#include "core/expose/expose_prefs.h"
#include "core/expose/expose_ui.h"

#include <gtest/gtest.h>

namespace {

// The marks form a chain, ExposeAttribute to RemoteMark to NarrowRemoteMark. A walk for one type
// also accepts marks derived from it, but not the reverse.
struct RemoteMark : ExposeAttribute {
    using ExposeAttribute::ExposeAttribute;
};
struct NarrowRemoteMark : RemoteMark {
    using RemoteMark::RemoteMark;
};

struct Item {
    float _speed = 1;
    int _hidden = 0;
    static void Describe(TypeBuilder<Item>& type) {
        type.Name("Item");
        type.Field("_speed", &Item::_speed).Attribute(RemoteMark());
        // Described without a mark, so the walks below pass over it.
        type.Field("_hidden", &Item::_hidden);
    }
};

struct BaseConfig {
    int _baseValue = 1;
    static void Describe(TypeBuilder<BaseConfig>& type) {
        type.Field("_baseValue", &BaseConfig::_baseValue).Attribute(RemoteMark());
    }
};

struct Config : BaseConfig {
    std::string _name = "n";
    int _narrow = 2;
    int _sibling = 3;
    std::vector<Item> _items;
    Item _single;
    static void Describe(TypeBuilder<Config>& type) {
        // Brings in the base's description, which is how _baseValue comes to be visited ahead of
        // the members here.
        type.Base<BaseConfig>();
        type.Field("_name", &Config::_name).Attribute(RemoteMark());
        type.Field("_narrow", &Config::_narrow).Attribute(NarrowRemoteMark());
        // This mark is not a RemoteMark, so neither walk in the first test reports the member.
        type.Field("_sibling", &Config::_sibling).Attribute(ExposePrefs::Attribute());
        // The first argument replaces the display path, and the elements build on it: the data
        // path _items[0]._speed is displayed as Cfg.Items[0]._speed.
        type.Field("_items", &Config::_items).Attribute(RemoteMark("Cfg.Items", Expose::EFieldOptions::RESIZE_TO_FIT));
        type.Field("_single", &Config::_single).Attribute(RemoteMark());
    }
};

// Records each event as "kind:dataPath|displayPath".
struct Recorder {
    std::vector<std::string> events;
    std::vector<std::string> changes;
    ExposeUI::BuilderEvents handler;
    // This lambda and the handlers set in the constructor hold this, so a copied or moved Recorder
    // would still write into the original.
    ExposeUI::DOnValueChanged onChanged = [this](const std::string& id, const ValueInfo& type, const Boxed& before,
                                                 const Boxed& after) {
        changes.push_back(id + ":" + TypeName(type) + ":" + before.ToString() + "->" + after.ToString());
    };
    Recorder() {
        // Builds one handler per kind of event. The inner lambda copies the kind pointer, which is
        // fine because the callers pass string literals.
        auto note = [this](const char* kind) {
            return [this, kind](const std::string&, const ExposeUI::ObjectData& node) {
                events.push_back(std::string(kind) + ":" + node._pDataPath()._pFullPath() + "|" +
                                 node._pDisplayPath()._pFullPath());
            };
        };
        handler._pOnValueField = note("value");
        handler._pOnArrayElementsEnd = note("arrayEnd");
        handler._pOnObjectFieldsEnd = note("objectEnd");
    }
};

TEST(ExposeWalker, VisitsMarkedMembersBaseFirstWithTheirPaths) {
    Config config;
    // The list starts empty, so it needs elements for the walk to have any to visit.
    config._items.resize(3);
    Recorder recorder;
    ExposeUI::BuildObjectUI<RemoteMark>("Cfg", Boxed::Ref(config), recorder.handler);
    // An end event follows the children it closes: each item's value, then that item's objectEnd,
    // and arrayEnd once the three items are done. Members without children have a value event
    // alone.
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{
                  "value:_baseValue|_baseValue", "value:_name|_name", "value:_narrow|_narrow",
                  "value:_items[0]._speed|Cfg.Items[0]._speed", "objectEnd:_items[0]|Cfg.Items[0]",
                  "value:_items[1]._speed|Cfg.Items[1]._speed", "objectEnd:_items[1]|Cfg.Items[1]",
                  "value:_items[2]._speed|Cfg.Items[2]._speed", "objectEnd:_items[2]|Cfg.Items[2]",
                  "arrayEnd:_items|Cfg.Items", "value:_single._speed|_single._speed", "objectEnd:_single|_single"}));

    // The narrower mark takes only its own members; the sibling mark only its own.
    recorder.events.clear();
    ExposeUI::BuildObjectUI<NarrowRemoteMark>("Cfg", Boxed::Ref(config), recorder.handler);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"value:_narrow|_narrow"});
}

TEST(ExposeWalker, HandlersChooseChildrenAndChangesAreReported) {
    Config config;
    config._items.resize(2);
    Recorder recorder;
    // want decides whether the walk goes into the object. Refusing _single also drops its
    // objectEnd, which is missing from the events below. The items are objects too, but their
    // paths differ, so they pass.
    recorder.handler._pOnObjectField = [](const std::string&, const ExposeUI::ObjectData& node, bool& want) {
        want = node._pDataPath()._pFullPath() != "_single";
    };
    recorder.handler._pOnArrayField = [](const std::string&, const ExposeUI::ObjectData& node, bool& want) {
        // Grows the list from two to three before its elements are walked, so _items[2] is visited
        // in this same walk.
        node.CheckResizeArray(3);
        want = true;
    };
    // Replaces the recorder's own value handler, which is why the values appear below as bare
    // paths without "value:" and a display path.
    recorder.handler._pOnValueField = [&](const std::string&, const ExposeUI::ObjectData& node) {
        recorder.events.push_back(node._pDataPath()._pFullPath());
        if (node._pDataPath()._pFullPath() == "_name") node._pValue(Boxed::Of(std::string("n")));  // equal
        if (node._pDataPath()._pFullPath() == "_narrow") node._pValue(Boxed::Of(5));
    };
    ExposeUI::BuildObjectUI<RemoteMark>("Cfg", Boxed::Ref(config), recorder.handler, recorder.onChanged);
    EXPECT_EQ(config._items.size(), 3u);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"_baseValue", "_name", "_narrow", "_items[0]._speed",
                                        "objectEnd:_items[0]|Cfg.Items[0]", "_items[1]._speed",
                                        "objectEnd:_items[1]|Cfg.Items[1]", "_items[2]._speed",
                                        "objectEnd:_items[2]|Cfg.Items[2]", "arrayEnd:_items|Cfg.Items"}));
    // Writing "n" over "n" is not a change and gives no entry. A list prints as its type name, so
    // its before and after texts look alike although the length went from two to three.
    EXPECT_EQ(recorder.changes,
              (std::vector<std::string>{"Cfg._narrow:int:2->5", "Cfg._items:List<Item>:List<Item>->List<Item>"}));
}

// Each level holds one int and the next level, down to the specialisation for 0 that ends the
// recursion. Deep<20> is therefore 21 levels with 21 values.
template <int N>
struct Deep {
    int v = N;
    Deep<N - 1> next;
    static void Describe(TypeBuilder<Deep>& type) {
        type.Field("v", &Deep::v).Attribute(ExposeAttribute());
        type.Field("next", &Deep::next).Attribute(ExposeAttribute());
    }
};
template <>
struct Deep<0> {
    int v = 0;
    static void Describe(TypeBuilder<Deep>& type) { type.Field("v", &Deep::v).Attribute(ExposeAttribute()); }
};

TEST(ExposeWalker, DepthLimitsTheLevelsVisited) {
    Deep<20> chain;
    // Each pair is a depth and the number of values expected. Depth 1 reaches just the outermost v
    // and 0 reaches nothing, while -1 lifts the limit and reaches all 21.
    for (auto [depth, values] : {std::pair{16, 16}, {0, 0}, {1, 1}, {-1, 21}}) {
        int seen = 0;
        ExposeUI::BuilderEvents handler;
        handler._pOnValueField = [&](const std::string&, const ExposeUI::ObjectData&) { ++seen; };
        ExposeUI::BuildObjectUI<ExposeAttribute>("Deep", Boxed::Ref(chain), handler, nullptr, depth);
        EXPECT_EQ(seen, values) << depth;
    }
}

TEST(ExposeWalker, NodesCopyCompareAndPrint) {
    Config config;
    config._items.resize(3);
    std::shared_ptr<ExposeUI::ObjectData> kept;
    ExposeUI::BuilderEvents handler;
    handler._pOnValueField = [&](const std::string&, const ExposeUI::ObjectData& node) {
        // Copied out of the callback because the reference is to the walk's own node. The third
        // item is chosen so that the path has both an index and a member step.
        if (node._pDataPath()._pFullPath() == "_items[2]._speed") kept = std::make_shared<ExposeUI::ObjectData>(node);
    };
    ExposeUI::BuildObjectUI<RemoteMark>("Cfg", Boxed::Ref(config), handler);
    ASSERT_TRUE(kept);
    kept->_pValue(Boxed::Of(2.5f));  // still usable after the walk
    EXPECT_EQ(config._items[2]._speed, 2.5f);
    EXPECT_EQ(kept->ToString(), "_items[2]._speed=2.5(float)");
    ExposeUI::ObjectData copy(*kept);
    // Sameness goes by what the nodes refer to, not by the nodes' own addresses: the copy is a
    // separate ObjectData and still matches. A null argument is allowed and gives false.
    EXPECT_TRUE(ExposeUI::ObjectData::IsSameObject(&copy, kept.get()));
    EXPECT_FALSE(ExposeUI::ObjectData::IsSameObject(&copy, nullptr));
    Config other;
    other._items.resize(3);
    ExposeUI::ObjectData otherRoot(Boxed::Ref(other));
    EXPECT_FALSE(ExposeUI::ObjectData::IsSameObject(&copy, &otherRoot));
}

TEST(ExposeUtils, ValuesFromText) {
    // One Boxed serves all the calls, so a value left over from an earlier success could be
    // mistaken for a new result.
    Boxed out;
    // Surrounding spaces and letter case are ignored for a bool.
    EXPECT_TRUE(ExposeUtils::TryGetValueFromString(" TRUE ", ValueInfoOf<bool>(), out));
    EXPECT_EQ(*out.As<bool>(), true);
    EXPECT_TRUE(ExposeUtils::TryGetValueFromString("1e3", ValueInfoOf<float>(), out));
    EXPECT_EQ(*out.As<float>(), 1000.0f);
    // The comma is accepted as a thousands separator.
    EXPECT_TRUE(ExposeUtils::TryGetValueFromString("1,000.5", ValueInfoOf<float>(), out));
    EXPECT_EQ(*out.As<float>(), 1000.5f);
    EXPECT_TRUE(ExposeUtils::TryGetValueFromString("-Infinity", ValueInfoOf<float>(), out));
    EXPECT_TRUE(ExposeUtils::TryGetValueFromString(" -12 ", ValueInfoOf<int>(), out));
    EXPECT_EQ(*out.As<int>(), -12);
    EXPECT_FALSE(ExposeUtils::TryGetValueFromString("12x", ValueInfoOf<int>(), out));
    // A failed parse empties the output instead of leaving the -12 from the call before.
    EXPECT_TRUE(out.IsNull());
    // An enum member's name and a double are both refused, though "5" itself is a well-formed
    // number: the target type decides.
    EXPECT_FALSE(ExposeUtils::TryGetValueFromString("RESIZE_TO_FIT", ValueInfoOf<Expose::EFieldOptions>(), out));
    EXPECT_FALSE(ExposeUtils::TryGetValueFromString("5", ValueInfoOf<double>(), out));
}

}  // namespace

namespace {

class Knobs {
public:
    int _field = 0;
    float _pLevel() const { return _level; }
    void _pLevel(float level) { _level = level; }
    static void Describe(TypeBuilder<Knobs>& type) {
        type.Field("_field", &Knobs::_field).Attribute(ExposeAttribute());
        // The getter and setter share a name, so the same expression appears twice and each
        // parameter's type selects the overload. The property is the walk's way to the private
        // _level.
        type.Property<float>("_pLevel", &Knobs::_pLevel, &Knobs::_pLevel).Attribute(ExposeAttribute("Level"));
    }

private:
    float _level = 0.5f;
};

// Adds a derived member, so the order of base and derived can be checked together with that of
// properties and fields.
struct MoreKnobs : Knobs {
    int _own = 0;
    static void Describe(TypeBuilder<MoreKnobs>& type) {
        type.Base<Knobs>();
        type.Field("_own", &MoreKnobs::_own).Attribute(ExposeAttribute());
    }
};

TEST(ExposeWalker, PropertiesComeBeforeFieldsAndTheBaseFirst) {
    MoreKnobs knobs;
    std::vector<std::string> seen;
    ExposeUI::BuilderEvents handler;
    handler._pOnValueField = [&](const std::string&, const ExposeUI::ObjectData& node) {
        seen.push_back(node._pDisplayPath()._pFullPath());
        // Matched by data path, since the display path of this property is "Level".
        if (node._pDataPath()._pFullPath() == "_pLevel") node._pValue(Boxed::Of(0.75f));
    };
    std::vector<std::string> changes;
    ExposeUI::BuildObjectUI<ExposeAttribute>(
        "K", Boxed::Ref(knobs), handler,
        [&](const std::string& id, const ValueInfo&, const Boxed&, const Boxed&) { changes.push_back(id); });
    // The property comes first although Describe lists _field ahead of it.
    EXPECT_EQ(seen, (std::vector<std::string>{"Level", "_field", "_own"}));
    // The value written through the node went through the setter into _level.
    EXPECT_EQ(knobs._pLevel(), 0.75f);
    // The reported id is built from the data path, not from the display name recorded in seen.
    EXPECT_EQ(changes, std::vector<std::string>{"K._pLevel"});
}

}  // namespace
