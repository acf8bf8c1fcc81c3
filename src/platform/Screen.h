// The size of the screen (window) in pixels, as the backend reports it.
#pragma once

namespace platform {

struct Screen {
    static int width();
    static int height();
};

}  // namespace platform
