// The key/value record a pretend object (or one of the record stores) keeps:
// pairs in insertion order, keys and values compared ignoring letter case. A
// key may occur more than once (multi-valued keys).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pretend/objects/KVData.h"

namespace Quorvin::Pretend {

class SaveObjectData {
public:
    SaveObjectData() = default;
    explicit SaveObjectData(std::string theId) : id(std::move(theId)) {}

    template <class V>
    void Fields(V& vis) {
        vis("id", id);
        vis("kv", kv);
    }

    std::string id;
    std::vector<KVData> kv;

    int Count() const { return static_cast<int>(kv.size()); }
    void Clear() { kv.clear(); }

    // Appends, even when the key exists.
    void AddPair(const KVData& data) { kv.push_back(data); }
    // The first pair with that key takes data's value (its key keeps its
    // letter case); otherwise data is appended.
    void InsertPair(const KVData& data);
    // Removes the first pair with that key, if any.
    void RemovePair(std::string_view key);
    // Removes the first pair with that key and value; whether one was removed.
    bool RemovePairWithValue(std::string_view key, std::string_view value);
    // The first pair with that key. The pointer stays valid until pairs are
    // added or removed.
    bool TryGetPair(std::string_view key, KVData*& pair);
    bool TryGetPairWithValue(std::string_view key, std::string_view value, KVData*& pair);
    // Appends unless that exact key and value are already there.
    void AddPairWithValue(std::string_view key, std::string_view value);
    // The first value for key; "" when there is none.
    bool TryGetString(std::string_view key, std::string& strVal) const;
    // True when the key exists and its value is a decimal integer; intVal is
    // -1 for a missing key and 0 for a value that does not parse.
    bool TryGetInt(std::string_view key, int& intVal) const;
    // Every value for key, in record order.
    std::vector<std::string> GetStrings(std::string_view key) const;

private:
    const KVData* Find(std::string_view key) const;
};

}  // namespace Quorvin::Pretend
