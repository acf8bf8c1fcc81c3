/*
 * Keeps component types and their bindable methods by name. Registration goes through Slot, which
 * creates an entry on first use, while Find, FindMethod and Create only look up and answer an
 * unknown name with null. BoundCall::Invoke runs a bound method on its target under
 * Runtime::Guard.
 */
#include "platform/TypeRegistry.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace platform {

GameObject* AsGameObject(Object* o) { return dynamic_cast<GameObject*>(o); }

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

TypeRegistry::TypeInfo& TypeRegistry::Slot(std::string_view name) {
    auto it = m_types.find(name);
    if (it == m_types.end()) {
        // std::map does not move its entries, so pointers such as m_last stay valid as types are
        // added.
        it = m_types.emplace(std::string(name), TypeInfo{}).first;
        it->second.name = std::string(name);
    }
    return it->second;
}

const TypeRegistry::TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = m_types.find(name);
    return it == m_types.end() ? nullptr : &it->second;
}

const MethodInfo* TypeRegistry::FindMethod(std::string_view typeName, std::string_view method) const {
    // Bounded walk: a base chain that loops back on itself ends here.
    for (int guard = 0; guard < 32; ++guard) {
        const TypeInfo* t = Find(typeName);
        if (!t) return nullptr;
        // The type itself is searched before its bases, so its method hides a base method of the
        // same name.
        for (const auto& m : t->methods)
            if (m->name == method) return m.get();
        if (t->baseName.empty()) return nullptr;
        typeName = t->baseName;
    }
    return nullptr;
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) const {
    const TypeInfo* t = Find(name);
    // A type without a default constructor is registered with an empty create.
    if (!t || !t->create) return nullptr;
    return t->create();
}

void BoundCall::Invoke() const {
    Component* c = target.get();
    if (!c || !method) return;
    Runtime::Guard(method->name.c_str(), c, [&] { method->invoke(c, arg); });
}

std::vector<std::string> TypeRegistry::TypeNames() const {
    std::vector<std::string> names;
    names.reserve(m_types.size());
    for (const auto& [name, info] : m_types) names.push_back(name);
    return names;
}

}  // namespace platform
