// The operations behind the field registration, per C++ field type, and the
// visitors that use them: JSON reading (records and scene data), JSON
// writing (records) and field-by-field copies for clones.
// Include this in the .cpp that defines a type's VisitFields (PF_FIELDS) and
// wherever records are turned into JSON text and back.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/Events.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {

class Sprite;
class AudioClip;
class TemplateAsset;
class TypeRegistry;

// What a deferred reference sees once every object of the scene exists.
struct SceneResolver {
    virtual ~SceneResolver() = default;
    virtual GameObject* FindObject(std::string_view id) = 0;
    virtual const TypeRegistry& Registry() = 0;
};

// Services the scene loader offers while fields are read from scene data.
struct SceneServices {
    virtual ~SceneServices() = default;
    // `fixup` runs after the whole file is built; it returns an error text or "".
    virtual void Defer(std::string jsonPath, std::function<std::string(SceneResolver&)> fixup) = 0;
    virtual std::shared_ptr<Sprite> LoadSprite(std::string_view path) = 0;
    virtual std::shared_ptr<AudioClip> LoadClip(std::string_view path) = 0;
    // Null plus an error in the context when the template cannot be loaded.
    virtual std::shared_ptr<TemplateAsset> LoadTemplate(std::string_view path, std::string& error) = 0;
};

struct ReadContext {
    std::string file;                 // named in messages
    std::vector<std::string> path;    // JSON path of the value being read
    std::string error;                // first error: "<file>: <path>: <message>"
    SceneServices* scene = nullptr;   // set when reading scene or template data
    bool allowUnknownFields = true;   // records ignore fields they do not know

    std::string PathText() const {
        std::string p;
        for (const auto& s : path) {
            if (!s.empty() && s[0] == '[')
                p += s;
            else
                p += (p.empty() ? "" : ".") + s;
        }
        return p.empty() ? "(top)" : p;
    }
    bool Fail(std::string_view msg) {
        if (error.empty()) error = file + ": " + PathText() + ": " + std::string(msg);
        return false;
    }
    struct Scope {
        ReadContext& c;
        Scope(ReadContext& ctx, std::string part) : c(ctx) { c.path.push_back(std::move(part)); }
        ~Scope() { c.path.pop_back(); }
    };
};

struct CloneContext {
    // Original object or component -> its copy.
    std::unordered_map<const Object*, Object*> map;
    Object* Map(Object* o) const {
        if (!o) return nullptr;
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    }
};

// ------------------------------------------------------------ visitors

namespace detail {
template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) { t.Fields(v); };

inline std::string JsonKind(const Json& j) { return j.type_name(); }

