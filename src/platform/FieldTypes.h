// The operations behind the field registration, for every C++ field type:
// the table of read, write and copy operations built from each type's
// traits. Include this in the .cpp that defines a type's VisitFields
// (PF_FIELDS) and wherever fields are read or copied. The pieces, one
// concept each:
//   FieldContexts.h         what reading and cloning carry along
//   FieldVisitors.h         the visitors over a field list
//   FieldTraits.h           value fields: numbers, text, colours, records, lists
//   FieldReferenceTraits.h  references, assets and bound calls
//   JsonRecord.h            records as JSON text and back (included at the end)
#pragma once

#include "platform/FieldContexts.h"
#include "platform/FieldReferenceTraits.h"
#include "platform/FieldTraits.h"
#include "platform/FieldVisitors.h"
#include "platform/Fields.h"

namespace platform {

template <class T>
const FieldOps& FieldOpsFor() {
    using Tr = FieldTraits<T>;
    static const FieldOps ops{
        Tr::kind,
        [](void* f, const Json& j, ReadContext& c) { return Tr::Read(*static_cast<T*>(f), j, c); },
        [](const void* f, Json& o) { Tr::Write(*static_cast<const T*>(f), o); },
        [](void* d, const void* s, CloneContext& c) { Tr::Copy(*static_cast<T*>(d), *static_cast<const T*>(s), c); },
    };
    return ops;
}

}  // namespace platform

// Records need the whole table above; JsonRecord.h includes this header too.
#include "platform/JsonRecord.h"
