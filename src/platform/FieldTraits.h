// How each kind of value field is read from JSON, written back and copied:
// bools, integers, floats, enums, strings, vectors, rectangles, colours,
// nested records and lists. References, assets and bound calls are in
// FieldReferenceTraits.h; FieldTypes.h brings all of them together.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/FieldVisitors.h"
#include "platform/Math.h"

namespace platform {

namespace detail {
// Tested against the FieldVisitor base, so a type counts as a record when its Fields accepts that
// base; the read, write and collecting visitors all derive from it and work through the same call.
template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
    t.Fields(v);
};

inline std::string JsonKind(const Json& j) { return j.type_name(); }

// A JSON number as a float; false when it lies beyond the float range
// (converting it would be undefined). Up to half a step above the largest
// float still rounds to it: its shortest text reads back that way.
inline bool NumberToFloat(const Json& j, float& out) {
    double d = j.get<double>();
    // Written as a negated "less than" so that NaN is refused too. The bound lies halfway between
    // the largest float and 2^128; a value exactly on it would round up to infinity, hence the
    // strict comparison.
    if (!(std::fabs(d) < 0x1.ffffffp+127)) return false;
    out = static_cast<float>(d);
    return true;
}

// Shortest text that reads back as the same float, stored as a double.
inline Json FloatJson(float f) {
    if (!std::isfinite(f)) return 0.0;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}
}  // namespace detail

// FieldOpsFor gathers kind, Read, Write and Copy from the matching specialisation into one table.
// The constraints must not overlap, or the choice becomes ambiguous: bool is therefore cut out of
// the integers, and types derived from Object out of the records.
template <class T, class = void>
struct FieldTraits;  // no registration for this type: a compile error names it