// A JSON number as a float; false when it lies beyond the float range
// (converting it would be undefined). Up to half a step above the largest
// float still rounds to it: its shortest text reads back that way.
inline bool NumberToFloat(const Json& j, float& out) {
    double d = j.get<double>();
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

// Reads the fields of one record or component from a JSON object.
class JsonReadVisitor final : public FieldVisitor {
public:
    JsonReadVisitor(const Json& obj, ReadContext& ctx) : m_obj(obj), m_ctx(ctx) {}
    void Field(const char* name, void* field, const FieldOps& ops) override {
        m_known.insert(name);
        if (!m_ok) return;
        auto it = m_obj.find(name);
        if (it == m_obj.end()) return;  // missing: keeps its default
        ReadContext::Scope s(m_ctx, name);
        if (!ops.read(field, *it, m_ctx)) m_ok = false;
    }
    // After visiting: whether every key of the object names a field.
    bool CheckUnknown(std::initializer_list<std::string_view> reserved = {}) {
        if (!m_ok) return false;
        for (auto it = m_obj.begin(); it != m_obj.end(); ++it) {
            bool known = m_known.count(it.key()) > 0;
            for (auto r : reserved) known = known || it.key() == r;
            if (!known) {
                ReadContext::Scope s(m_ctx, it.key());
                m_ctx.Fail("unknown field");
                return m_ok = false;
            }
        }
        return true;
    }
    bool ok() const { return m_ok; }

private:
    const Json& m_obj;
    ReadContext& m_ctx;
    std::set<std::string, std::less<>> m_known;
    bool m_ok = true;
};

class JsonWriteVisitor final : public FieldVisitor {
public:
    explicit JsonWriteVisitor(Json& out) : m_out(out) {}
    void Field(const char* name, void* field, const FieldOps& ops) override {
        Json v;
        ops.write(field, v);
        m_out[name] = std::move(v);
    }

private:
    Json& m_out;
};

// Lists the fields in order, for pairwise copies.
class FieldCollector final : public FieldVisitor {
public:
    struct Entry {
        const char* name;
        void* field;
        const FieldOps* ops;
    };
    std::vector<Entry> entries;
    void Field(const char* name, void* field, const FieldOps& ops) override { entries.push_back({name, field, &ops}); }
};

// Copies the listed fields pairwise (both lists come from objects of one type).
inline void CopyCollected(FieldCollector& dst, FieldCollector& src, CloneContext& ctx) {
    size_t n = std::min(dst.entries.size(), src.entries.size());
    for (size_t i = 0; i < n; ++i)
        if (dst.entries[i].ops == src.entries[i].ops) dst.entries[i].ops->copy(dst.entries[i].field, src.entries[i].field, ctx);
}

// ------------------------------------------------------------ per-type traits

template <class T, class = void>
struct FieldTraits;  // no registration for this type: a compile error names it

template <class T>
    requires(std::is_same_v<T, bool>)
struct FieldTraits<T> {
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
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldTraits<T> {
    static constexpr const char* kind = "integer";
    static bool Read(T& f, const Json& j, ReadContext& c) {
        long double v = 0;
        if (j.is_number_integer())
            v = j.is_number_unsigned() ? static_cast<long double>(j.get<std::uint64_t>())
                                       : static_cast<long double>(j.get<std::int64_t>());
        else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>())
            v = j.get<double>();
        else
            return c.Fail("expected an integer, found " + detail::JsonKind(j));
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
    requires(std::is_floating_point_v<T>)
struct FieldTraits<T> {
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

template <class T>
    requires(std::is_enum_v<T>)
struct FieldTraits<T> {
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
    if (j.is_array()) {
        if (static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > n)
            return c.Fail(std::string("expected ") + what);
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
    if (s.size() != 6 && s.size() != 8) return false;
    std::uint8_t b[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size(); i += 2) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        b[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = {b[0], b[1], b[2], b[3]};
    return true;
}
}  // namespace detail

template <>
struct FieldTraits<Vector2> {
    static constexpr const char* kind = "vector2";
    static constexpr const char* keys[] = {"x", "y"};
    static bool Read(Vector2& f, const Json& j, ReadContext& c) {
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
// (empty when sound), reported at the record's path.
template <class T>
    requires(detail::HasFields<T> && !std::is_base_of_v<Object, T>)
struct FieldTraits<T> {
    static constexpr const char* kind = "record";
    static bool Read(T& f, const Json& j, ReadContext& c) {
        if (!j.is_object()) return c.Fail("expected an object, found " + detail::JsonKind(j));
        JsonReadVisitor v(j, c);
        f.Fields(v);
        if (!v.ok()) return false;
        if (!c.allowUnknownFields && !v.CheckUnknown()) return false;
        if constexpr (requires(const T& t) { std::string(t.CheckFields()); })
            if (std::string why = f.CheckFields(); !why.empty()) return c.Fail(why);
        return true;
    }
    static void Write(const T& f, Json& o) {
        o = Json::object();
        JsonWriteVisitor v(o);
        const_cast<T&>(f).Fields(v);
    }
    static void Copy(T& d, const T& s, CloneContext& ctx) {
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
        std::vector<T> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope s(c, "[" + std::to_string(i) + "]");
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
            d.clear();
            d.resize(s.size());
            for (size_t i = 0; i < s.size(); ++i) FieldTraits<T>::Copy(d[i], s[i], ctx);
        }
    }
};

namespace detail {
// "@id" or "@id/Type".
inline bool ParseRef(const Json& j, std::string& id, std::string& type) {
    if (!j.is_string()) return false;
    std::string s = j.get<std::string>();
    if (s.size() < 2 || s[0] != '@') return false;
    size_t slash = s.find('/');
    id = s.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    type = slash == std::string::npos ? "" : s.substr(slash + 1);
    return !id.empty();
}

template <class T>
std::string AssignRef(Ref<T>& f, GameObject* obj, const std::string& type, const std::string& text) {
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
        if (!type.empty()) {
            if constexpr (std::is_same_v<T, Object>) {
                for (const auto& comp : obj->components())
                    if (type == comp->TypeName()) {
                        f = comp.get();
                        return "";
                    }
                return "reference " + text + ": the object has no " + type;
            }
            return "reference " + text + " must name an object, not a component";
        }
        f = obj;
        return "";
    } else {
        T* t = nullptr;
        if (type.empty()) {
            t = obj->GetComponent<T>();
        } else {
            for (const auto& comp : obj->components())
                if (type == comp->TypeName()) {
                    t = dynamic_cast<T*>(comp.get());
                    break;
                }
        }
        if (!t) return "reference " + text + " does not lead to a component of the field's type";
        f = t;
        return "";
    }
}
}  // namespace detail

template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr const char* kind = "reference";
    static bool Read(Ref<T>& f, const Json& j, ReadContext& c) {
        if (j.is_null()) {
            f = nullptr;
            return true;
        }
        std::string id, type;
        if (!detail::ParseRef(j, id, type)) return c.Fail("expected a reference \"@id\" or \"@id/Type\"");
        if (!c.scene) return c.Fail("references are only allowed in scene data");
        std::string text = j.get<std::string>();
        Ref<T>* field = &f;
        c.scene->Defer(c.PathText(), [field, id, type, text](SceneResolver& r) -> std::string {
            GameObject* obj = r.FindObject(id);
            if (!obj) return "unknown reference " + text;
            return detail::AssignRef(*field, obj, type, text);
        });
        return true;
    }
    static void Write(const Ref<T>&, Json& o) { o = nullptr; }
    static void Copy(Ref<T>& d, const Ref<T>& s, CloneContext& ctx) {
        T* src = s.get();
        if (!src) {
            d = nullptr;
            return;
        }
        Object* mapped;
        if constexpr (std::is_base_of_v<Object, T>)
            mapped = ctx.Map(src);
        else
            mapped = ctx.Map(dynamic_cast<Object*>(src));
        d = dynamic_cast<T*>(mapped);
    }
};

namespace detail {
inline bool ParseAsset(const Json& j, std::string_view prefix, std::string& path) {
    if (!j.is_string()) return false;
    std::string s = j.get<std::string>();
    if (s.rfind(prefix, 0) != 0) return false;
    path = s.substr(prefix.size());
    return true;
}
}  // namespace detail

template <>
struct FieldTraits<std::shared_ptr<Sprite>> {
    static constexpr const char* kind = "sprite";
    static bool Read(std::shared_ptr<Sprite>& f, const Json& j, ReadContext& c) {
        if (j.is_null()) return f = nullptr, true;
        std::string path;
        if (!detail::ParseAsset(j, "sprite:", path)) return c.Fail("expected \"sprite:path\"");
        if (!c.scene) return c.Fail("assets are only allowed in scene data");
        f = c.scene->LoadSprite(path);  // a missing sprite draws nothing; Resources logs it
        return true;
    }
    static void Write(const std::shared_ptr<Sprite>&, Json& o) { o = nullptr; }
    static void Copy(std::shared_ptr<Sprite>& d, const std::shared_ptr<Sprite>& s, CloneContext&) { d = s; }
};

template <>
struct FieldTraits<std::shared_ptr<AudioClip>> {
    static constexpr const char* kind = "clip";
    static bool Read(std::shared_ptr<AudioClip>& f, const Json& j, ReadContext& c) {
        if (j.is_null()) return f = nullptr, true;
        std::string path;
        if (!detail::ParseAsset(j, "clip:", path)) return c.Fail("expected \"clip:path\"");
        if (!c.scene) return c.Fail("assets are only allowed in scene data");
        f = c.scene->LoadClip(path);
        return true;
    }
    static void Write(const std::shared_ptr<AudioClip>&, Json& o) { o = nullptr; }
    static void Copy(std::shared_ptr<AudioClip>& d, const std::shared_ptr<AudioClip>& s, CloneContext&) { d = s; }
};

template <>
struct FieldTraits<std::shared_ptr<TemplateAsset>> {
    static constexpr const char* kind = "template";
    static bool Read(std::shared_ptr<TemplateAsset>& f, const Json& j, ReadContext& c) {
        if (j.is_null()) return f = nullptr, true;
        std::string path;
        if (!detail::ParseAsset(j, "template:", path)) return c.Fail("expected \"template:path\"");
        if (!c.scene) return c.Fail("templates are only allowed in scene data");
        std::string err;
        f = c.scene->LoadTemplate(path, err);
        if (!f) return c.Fail(err.empty() ? "cannot load template " + path : err);
        return true;
    }
    static void Write(const std::shared_ptr<TemplateAsset>&, Json& o) { o = nullptr; }
    static void Copy(std::shared_ptr<TemplateAsset>& d, const std::shared_ptr<TemplateAsset>& s, CloneContext&) {
        d = s;
    }
};

namespace detail {
bool ReadBoundCall(BoundCall& call, const Json& j, ReadContext& c);  // FieldTypes.cpp
void CopyBoundCall(BoundCall& d, const BoundCall& s, CloneContext& ctx);
}  // namespace detail

template <class... A>
struct FieldTraits<Event<A...>> {
    static constexpr const char* kind = "calls";
    static bool Read(Event<A...>& f, const Json& j, ReadContext& c) {
        if (!j.is_array()) return c.Fail("expected a list of calls");
        f.m_calls.clear();
        f.m_calls.reserve(j.size());  // fixups keep element addresses: no reallocation below
        for (size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope s(c, "[" + std::to_string(i) + "]");
            f.m_calls.emplace_back();
            if (!detail::ReadBoundCall(f.m_calls.back(), j[i], c)) return false;
        }
        return true;
    }
    static void Write(const Event<A...>&, Json& o) { o = Json::array(); }
    static void Copy(Event<A...>& d, const Event<A...>& s, CloneContext& ctx) {
        d.m_calls.resize(s.m_calls.size());
        for (size_t i = 0; i < s.m_calls.size(); ++i) detail::CopyBoundCall(d.m_calls[i], s.m_calls[i], ctx);
    }
};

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

// ------------------------------------------------------------ JSON records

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
