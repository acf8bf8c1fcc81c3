// The small star on a level-select thumbnail of a picture the child has
// finished colouring, as the colouring state keeps it.
#pragma once

#include <string>

namespace platform {
class Image;
}

namespace Puddlefern::Coloring {

// Shows the badge on `thumbnail` when picture `level` of book `gameIndex`
// is finished, hides it otherwise (made on first use).
void ShowFinishedBadge(platform::Image* thumbnail, int gameIndex, const std::string& level);

}  // namespace Puddlefern::Coloring
