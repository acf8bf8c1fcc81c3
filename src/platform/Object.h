// Base of everything that lives in a scene (objects and components) and the
// weak reference `Ref<T>` that reads as empty once its target is destroyed.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

namespace platform {

class Object {
public:
    Object() : m_life(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<char> m_life;
};

// A reference to a scene object or component that never dangles: after its
// target is destroyed it compares equal to nullptr and get() returns nullptr.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) { Reset(o.get()); }

    T* get() const { return m_life.expired() ? nullptr : m_ptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

    void Reset(T* p = nullptr) {
        m_ptr = p;
        const Object* o = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            o = p;
        else if (p)
            o = dynamic_cast<const Object*>(p);
        if (o) {
            m_life = o->m_life;
        } else {
            m_ptr = nullptr;
            m_life.reset();
        }
    }

private:
    T* m_ptr = nullptr;
    std::weak_ptr<char> m_life;
};

}  // namespace platform
