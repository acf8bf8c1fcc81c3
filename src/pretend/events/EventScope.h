// The relation of an object that receives a pretend event to the object
// that sent it: itself, a sibling (parent, child or sharing a parent), or any
// other object of the scene.
#pragma once

#include <cstdint>

namespace Quorvin::Pretend {

enum class EventScope : std::int32_t {
    Internal = 0,  // the receiving object sent the event
    Global = 1,    // any other object that is not a sibling
    Sibling = 2,   // the receiver passes IsSibling against the sender
};

}  // namespace Quorvin::Pretend
