// The drawing mechanic: while the child drags an object that carries a
// drawing tool, every drawing surface under the tool's tip gets a dot at
// the tip, each frame.
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "pretend/mechanics/PtdCanvas.h"
#include "pretend/mechanics/PtdDrawer.h"
#include "pretend/objects/IComponentController.h"

namespace platform {
class RectTransform;
}

namespace Quorvin::Pretend {

class PtdDrawingController : public IComponentController {
public:
    void RetainComponent(IComponent* comp) override;
    // Holds the object's first drawing tool (or none).
    void BeginInteraction(PtdObject* obj) override;
    // Lets go of the tool.
    void ProcessInteraction(PtdObject* obj) override;
    void UpdateController(float dt) override;

    PtdDrawer* Drawer() const { return m_drawer.get(); }
    const std::vector<platform::Ref<PtdCanvas>>& Canvases() const { return m_canvases; }

    // The rectangle on screen: world position, size scaled as drawn.
    static platform::Rect WorldRect(const platform::RectTransform* rt);

private:
    std::vector<platform::Ref<PtdCanvas>> m_canvases;
    platform::Ref<PtdDrawer> m_drawer;
};

}  // namespace Quorvin::Pretend
