// An ordered list of components (the component list of a pretend object),
// with or without duplicates, and lookups by type in list order. T is a
// pointer-like type: a raw pointer, a shared_ptr or a platform::Ref.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

namespace Quorvin::Generic {

namespace detail {
template <class P>
auto* RawOf(const P& p) {
    if constexpr (std::is_pointer_v<P>)
        return p;
    else
        return p.get();
}
}  // namespace detail

template <class T>
class CComponentable {
public:
    explicit CComponentable(bool allowDuplicate) : m_allowDuplicate(allowDuplicate) {}

    const std::vector<T>& Components() const { return m_components; }
    bool AllowDuplicate() const { return m_allowDuplicate; }

    // False when duplicates are not allowed and comp is already listed.
    bool AddComponent(const T& comp) {
        if (!m_allowDuplicate && std::find(m_components.begin(), m_components.end(), comp) != m_components.end())
            return false;
        m_components.push_back(comp);
        return true;
    }
    void AddComponents(const std::vector<T>& comps) {
        for (const T& c : comps) AddComponent(c);
    }
    // Removes the first occurrence; whether there was one.
    bool RemoveComponent(const T& comp) {
        auto it = std::find(m_components.begin(), m_components.end(), comp);
        if (it == m_components.end()) return false;
        m_components.erase(it);
        return true;
    }
    // The first member, in list order, that is an ST; nullptr when none is.
    template <class ST>
    ST* GetComponent() const {
        for (const T& c : m_components)
            if (auto* raw = detail::RawOf(c))
                if (auto* st = dynamic_cast<ST*>(raw)) return st;
        return nullptr;
    }
    // Every member that is an ST, each once, in list order.
    template <class ST>
    std::vector<ST*> GetComponents() const {
        std::vector<ST*> out;
        for (const T& c : m_components)
            if (auto* raw = detail::RawOf(c))
                if (auto* st = dynamic_cast<ST*>(raw); st && std::find(out.begin(), out.end(), st) == out.end())
                    out.push_back(st);
        return out;
    }

private:
    std::vector<T> m_components;
    bool m_allowDuplicate;
};

}  // namespace Quorvin::Generic
