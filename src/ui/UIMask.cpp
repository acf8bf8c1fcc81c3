#include "ui/UIMask.h"

#include "platform/GameObject.h"
#include "platform/Mask.h"

namespace Quorvin::UI {

void UIMask::Start() {
    // An object clips once: a mask set in the scene data is kept as it is.
    if (!gameObject()->GetComponent<platform::Mask>()) gameObject()->AddComponent<platform::Mask>();
}

}  // namespace Quorvin::UI
