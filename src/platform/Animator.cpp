/*
 * Holds the PF_FIELDS line for Animator, whose methods are inline in its header.
 */
#include "platform/Animator.h"

#include "platform/FieldTypes.h"

namespace platform {

PF_FIELDS(Animator)

}  // namespace platform
