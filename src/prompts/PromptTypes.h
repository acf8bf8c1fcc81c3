// Registers the prompts' components (the rate and privacy systems and their
// persisters) and the methods their buttons bind to in scene data.
#pragma once

namespace platform {
class TypeRegistry;
}

namespace Prompts {

void RegisterPromptTypes(platform::TypeRegistry& registry);

}  // namespace Prompts
