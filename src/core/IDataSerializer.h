// How persisters reach their files: save a record to a path, load one back,
// check for and delete a file. Records are seen through RecordView, so any
// type with a field list (Fields(v)) can be stored by any serializer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/JsonRecord.h"

namespace Quorvin::Serialization {

// A record of any registered type, with its JSON text in and out through the
// one field registration. Lives no longer than the record it views.
class RecordView {
public:
    template <class T>
    explicit RecordView(T& record)
        : m_record(&record),
          m_toJson([](const void* r) { return platform::JsonRecord::ToJson(*static_cast<const T*>(r)); }),
          m_fromJson([](void* r, std::string_view text, std::string* error, std::string_view file) {
              return platform::JsonRecord::FromJson(text, *static_cast<T*>(r), error, file);
          }) {}

    std::string ToJson() const { return m_toJson(m_record); }
    // The record is left untouched when the text is not a sound record.
    bool FromJson(std::string_view text, std::string* error, std::string_view file) const {
        return m_fromJson(m_record, text, error, file);
    }

private:
    void* m_record;
    std::string (*m_toJson)(const void*);
    bool (*m_fromJson)(void*, std::string_view, std::string*, std::string_view);
};

class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;

    // Writes the record to `path`; false (and a log line) when it cannot.
    template <class T>
    bool Save(const T& data, const std::string& path) {
        return SaveRecord(RecordView(const_cast<T&>(data)), path);
    }
    // The record stored at `path`, or nullopt when there is none to be had.
    template <class T>
    std::optional<T> Load(const std::string& path) {
        T record{};
        if (!LoadRecord(RecordView(record), path)) return std::nullopt;
        return record;
    }
    virtual bool Exists(const std::string& path) = 0;
    virtual void Delete(const std::string& path) = 0;

protected:
    virtual bool SaveRecord(const RecordView& data, const std::string& path) = 0;
    // Fills `into` and returns true when a record was read.
    virtual bool LoadRecord(const RecordView& into, const std::string& path) = 0;
};

}  // namespace Quorvin::Serialization
