// The visibility notices a view manager sends to its listeners as a view
// starts and finishes its show and hide tweens.
#pragma once

#include <cstdint>

namespace Quorvin::UI {

enum class ViewState : std::int32_t {
    WillAppear = 0,     // show tweens start (the view has just been made visible)
    DidAppear = 1,      // show tweens finished
    WillDisappear = 2,  // hide tweens start
    DidDisappear = 3,   // hide tweens finished (the view is made invisible right after)
};

}  // namespace Quorvin::UI
