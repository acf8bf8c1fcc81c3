// Components that give data to objects being loaded. The scene controller
// collects every IDataProvider and asks, in retention order, those that
// provide a T; the first answer wins (IGameController::GetProviderData<T>).
// C++ cannot name a class and a class template alike, so the typed form is
// IDataProviderOf<T>: `class PtdCollider : ..., public IDataProviderOf<ParentAreaData>`.
#pragma once

#include <optional>

#include "pretend/objects/SaveObjectData.h"

namespace Quorvin::Pretend {

// The marker every data provider carries.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
};

template <class T>
class IDataProviderOf : public virtual IDataProvider {
public:
    // A T for the object whose record is `data`, or empty.
    virtual std::optional<T> ProvideData(const SaveObjectData& data) = 0;
};

}  // namespace Quorvin::Pretend