template <class T>
requires(std::is_same_v<T, bool>) struct FieldTraits<T> {
    static constexpr const char* kind = "bool";
    static bool Read(T& f, const Json& j, ReadContext& c) {
        if (!j.is_boolean()) return c.Fail("expected a bool, found " + detail::JsonKind(j));
        f = j.get<bool>();
        return true;
    }
    static void Write(const T& f, Json& o) { o = f; }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldTraits<T> {
    static constexpr const char* kind = "integer";
    static bool Read(T& f, const Json& j, ReadContext& c) {
        long double v = 0;
        // Signed and unsigned numbers are fetched as their own 64-bit type, since a value above
        // the signed maximum would turn negative if read as signed. A float is accepted when it is
        // whole: 3.0 reads as 3, while 3.5 and NaN are refused.
        if (j.is_number_integer())
            v = j.is_number_unsigned() ? static_cast<long double>(j.get<std::uint64_t>())
                                       : static_cast<long double>(j.get<std::int64_t>());
        else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>())
            v = j.get<double>();
        else
            return c.Fail("expected an integer, found " + detail::JsonKind(j));
        // Must come before the cast, which would wrap or be undefined for a value that does not
        // fit. For an 8-bit unsigned field, 256 and -1 both fail here and the field keeps its
        // value. An infinite float passes the whole-number test above and is stopped here.
        if (v < static_cast<long double>(std::numeric_limits<T>::min()) ||
            v > static_cast<long double>(std::numeric_limits<T>::max()))
            return c.Fail("integer out of range");
        f = static_cast<T>(v);
        return true;
    }
    static void Write(const T& f, Json& o) { o = f; }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

template <class T>
requires(std::is_floating_point_v<T>) struct FieldTraits<T> {
    static constexpr const char* kind = "number";
    static bool Read(T& f, const Json& j, ReadContext& c) {
        if (!j.is_number()) return c.Fail("expected a number, found " + detail::JsonKind(j));
        if constexpr (std::is_same_v<T, float>) {
            if (!detail::NumberToFloat(j, f)) return c.Fail("number out of range");
        } else {
            f = static_cast<T>(j.get<double>());
        }
        return true;
    }
    static void Write(const T& f, Json& o) {
        if constexpr (std::is_same_v<T, float>)
            o = detail::FloatJson(f);
        else
            o = std::isfinite(f) ? f : 0.0;
    }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

// Enums are stored as their underlying number, not by name, so renumbering enumerators changes the
// meaning of saved data. The range check is that of the underlying type; a number that matches no
// enumerator is accepted.
template <class T>
requires(std::is_enum_v<T>) struct FieldTraits<T> {
    static constexpr const char* kind = "enum";
    using U = std::underlying_type_t<T>;
    static bool Read(T& f, const Json& j, ReadContext& c) {
        U u{};
        if (!FieldTraits<U>::Read(u, j, c)) return false;
        f = static_cast<T>(u);
        return true;
    }
    static void Write(const T& f, Json& o) { o = static_cast<U>(f); }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

template <>
struct FieldTraits<std::string> {
    static constexpr const char* kind = "string";
    static bool Read(std::string& f, const Json& j, ReadContext& c) {
        if (!j.is_string()) return c.Fail("expected a string, found " + detail::JsonKind(j));
        f = j.get<std::string>();
        return true;
    }
    static void Write(const std::string& f, Json& o) { o = f; }
    static void Copy(std::string& d, const std::string& s, CloneContext&) { d = s; }
};

namespace detail {
// Reads n floats from an array of at least `minCount` numbers or from an
// object with the given keys (missing keys keep their values).
inline bool ReadFloats(float* out, int n, int minCount, const char* const* keys, const Json& j, ReadContext& c,
                       const char* what) {
    // Requires out to point at n consecutive floats and keys to hold n names in the same order.
    // The two forms differ in strictness: a list must have an accepted length, while an object may
    // leave out any key, so {} succeeds and changes nothing.
    if (j.is_array()) {
        if (static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > n)
            return c.Fail(std::string("expected ") + what);
        // Values are stored as they are read, so a failure leaves the earlier ones changed: [1,
        // "a"] sets the first float to 1 and then fails. Floats beyond the end of a shorter list
        // are not touched.
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return c.Fail(std::string("expected ") + what);
            if (!NumberToFloat(j[i], out[i])) return c.Fail("number out of range");
        }
        return true;
    }
    if (j.is_object()) {
        for (int i = 0; i < n; ++i) {
            auto it = j.find(keys[i]);
            if (it == j.end()) continue;
            if (!it->is_number()) return c.Fail(std::string("expected ") + what);
            if (!NumberToFloat(*it, out[i])) return c.Fail("number out of range");
        }
        return true;
    }
    return c.Fail(std::string("expected ") + what + ", found " + JsonKind(j));
}
// Always writes the object form, which ReadFloats accepts whole. Json is an ordered type, so the
// keys appear in the order of the keys array.
inline void WriteFloats(const float* in, int n, const char* const* keys, Json& o) {
    o = Json::object();
    for (int i = 0; i < n; ++i) o[keys[i]] = FloatJson(in[i]);
}
inline int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
// "#RRGGBB" or "#RRGGBBAA" into bytes.
inline bool ParseHexColor(std::string_view s, Color32& out) {
    if (!s.empty() && s[0] == '#') s.remove_prefix(1);
    // Both accepted lengths are even, so reading s[i + 1] below stays inside the text.
    if (s.size() != 6 && s.size() != 8) return false;
    // Alpha starts opaque and stays so when only six digits are given: "#FF8000" becomes 255, 128,
    // 0, 255.
    std::uint8_t b[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size(); i += 2) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        b[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    // Assigned only once every digit has been accepted, so a malformed text leaves out as it was.
    out = {b[0], b[1], b[2], b[3]};
    return true;
}
}  // namespace detail

template <>
struct FieldTraits<Vector2> {
    static constexpr const char* kind = "vector2";
    static constexpr const char* keys[] = {"x", "y"};
    static bool Read(Vector2& f, const Json& j, ReadContext& c) {
        // Passing &f.x treats the vector as an array, so its members must stay adjacent floats in
        // the order of keys. The other types read through ReadFloats depend on the same layout.
        return detail::ReadFloats(&f.x, 2, 2, keys, j, c, "[x, y]");
    }
    static void Write(const Vector2& f, Json& o) { detail::WriteFloats(&f.x, 2, keys, o); }
    static void Copy(Vector2& d, const Vector2& s, CloneContext&) { d = s; }
};

template <>
struct FieldTraits<Vector3> {
    static constexpr const char* kind = "vector3";
    static constexpr const char* keys[] = {"x", "y", "z"};
    static bool Read(Vector3& f, const Json& j, ReadContext& c) {
        // Two numbers are enough here: [1, 2] sets x and y and leaves z at its current value.
        return detail::ReadFloats(&f.x, 3, 2, keys, j, c, "[x, y] or [x, y, z]");
    }
    static void Write(const Vector3& f, Json& o) { detail::WriteFloats(&f.x, 3, keys, o); }
    static void Copy(Vector3& d, const Vector3& s, CloneContext&) { d = s; }
};

template <>
struct FieldTraits<Rect> {
    static constexpr const char* kind = "rect";
    static constexpr const char* keys[] = {"x", "y", "width", "height"};
    static bool Read(Rect& f, const Json& j, ReadContext& c) {
        return detail::ReadFloats(&f.x, 4, 4, keys, j, c, "[x, y, width, height]");
    }
    static void Write(const Rect& f, Json& o) { detail::WriteFloats(&f.x, 4, keys, o); }
    static void Copy(Rect& d, const Rect& s, CloneContext&) { d = s; }
};

template <>
struct FieldTraits<Color> {
    static constexpr const char* kind = "color";
    static constexpr const char* keys[] = {"r", "g", "b", "a"};
    static bool Read(Color& f, const Json& j, ReadContext& c) {
        if (j.is_string()) {
            Color32 c32;
            if (!detail::ParseHexColor(j.get<std::string>(), c32)) return c.Fail("expected a colour \"#RRGGBB[AA]\"");
            f = Color::FromColor32(c32);
            return true;
        }
        // A list of three gives no alpha, and ReadFloats would leave the old one in place, so it
        // is made opaque first. An object without "a" does keep the current alpha.
        if (j.is_array() && j.size() == 3) f.a = 1.0f;
        return detail::ReadFloats(&f.r, 4, 3, keys, j, c, "a colour [r, g, b, a]");
    }
    static void Write(const Color& f, Json& o) { detail::WriteFloats(&f.r, 4, keys, o); }
    static void Copy(Color& d, const Color& s, CloneContext&) { d = s; }
};

template <>
struct FieldTraits<Color32> {
    static constexpr const char* kind = "color32";
    static bool Read(Color32& f, const Json& j, ReadContext& c) {
        if (j.is_string()) {
            if (!detail::ParseHexColor(j.get<std::string>(), f)) return c.Fail("expected a colour \"#RRGGBB[AA]\"");
            return true;
        }
        Color fc = Color::FromColor32(f);
        if (!FieldTraits<Color>::Read(fc, j, c)) return false;
        f = fc.ToColor32();
        return true;
    }
    static void Write(const Color32& f, Json& o) { o = {{"r", f.r}, {"g", f.g}, {"b", f.b}, {"a", f.a}}; }
    static void Copy(Color32& d, const Color32& s, CloneContext&) { d = s; }
};

// Nested records: any type with a `Fields` member template. A record may
// also refuse what it read: `std::string CheckFields() const` returns why
// (empty when sound), reported at the record's path. A record that declares
// `static constexpr bool kNullIsMissing = true` reads a null field as a
// missing one (it keeps its default); other wrong types still refuse it.
template <class T>
requires(detail::HasFields<T> && !std::is_base_of_v<Object, T>) struct FieldTraits<T> {
    static constexpr const char* kind = "record";
    static bool Read(T& f, const Json& j, ReadContext& c) {
        if (!j.is_object()) return c.Fail("expected an object, found " + detail::JsonKind(j));
        JsonReadVisitor v(j, c);
        if constexpr (requires { T::kNullIsMissing; }) v.SetNullIsMissing(T::kNullIsMissing);
        // Fields must run before CheckUnknown, because visiting is what collects the known names.
        // After the first failed field the visitor reads no more, and the record keeps the fields
        // read up to then.
        f.Fields(v);
        if (!v.ok()) return false;
        if (!c.allowUnknownFields && !v.CheckUnknown()) return false;
        // Runs last, so the record judges its complete set of values, including defaults of fields
        // absent from the JSON. Types without a CheckFields skip this at compile time.
        if constexpr (requires(const T& t) { std::string(t.CheckFields()); })
            if (std::string why = f.CheckFields(); !why.empty()) return c.Fail(why);
        return true;
    }
    static void Write(const T& f, Json& o) {
        o = Json::object();
        JsonWriteVisitor v(o);
        // Fields is not const because reading uses it as well. The cast is sound as long as Fields
        // only hands its members to the visitor, since write takes them as const.
        const_cast<T&>(f).Fields(v);
    }
    static void Copy(T& d, const T& s, CloneContext& ctx) {
        // Lists the fields of both records and pairs them by position, so Fields must visit the
        // same members in the same order for both. Each pair is copied by its own type's Copy,
        // which brings nested records and lists back through these traits.
        FieldCollector a, b;
        d.Fields(a);
        const_cast<T&>(s).Fields(b);
        CopyCollected(a, b, ctx);
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr const char* kind = "list";
    static bool Read(std::vector<T>& f, const Json& j, ReadContext& c) {
        if (!j.is_array()) return c.Fail("expected a list, found " + detail::JsonKind(j));
        // A fresh list means a failed element leaves f unchanged. It also means records inside
        // start from their own defaults: a missing key does not inherit the value of the old
        // element at that index.
        std::vector<T> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope s(c, "[" + std::to_string(i) + "]");
            // std::vector<bool> packs its elements into bits, so out[i] is no bool that Read could
            // bind to; a local takes the value first.
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                if (!FieldTraits<bool>::Read(b, j[i], c)) return false;
                out[i] = b;
            } else {
                if (!FieldTraits<T>::Read(out[i], j[i], c)) return false;
            }
        }
        // Elements that hold references register fixups on their address:
        // swap in place so that those addresses stay valid.
        f.swap(out);
        return true;
    }
    static void Write(const std::vector<T>& f, Json& o) {
        // Set before the loop so that an empty list is written as [] and not as null, which Read
        // refuses.
        o = Json::array();
        for (size_t i = 0; i < f.size(); ++i) {
            Json e;
            if constexpr (std::is_same_v<T, bool>)
                e = static_cast<bool>(f[i]);
            else
                FieldTraits<T>::Write(f[i], e);
            o.push_back(std::move(e));
        }
    }
    static void Copy(std::vector<T>& d, const std::vector<T>& s, CloneContext& ctx) {
        if constexpr (std::is_same_v<T, bool>) {
            d = s;
        } else {
            // Clearing first gives every element a fresh start before it is copied into, and
            // resizing once keeps the elements at fixed addresses during the loop. d and s must be
            // different lists, since clearing d would otherwise empty the source.
            d.clear();
            d.resize(s.size());
            for (size_t i = 0; i < s.size(); ++i) FieldTraits<T>::Copy(d[i], s[i], ctx);
        }
    }
};

}  // namespace platform
