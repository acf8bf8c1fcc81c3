// A template: the JSON description of one object tree (an editor prefab),
// read once and built any number of times by the scene loader.
#pragma once

#include <string>

#include "platform/Json.h"

namespace platform {

class TemplateAsset {
public:
    std::string path;  // resource path without extension ("Coloring/ColorPage")
    std::string file;  // the file it was read from, named in messages
    Json root;         // the object: {"name", "components", "children", ...}
};

}  // namespace platform
