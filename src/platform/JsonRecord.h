// Records as JSON text: a record's fields, in declaration order, written as
// compact JSON and read back, missing fields keeping their defaults. The
// persisters' state files are such records.
#pragma once

#include <string>
#include <string_view>

#include "platform/FieldTypes.h"
#include "platform/Json.h"

namespace platform {

namespace JsonRecord {

// Compact JSON text of a record's fields in declaration order.
template <class T>
std::string ToJson(const T& record) {
    Json o;
    FieldTraits<T>::Write(record, o);
    return JsonText::Dump(o);
}

// Fills `record` from JSON text. Missing fields keep their defaults; a field
// of the wrong type rejects the whole record (`record` is left untouched).
template <class T>
bool FromJson(std::string_view text, T& record, std::string* error = nullptr, std::string_view file = "record") {
    std::string parseError;
    auto j = JsonText::Parse(text, &parseError);
    if (!j) {
        if (error) *error = std::string(file) + ": " + parseError;
        return false;
    }
    ReadContext ctx;
    ctx.file = std::string(file);
    T fresh = record;
    if (!FieldTraits<T>::Read(fresh, *j, ctx)) {
        if (error) *error = ctx.error;
        return false;
    }
    record = std::move(fresh);
    return true;
}

}  // namespace JsonRecord

}  // namespace platform
