// How fields that point elsewhere are read, written and copied: object and
// component references ("@id", "@id/Type", resolved once the scene is built
// and remapped into a clone), assets ("sprite:", "clip:", "template:") and
// lists of bound calls.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Events.h"
#include "platform/FieldTraits.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Object.h"

namespace platform {

namespace detail {
// "@id" or "@id/Type".
inline bool ParseRef(const Json& j, std::string& id, std::string& type) {
    // Accepts only a string of "@" and a non-empty id, and leaves the error message to the caller.
    // "@door" and "@door/" both give an empty type.
    if (!j.is_string()) return false;
    std::string s = j.get<std::string>();
    if (s.size() < 2 || s[0] != '@') return false;
    size_t slash = s.find('/');
    // For "@door/Lamp" the slash is at index 5, so id takes 4 characters from index 1, "door", and
    // type takes the rest, "Lamp". Only the first slash splits.
    id = s.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    type = slash == std::string::npos ? "" : s.substr(slash + 1);
    return !id.empty();
}

// Called from a fixup once the object has been found. Returns "" on success, or the error text
// that the fixup hands back, in which case f keeps its old value. T picks the branch at compile
// time: an object field or a component field.
template <class T>
std::string AssignRef(Ref<T>& f, GameObject* obj, const std::string& type, const std::string& text) {
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
        if (!type.empty()) {
            // An Object field can hold either kind, so a type selects the first component whose
            // TypeName equals it exactly. A GameObject field falls through to the error below.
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
                    // The name alone picks the component; the cast then tests it against T. The
                    // search stops at the first name match even when the cast gives null, which
                    // ends in the error below.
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

// A reference is read in two steps, because the object it names may not exist yet: Read checks the
// syntax and defers the lookup, and the fixup fills the field.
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
        // The fixup writes through this address after Read has returned, so the field must not
        // move or be destroyed before then. The list readers are built around this rule.
        Ref<T>* field = &f;
        // The path is turned into text now, since the scopes that built it are popped before the
        // fixup runs. The strings are captured by copy for a similar reason.
        c.scene->Defer(c.PathText(), [field, id, type, text](SceneResolver& r) -> std::string {
            GameObject* obj = r.FindObject(id);
            if (!obj) return "unknown reference " + text;
            return detail::AssignRef(*field, obj, type, text);
        });
        return true;
    }
    // The target is not written: a reference comes out as null, which Read takes as an empty
    // reference.
    static void Write(const Ref<T>&, Json& o) { o = nullptr; }
    static void Copy(Ref<T>& d, const Ref<T>& s, CloneContext& ctx) {
        T* src = s.get();
        if (!src) {
            d = nullptr;
            return;
        }
        Object* mapped;
        // Map returns the copy for an object inside the clone and the same pointer for one
        // outside, so references to the outside stay shared. A T that is not an Object, such as an
        // interface, is cross-cast first because the map is keyed by Object.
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
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // "clip:a/b" with prefix "clip:" leaves "a/b".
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
        // A template that fails to load is an error. The loader's own text is preferred; the
        // general message serves only when it left none.
        std::string err;
        f = c.scene->LoadTemplate(path, err);
        if (!f) return c.Fail(err.empty() ? "cannot load template " + path : err);
        return true;
    }
    static void Write(const std::shared_ptr<TemplateAsset>&, Json& o) { o = nullptr; }
    static void Copy(std::shared_ptr<TemplateAsset>& d, const std::shared_ptr<TemplateAsset>& s, CloneContext&) { d = s; }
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
            // The element is created in its final place first, because ReadBoundCall defers a
            // fixup that keeps its address.
            f.m_calls.emplace_back();
            if (!detail::ReadBoundCall(f.m_calls.back(), j[i], c)) return false;
        }
        return true;
    }
    static void Write(const Event<A...>&, Json& o) { o = Json::array(); }
    static void Copy(Event<A...>& d, const Event<A...>& s, CloneContext& ctx) {
        // Only the bound calls are replaced; code listeners already in d stay.
        d.m_calls.resize(s.m_calls.size());
        for (size_t i = 0; i < s.m_calls.size(); ++i) detail::CopyBoundCall(d.m_calls[i], s.m_calls[i], ctx);
    }
};

}  // namespace platform
