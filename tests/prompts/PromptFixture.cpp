/*
 * Applies PF_FIELDS to the switches component once, outside the shared header.
 */
#include "PromptFixture.h"

#include "platform/FieldTypes.h"

namespace prompttest {
PF_FIELDS(TestSwitches)
}
