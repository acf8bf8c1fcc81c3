// The contract of a persister: it owns one state record in memory and its
// file, loads it when the persisters system initialises and writes it when
// asked. IPersister<T> also names the record type.
#pragma once

namespace Quorvin::Serialization {

class GamePersisters;
class IDataSerializer;

template <class T = void>
class IPersister;

template <>
class IPersister<void> {
public:
    virtual ~IPersister() = default;

    // Writes the record to its file; false (logged) when the write failed.
    virtual bool Save(IDataSerializer& serializer) = 0;
    // Replaces the record with a fresh default one and writes it.
    virtual void Reset(IDataSerializer& serializer) = 0;
    // Remembers the serializer and loads the record (or creates it).
    virtual void Init(IDataSerializer& serializer) = 0;
    // Called once after every persister has been initialised.
    virtual void StartPersister(GamePersisters& persisters) = 0;
};

template <class T>
class IPersister : public virtual IPersister<void> {
public:
    using Record = T;
};

}  // namespace Quorvin::Serialization
