// The keys of pretend objects' saved records. Keys marked "+ id" in use are
// followed by the writing component's ComponentId, so one object can hold
// the state of several components of one kind.
#pragma once

#include <string_view>

namespace Quorvin::Pretend::SaveKeys {

inline constexpr std::string_view Record = "rec";                     // id of the record store
inline constexpr std::string_view ProcessedRecord = "processed_rec";  // id of the processed-record store
inline constexpr std::string_view Temp = "temporary";                 // id of the in-memory store
inline constexpr std::string_view PosX = "x";                         // anchored x, integer
inline constexpr std::string_view PosY = "y";                         // anchored y, integer
inline constexpr std::string_view IsActive = "active";                // + id: "1" active, "0" inactive
inline constexpr std::string_view Parent = "parent";                  // parent object's id, or empty
inline constexpr std::string_view ColliderArea = "collider_area";     // collider area this object sticks to
inline constexpr std::string_view StickToOther = "stick_to_other";    // event id of the attaching event
inline constexpr std::string_view ArrayableKey = "array_key";         // + id: current key
inline constexpr std::string_view ArrayableValue = "array_value";     // + id: current value
inline constexpr std::string_view ArrayableSelectKey = "select_key";  // + id: index of the choosing list
inline constexpr std::string_view LastPlayedTween = "last_tween";     // + id: last tween played
inline constexpr std::string_view PoolableRelease = "pool_release";   // + id: one pair per released item
inline constexpr std::string_view TappableIndex = "tap_idx";          // + id: current tap step
// "1" when the object was saved lying loose under the main root (x and y are
// then in the main root's units); missing otherwise.
inline constexpr std::string_view UnderMainRoot = "main_root";

}  // namespace Quorvin::Pretend::SaveKeys
