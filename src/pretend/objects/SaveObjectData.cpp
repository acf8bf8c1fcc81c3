/*
 * Finds pairs by walking the list from the front, so with a repeated key the first pair answers
 * the single-value calls, while GetStrings collects every match. Numbers are kept as text and
 * parsed at each read. Adding and removing work directly on the vector, which is why a pointer
 * from the TryGet calls must not be held across them.
 */
#include "pretend/objects/SaveObjectData.h"

#include <charconv>
#include <limits>

#include "core/StringExt.h"

namespace Quorvin::Pretend {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A decimal integer in int range, with an optional sign and surrounding blanks.
bool ParseInt(std::string_view s, int& out) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so the plus is cut off here; without the inner
    // test "+-5" would read as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return false;
    }
    if (s.empty()) return false;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    // The whole text must be used up: "12a" stops at the a and fails, and a number beyond int
    // gives an error instead of wrapping.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = v;
    return true;
}
}  // namespace

const KVData* SaveObjectData::Find(std::string_view key) const {
    for (const KVData& p : kv)
        if (StringExt::IsEqual(p.k, key)) return &p;
    return nullptr;
}

void SaveObjectData::InsertPair(const KVData& data) {
    for (KVData& p : kv)
        if (StringExt::IsEqual(p.k, data.k)) {
            // The pair keeps its place in the list, and later pairs with the same key keep their
            // values.
            p.v = data.v;
            return;
        }
    kv.push_back(data);
}

void SaveObjectData::RemovePair(std::string_view key) {
    for (auto it = kv.begin(); it != kv.end(); ++it)
        if (StringExt::IsEqual(it->k, key)) {
            // Erasing invalidates the iterator, so the walk must end here.
            kv.erase(it);
            return;
        }
}

bool SaveObjectData::RemovePairWithValue(std::string_view key, std::string_view value) {
    for (auto it = kv.begin(); it != kv.end(); ++it)
        if (StringExt::IsEqual(it->k, key) && StringExt::IsEqual(it->v, value)) {
            kv.erase(it);
            return true;
        }
    return false;
}

bool SaveObjectData::TryGetPair(std::string_view key, KVData*& pair) {
    pair = const_cast<KVData*>(Find(key));
    return pair != nullptr;
}

bool SaveObjectData::TryGetPairWithValue(std::string_view key, std::string_view value, KVData*& pair) {
    pair = nullptr;
    for (KVData& p : kv)
        if (StringExt::IsEqual(p.k, key) && StringExt::IsEqual(p.v, value)) {
            pair = &p;
            return true;
        }
    return false;
}

void SaveObjectData::AddPairWithValue(std::string_view key, std::string_view value) {
    KVData* existing = nullptr;
    if (TryGetPairWithValue(key, value, existing)) return;
    kv.emplace_back(std::string(key), std::string(value));
}

bool SaveObjectData::TryGetString(std::string_view key, std::string& strVal) const {
    const KVData* p = Find(key);
    strVal = p ? p->v : std::string();
    return p != nullptr;
}

bool SaveObjectData::TryGetInt(std::string_view key, int& intVal) const {
    const KVData* p = Find(key);
    if (!p) {
        intVal = -1;
        return false;
    }
    if (!ParseInt(p->v, intVal)) {
        // ParseInt leaves its output alone on failure; without this line the caller's old number
        // would remain.
        intVal = 0;
        return false;
    }
    return true;
}

std::vector<std::string> SaveObjectData::GetStrings(std::string_view key) const {
    std::vector<std::string> out;
    for (const KVData& p : kv)
        if (StringExt::IsEqual(p.k, key)) out.push_back(p.v);
    return out;
}

}  // namespace Quorvin::Pretend
