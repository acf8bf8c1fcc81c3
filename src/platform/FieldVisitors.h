// The visitors that walk one type's field list: reading a JSON object into
// the fields, writing them into one, and listing them for pairwise copies.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FieldContexts.h"
#include "platform/Fields.h"
#include "platform/Json.h"

namespace platform {

// Reads the fields of one record or component from a JSON object.
class JsonReadVisitor final : public FieldVisitor {
public:
    JsonReadVisitor(const Json& obj, ReadContext& ctx) : m_obj(obj), m_ctx(ctx) {}
    void Field(const char* name, void* field, const FieldOps& ops) override {
        m_known.insert(name);
        if (!m_ok) return;
        auto it = m_obj.find(name);
        if (it == m_obj.end()) return;                 // missing: keeps its default
        if (m_nullIsMissing && it->is_null()) return;  // null, for records that read it as missing
        ReadContext::Scope s(m_ctx, name);
        if (!ops.read(field, *it, m_ctx)) m_ok = false;
    }
    // After visiting: whether every key of the object names a field.
    bool CheckUnknown(std::initializer_list<std::string_view> reserved = {}) {
        if (!m_ok) return false;
        for (auto it = m_obj.begin(); it != m_obj.end(); ++it) {
            bool known = m_known.count(it.key()) > 0;
            for (auto r : reserved) known = known || it.key() == r;
            if (!known) {
                ReadContext::Scope s(m_ctx, it.key());
                m_ctx.Fail("unknown field");
                return m_ok = false;
            }
        }
        return true;
    }
    bool ok() const { return m_ok; }
    // A field whose value is null keeps its default, as a missing one does.
    void SetNullIsMissing(bool v) { m_nullIsMissing = v; }

private:
    const Json& m_obj;
    ReadContext& m_ctx;
    std::set<std::string, std::less<>> m_known;
    bool m_ok = true;
    bool m_nullIsMissing = false;
};

class JsonWriteVisitor final : public FieldVisitor {
public:
    explicit JsonWriteVisitor(Json& out) : m_out(out) {}
    void Field(const char* name, void* field, const FieldOps& ops) override {
        Json v;
        ops.write(field, v);
        m_out[name] = std::move(v);
    }

private:
    Json& m_out;
};

// Lists the fields in order, for pairwise copies.
class FieldCollector final : public FieldVisitor {
public:
    struct Entry {
        const char* name;
        void* field;
        const FieldOps* ops;
    };
    std::vector<Entry> entries;
    void Field(const char* name, void* field, const FieldOps& ops) override { entries.push_back({name, field, &ops}); }
};

// Copies the listed fields pairwise (both lists come from objects of one type).
inline void CopyCollected(FieldCollector& dst, FieldCollector& src, CloneContext& ctx) {
    size_t n = std::min(dst.entries.size(), src.entries.size());
    for (size_t i = 0; i < n; ++i)
        if (dst.entries[i].ops == src.entries[i].ops)
            dst.entries[i].ops->copy(dst.entries[i].field, src.entries[i].field, ctx);
}

}  // namespace platform
