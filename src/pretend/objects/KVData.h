// One key/value pair of a saved record; numbers are kept as decimal text.
#pragma once

#include <string>

namespace Quorvin::Pretend {

struct KVData {
    KVData() = default;
    explicit KVData(std::string key) : k(std::move(key)) {}
    KVData(std::string key, std::string value) : k(std::move(key)), v(std::move(value)) {}
    KVData(std::string key, int value) : k(std::move(key)), v(std::to_string(value)) {}

    template <class V>
    void Fields(V& vis) {
        vis("k", k);
        vis("v", v);
    }

    std::string k;
    std::string v;

    void Add(std::string val) { v = std::move(val); }
    void Add(int val) { v = std::to_string(val); }
};

}  // namespace Quorvin::Pretend
