#include "pretend/PretendTypes.h"

#include "platform/TypeRegistry.h"
#include "pretend/PtdPersister.h"

namespace Quorvin::Pretend {

void RegisterPretendTypes(platform::TypeRegistry& registry) { registry.Add<PtdPersister>(); }

}  // namespace Quorvin::Pretend
