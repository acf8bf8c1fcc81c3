// A completion callback: an ordered list of calls without arguments, all
// made in the order they were added. Empty means "no callback".
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quorvin::Tween {

class OnCompleteCallback {
public:
    OnCompleteCallback() = default;
    OnCompleteCallback(std::nullptr_t) {}
    template <class F>
    requires(std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, OnCompleteCallback> &&
             !std::is_same_v<std::decay_t<F>, std::nullptr_t>) OnCompleteCallback(F&& f) {
        Add(std::function<void()>(std::forward<F>(f)));
    }

    OnCompleteCallback& Add(std::function<void()> f) {
        if (f) m_calls.push_back(std::move(f));
        return *this;
    }
    template <class F>
    requires(std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, OnCompleteCallback>) OnCompleteCallback& operator+=(
        F&& f) {
        return Add(std::function<void()>(std::forward<F>(f)));
    }
    OnCompleteCallback& operator+=(const OnCompleteCallback& other) {
        for (const auto& f : other.m_calls) m_calls.push_back(f);
        return *this;
    }

    explicit operator bool() const { return !m_calls.empty(); }
    std::size_t Count() const { return m_calls.size(); }

    // Calls every entry in order. A call may change the owner of this
    // callback, so the list is copied first.
    void operator()() const {
        auto calls = m_calls;
        for (auto& f : calls) f();
    }

private:
    std::vector<std::function<void()>> m_calls;
};

}  // namespace Quorvin::Tween
