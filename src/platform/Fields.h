// The one field registration. A component or record lists its serialized
// fields once, in declaration order, in `template <class V> void Fields(V& v)`
// (`v("m_levelDatas", m_levelDatas);`). Visitors over that list read scene
// and template data, read and write JSON records and clone objects.
// This header is light; the per-type operations live in FieldTypes.h, which
// the .cpp that instantiates a type's visitor includes (see PF_FIELDS).
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

struct ReadContext;
struct CloneContext;

// What the visitors can do with one field of a given C++ type.
struct FieldOps {
    const char* kind;                                             // for messages ("int", "list", ...)
    bool (*read)(void* field, const Json& in, ReadContext& ctx);  // false: error already in ctx
    void (*write)(const void* field, Json& out);
    void (*copy)(void* dst, const void* src, CloneContext& ctx);  // deep copy with reference remapping
};

template <class T>
const FieldOps& FieldOpsFor();  // defined in FieldTypes.h

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    template <class T>
    void operator()(const char* name, T& field) {
        Field(name, &field, FieldOpsFor<T>());
    }
    virtual void Field(const char* name, void* field, const FieldOps& ops) = 0;
};

}  // namespace platform

// Defines Class::VisitFields in a .cpp that includes "platform/FieldTypes.h".
#define PF_FIELDS(Class) \
    void Class::VisitFields(::platform::FieldVisitor& v) { Fields(v); }
