// Maps type names used in scene data to component factories and to the
// methods that scene data may bind to buttons and event triggers.
// Registration is explicit: each module has one function that adds its types.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Events.h"

namespace platform {

class GameObject;

// The object as a GameObject, or null (defined where GameObject is complete).
GameObject* AsGameObject(Object* o);

class TypeRegistry {
public:
    struct TypeInfo {
        std::string name;
        std::string baseName;  // registered base type whose methods are inherited
        std::function<std::unique_ptr<Component>()> create;
        std::vector<std::unique_ptr<MethodInfo>> methods;
    };

    // The registry the app and the loader use.
    static TypeRegistry& Global();

    // Registers component type T under T::kTypeName.
    template <class T>
    TypeRegistry& Add() {
        TypeInfo& t = Slot(T::kTypeName);
        if constexpr (std::is_default_constructible_v<T>) t.create = [] { return std::make_unique<T>(); };
        m_last = &t;
        return *this;
    }
    // Inherit the methods registered for the base type name.
    TypeRegistry& Base(std::string_view baseName) {
        if (m_last) m_last->baseName = baseName;
        return *this;
    }

    template <class T>
    TypeRegistry& Method(std::string name, void (T::*m)()) {
        return AddMethod<T>(std::move(name), ArgKind::None, [m](T* t, const CallArg&) { (t->*m)(); });
    }
    template <class T>
    TypeRegistry& Method(std::string name, void (T::*m)(int)) {
        return AddMethod<T>(std::move(name), ArgKind::Int, [m](T* t, const CallArg& a) { (t->*m)(std::get<int>(a)); });
    }
    template <class T>
    TypeRegistry& Method(std::string name, void (T::*m)(float)) {
        return AddMethod<T>(std::move(name), ArgKind::Float, [m](T* t, const CallArg& a) { (t->*m)(std::get<float>(a)); });
    }
    template <class T>
    TypeRegistry& Method(std::string name, void (T::*m)(bool)) {
        return AddMethod<T>(std::move(name), ArgKind::Bool, [m](T* t, const CallArg& a) { (t->*m)(std::get<bool>(a)); });
    }
    template <class T>
    TypeRegistry& Method(std::string name, void (T::*m)(const std::string&)) {
        return AddMethod<T>(std::move(name), ArgKind::String,
                            [m](T* t, const CallArg& a) { (t->*m)(std::get<std::string>(a)); });
    }
    template <class T>
    TypeRegistry& Method(std::string name, void (T::*m)(GameObject*)) {
        return AddMethod<T>(std::move(name), ArgKind::Object, [m](T* t, const CallArg& a) {
            Object* o = std::get<Ref<Object>>(a).get();
            (t->*m)(AsGameObject(o));
        });
    }

    const TypeInfo* Find(std::string_view name) const;
    // The method `method` of type `typeName` or of one of its registered bases.
    const MethodInfo* FindMethod(std::string_view typeName, std::string_view method) const;
    std::unique_ptr<Component> Create(std::string_view name) const;
    // Every registered type name, in name order.
    std::vector<std::string> TypeNames() const;

private:
    TypeInfo& Slot(std::string_view name);
    template <class T, class F>
    TypeRegistry& AddMethod(std::string name, ArgKind kind, F f) {
        TypeInfo& t = Slot(T::kTypeName);
        auto mi = std::make_unique<MethodInfo>();
        mi->name = std::move(name);
        mi->arg = kind;
        mi->invoke = [f](Component* c, const CallArg& a) {
            if (auto* self = dynamic_cast<T*>(c)) f(self, a);
        };
        t.methods.push_back(std::move(mi));
        return *this;
    }

    std::map<std::string, TypeInfo, std::less<>> m_types;
    TypeInfo* m_last = nullptr;
};

}  // namespace platform
