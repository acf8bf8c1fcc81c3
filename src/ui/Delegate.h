// Delegate: an ordered multicast list of callbacks with value semantics.
// Combining appends, removing takes out the last occurrence, invoking calls
// every callback in the order added; an empty list is null and calls nobody.
// Callbacks compare by identity: a bound member function equals another
// binding of the same method on the same object, any other callback only
// its own copies.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace Quorvin::UI {

namespace detail {
// One address per member function, to tell bound methods apart.
template <auto Method>
inline constexpr char kMethodTag = 0;

inline std::uint64_t NextCallbackId() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}
}  // namespace detail

template <class... Args>
class Delegate {
public:
    // Who a callback is: the bound object and method, or a unique number.
    struct Key {
        const void* target = nullptr;
        const void* method = nullptr;
        std::uint64_t id = 0;
        bool operator==(const Key&) const = default;
    };

    // The null (empty) list.
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // One callback that equals only its own copies. An empty function gives null.
    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate> &&
             !std::is_same_v<std::decay_t<F>, std::nullptr_t>) Delegate(F&& fn) {
        std::function<void(Args...)> f(std::forward<F>(fn));
        if (f) m_list = std::make_shared<const List>(List{{Key{nullptr, nullptr, detail::NextCallbackId()}, std::move(f)}});
    }

    // One callback with an explicit identity (for callers that rebuild the same lambda).
    static Delegate WithKey(Key key, std::function<void(Args...)> fn) {
        Delegate d;
        if (fn) d.m_list = std::make_shared<const List>(List{{key, std::move(fn)}});
        return d;
    }

    // `Method` of `target`. Two bindings of one method on one object are equal.
    // A target that is a scene object or component is held weakly: once it is
    // destroyed the callback does nothing.
    template <auto Method, class T>
    static Delegate Bind(T* target) {
        Key key{static_cast<const void*>(target), &detail::kMethodTag<Method>, 0};
        std::function<void(Args...)> fn;
        if constexpr (std::is_base_of_v<platform::Object, T>) {
            platform::Ref<T> ref(target);
            fn = [ref](Args... a) {
                if (T* t = ref.get()) (t->*Method)(a...);
            };
        } else {
            fn = [target](Args... a) { (target->*Method)(a...); };
        }
        return WithKey(key, std::move(fn));
    }

    bool IsNull() const { return !m_list; }
    explicit operator bool() const { return m_list != nullptr; }
    std::size_t Count() const { return m_list ? m_list->size() : 0; }

    // Calls every callback of the list as it is now; changes made to this
    // delegate during the call take effect on the next one.
    void Invoke(Args... args) const {
        if (!m_list) return;
        std::shared_ptr<const List> hold = m_list;
        for (const auto& e : *hold) e.fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    // a followed by b.
    friend Delegate operator+(const Delegate& a, const Delegate& b) {
        if (!a.m_list) return b;
        if (!b.m_list) return a;
        List out(*a.m_list);
        out.insert(out.end(), b.m_list->begin(), b.m_list->end());
        return Delegate(std::make_shared<const List>(std::move(out)));
    }
    // a without the last occurrence of b's whole list (a unchanged when b does not occur).
    friend Delegate operator-(const Delegate& a, const Delegate& b) {
        if (!a.m_list || !b.m_list) return a;
        const List& l = *a.m_list;
        const List& r = *b.m_list;
        if (r.size() > l.size()) return a;
        for (std::size_t start = l.size() - r.size() + 1; start-- > 0;) {
            bool match = true;
            for (std::size_t i = 0; i < r.size() && match; ++i) match = l[start + i].key == r[i].key;
            if (!match) continue;
            List out;
            out.reserve(l.size() - r.size());
            out.insert(out.end(), l.begin(), l.begin() + static_cast<std::ptrdiff_t>(start));
            out.insert(out.end(), l.begin() + static_cast<std::ptrdiff_t>(start + r.size()), l.end());
            if (out.empty()) return Delegate();
            return Delegate(std::make_shared<const List>(std::move(out)));
        }
        return a;
    }
    Delegate& operator+=(const Delegate& b) { return *this = *this + b; }
    Delegate& operator-=(const Delegate& b) { return *this = *this - b; }

    // Same callbacks in the same order.
    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.Count() != b.Count()) return false;
        for (std::size_t i = 0; i < a.Count(); ++i)
            if (!((*a.m_list)[i].key == (*b.m_list)[i].key)) return false;
        return true;
    }

private:
    struct Entry {
        Key key;
        std::function<void(Args...)> fn;
    };
    using List = std::vector<Entry>;
    explicit Delegate(std::shared_ptr<const List> l) : m_list(std::move(l)) {}

    std::shared_ptr<const List> m_list;  // null when empty; never an empty vector
};

}  // namespace Quorvin::UI
