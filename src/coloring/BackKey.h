// The back key (Escape on the desktop, the system back gesture in a browser
// or on a phone) goes one screen back: a pop-up on top closes first (the
// grown-ups' gate, the reading panel, the rate prompt, the reset and "back to
// the menu?" cards, the card of a picture a grown-up brought); otherwise colouring -> level select -> menu, and the
// play scene -> colouring. On the menu it does nothing, and the privacy
// prompt is only left by accepting it. The app system calls it when the key
// is pressed.
#pragma once

namespace Puddlefern::Coloring {

enum class BackStep { None, ClosedPopUp, LeftScreen };

// Takes the step back from what shows now.
BackStep GoBack();

}  // namespace Puddlefern::Coloring
