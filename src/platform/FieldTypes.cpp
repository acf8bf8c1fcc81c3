/*
 * Turns a call described in scene data into a BoundCall, and remaps one when it is cloned. Reading
 * has two stages: the shape of the JSON is checked at once, then a deferred fixup finds the target
 * component and the registered method and reads the argument. The argument has to wait because its
 * kind is known only from the method, and it may itself refer to a scene object.
 */
#include "platform/FieldTypes.h"

#include "platform/TypeRegistry.h"

namespace platform::detail {

namespace {
std::string ReadArg(ArgKind kind, const Json* arg, CallArg& out, SceneResolver& r) {
    // A missing "arg" and an explicit null count as the same.
    bool absent = !arg || arg->is_null();
    switch (kind) {
        case ArgKind::None:
            if (!absent) return "the method takes no argument";
            out = std::monostate{};
            return "";
        case ArgKind::Int: {
            int i = 0;
            ReadContext range;  // the integer field rules, range check included
            // Stricter than an integer field, which would take 3.0 as 3: here the JSON number must
            // itself be an integer.
            if (absent || !arg->is_number_integer()) return "the method takes an integer argument";
            if (!FieldTraits<int>::Read(i, *arg, range)) return "the integer argument is out of range";
            out = i;
            return "";
        }
        case ArgKind::Float: {
            float f = 0;
            if (absent || !arg->is_number()) return "the method takes a number argument";
            if (!NumberToFloat(*arg, f)) return "the number argument is out of range";
            out = f;
            return "";
        }
        case ArgKind::String:
            if (absent || !arg->is_string()) return "the method takes a string argument";
            out = arg->get<std::string>();
            return "";
        case ArgKind::Bool:
            if (absent || !arg->is_boolean()) return "the method takes a bool argument";
            out = arg->get<bool>();
            return "";
        case ArgKind::Object: {
            // An object argument may be left out; the method then gets an empty reference.
            if (absent) {
                out = Ref<Object>();
                return "";
            }
            std::string id, type;
            if (!ParseRef(*arg, id, type)) return "the method takes an object reference \"@id\"";
            Ref<Object> ref;
            GameObject* obj = r.FindObject(id);
            if (!obj) return "unknown reference " + arg->get<std::string>();
            std::string err = AssignRef(ref, obj, type, arg->get<std::string>());
            if (!err.empty()) return err;
            out = ref;
            return "";
        }
    }
    return "bad argument";
}
}  // namespace

bool ReadBoundCall(BoundCall& call, const Json& j, ReadContext& c) {
    if (!j.is_object()) return c.Fail("expected a call {\"target\", \"method\", \"arg\"}");
    // Unknown keys are refused here whatever allowUnknownFields says.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "method" && it.key() != "arg") {
            ReadContext::Scope s(c, it.key());
            return c.Fail("unknown field");
        }
    auto t = j.find("target");
    auto m = j.find("method");
    std::string id, type;
    if (t == j.end() || !ParseRef(*t, id, type) || type.empty()) return c.Fail("a call needs a \"target\": \"@id/Type\"");
    if (m == j.end() || !m->is_string()) return c.Fail("a call needs a \"method\" name");
    if (!c.scene) return c.Fail("calls are only allowed in scene data");
    std::string method = m->get<std::string>();
    auto a = j.find("arg");
    // Copied, as the strings are, because the fixup runs only after the whole file is built. field
    // stays a plain pointer, so the call must not move before then.
    std::optional<Json> arg;
    if (a != j.end()) arg = *a;
    std::string text = t->get<std::string>();
    BoundCall* field = &call;
    c.scene->Defer(c.PathText(), [=](SceneResolver& r) -> std::string {
        GameObject* obj = r.FindObject(id);
        if (!obj) return "unknown reference " + text;
        Component* target = nullptr;
        for (const auto& comp : obj->components())
            if (type == comp->TypeName()) {
                target = comp.get();
                break;
            }
        if (!target) return "reference " + text + ": the object has no " + type;
        const MethodInfo* mi = r.Registry().FindMethod(type, method);
        if (!mi) return "unknown method " + type + "." + method;
        CallArg value;
        std::string err = ReadArg(mi->arg, arg ? &*arg : nullptr, value, r);
        if (!err.empty()) return type + "." + method + ": " + err;
        // Assigned only when every lookup has succeeded, so an error leaves no half-bound call.
        field->target = target;
        field->method = mi;
        field->arg = std::move(value);
        return "";
    });
    return true;
}

void CopyBoundCall(BoundCall& d, const BoundCall& s, CloneContext& ctx) {
    d.method = s.method;
    d.target = dynamic_cast<Component*>(ctx.Map(s.target.get()));
    d.arg = s.arg;
    // Of the argument kinds, only an object reference depends on the clone: Map gives its copy, or
    // the original when it lies outside, and null stays null.
    if (auto* r = std::get_if<Ref<Object>>(&s.arg)) d.arg = Ref<Object>(ctx.Map(r->get()));
}

}  // namespace platform::detail
