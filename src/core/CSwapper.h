// Exchanging the data two swappable objects carry.
#pragma once

#include <utility>

namespace Quorvin::Generic {

template <class T>
class ISwappable {
public:
    virtual ~ISwappable() = default;
    virtual T SwapData() const = 0;
    virtual void SetSwapData(T data) = 0;
};

template <class T>
class CSwapper {
public:
    // Exchanges the two units' data; the same unit twice does nothing.
    void SetSwap(ISwappable<T>& swapUnit1, ISwappable<T>& swapUnit2) {
        if (&swapUnit1 == &swapUnit2) return;
        T first = swapUnit1.SwapData();
        swapUnit1.SetSwapData(swapUnit2.SwapData());
        swapUnit2.SetSwapData(std::move(first));
    }
};

}  // namespace Quorvin::Generic
