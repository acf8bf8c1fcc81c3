// Node building shared by the concrete tweens: a chain of records where the
// first node starts at the value read from the target and every later node
// starts where the previous one ends; a By record ends at its start plus
// its value.
#pragma once

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "tween/TweenData.h"
#include "tween/TweenLerpData.h"

namespace Quorvin::Tween::detail {

// Tweens built for an object without an id take the object's name.
inline std::string NameOf(const platform::GameObject* go) { return go ? go->name() : std::string(); }

// `valueOf(record)` gives the record's n values. A current value of the
// wrong length (a target that could not be read) is padded with zeros.
template <class Record, class ValueOf>
std::vector<TweenLerpData> ChainNodes(std::vector<float> current, std::size_t n, const std::vector<Record>& records,
                                      ValueOf valueOf) {
    current.resize(n, 0.0f);
    std::vector<TweenLerpData> nodes;
    nodes.reserve(records.size());
    std::vector<float> start = std::move(current);
    for (const Record& r : records) {
        const std::vector<float> value = valueOf(r);
        std::vector<float> end(n);
        for (std::size_t i = 0; i < n; ++i) end[i] = r.m_tween.m_tweenType == TweenType::By ? start[i] + value[i] : value[i];
        nodes.emplace_back(start, end, r.m_tween);
        start = std::move(end);
    }
    return nodes;
}

}  // namespace Quorvin::Tween::detail
