// Precompiled for every file of the web build: most of a file's compile time
// went to the headers nearly every file shares (the standard library, the
// JSON library, the field machinery, game objects) and to the templates they
// instantiate, which the precompiled header keeps instantiated once.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/FieldTypes.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
