// Every type the game registers, through its one field list: what it writes
// reads back to the same record, also after every bool, text and fractional
// number in it was changed, and a field-by-field copy (what clones do)
// writes the same record as its original.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coloring/ColoringTypes.h"
#include "platform/Component.h"
#include "platform/FieldTypes.h"
#include "platform/TypeRegistry.h"

using namespace platform;

namespace {

Json Write(Component& c) {
    Json o = Json::object();
    JsonWriteVisitor v(o);
    c.VisitFields(v);
    return o;
}

// Reads `j` into `c` as scene data without a scene (references stay empty).
std::string Read(Component& c, const Json& j) {
    ReadContext ctx;
    ctx.file = "record";
    ctx.allowUnknownFields = false;
    JsonReadVisitor v(j, ctx);
    c.VisitFields(v);
    v.CheckUnknown();
    return ctx.error;
}

// Other values of the same kinds: bools flipped, texts changed, fractional
// numbers moved by a quarter. Whole numbers stay (they may be enums or counts
// with limits); so do lists, whose elements are changed in place.
void Change(Json& j) {
    if (j.is_boolean()) {
        j = !j.get<bool>();
    } else if (j.is_string()) {
        j = j.get<std::string>() + "x";
    } else if (j.is_number_float()) {
        j = j.get<double>() + 0.25;
    } else if (j.is_object() || j.is_array()) {
        for (auto& e : j) Change(e);
    }
}

}  // namespace

TEST(RegisteredTypes, EveryTypeReadsBackWhatItWritesAndClonesFieldByField) {
    TypeRegistry registry;
    Puddlefern::Coloring::RegisterGameTypes(registry);
    const std::vector<std::string> names = registry.TypeNames();
    ASSERT_GT(names.size(), 50u) << "the game registers the whole framework";
    int checked = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto original = registry.Create(name);
        if (!original) continue;  // registered for its methods only (an abstract base)
        ++checked;
        const Json written = Write(*original);

        auto back = registry.Create(name);
        EXPECT_EQ(Read(*back, written), "");
        EXPECT_EQ(Write(*back), written);

        Json changed = written;
        Change(changed);
        auto other = registry.Create(name);
        EXPECT_EQ(Read(*other, changed), "");
        EXPECT_EQ(Write(*other), changed);

        auto copy = registry.Create(name);
        FieldCollector to, from;
        copy->VisitFields(to);
        other->VisitFields(from);
        CloneContext ctx;
        CopyCollected(to, from, ctx);
        EXPECT_EQ(Write(*copy), changed);
    }
    EXPECT_GT(checked, 50);
}
