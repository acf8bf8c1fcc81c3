// Records held by shared pointer (std::shared_ptr<T> for a T with a field
// list) in the one field registration: written as the nested object, read
// into a new record, deep-copied on clone. Needed where several owners keep
// the very same record, e.g. a scene object and its saved-state list.
#pragma once

#include <memory>

#include "platform/FieldTypes.h"

namespace platform {

template <class T>
requires(detail::HasFields<T> && !std::is_base_of_v<Object, T>) struct FieldTraits<std::shared_ptr<T>> {
    static constexpr const char* kind = "record";
    static bool Read(std::shared_ptr<T>& f, const Json& j, ReadContext& c) {
        // A fresh record starting from the current values, so fields the
        // text leaves out keep them and a failed read changes nothing.
        auto fresh = std::make_shared<T>();
        CloneContext none;
        if (f) FieldTraits<T>::Copy(*fresh, *f, none);
        if (!FieldTraits<T>::Read(*fresh, j, c)) return false;
        f = std::move(fresh);
        return true;
    }
    static void Write(const std::shared_ptr<T>& f, Json& o) {
        if (f) {
            FieldTraits<T>::Write(*f, o);
        } else {
            const T empty{};
            FieldTraits<T>::Write(empty, o);
        }
    }
    static void Copy(std::shared_ptr<T>& d, const std::shared_ptr<T>& s, CloneContext& ctx) {
        if (!s) {
            d = nullptr;
            return;
        }
        auto copy = std::make_shared<T>();
        FieldTraits<T>::Copy(*copy, *s, ctx);
        d = std::move(copy);
    }
};

}  // namespace platform
