// A row of UI rectangles that the user reorders by dragging one of them: the
// dragged unit swaps slots with a neighbour it passes, and units glide to
// their slots.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace platform {
class RectTransform;
}

namespace Quorvin::Generic {

class IArrangeable {
public:
    virtual ~IArrangeable() = default;
    virtual int ArrangeIndex() const = 0;
    virtual void SetArrangeIndex(int index) = 0;
    virtual bool IsArranging() const = 0;
    virtual void SetIsArranging(bool arranging) = 0;
    virtual platform::RectTransform* ArrangeTransform() const = 0;
    virtual float DeltaArrange() const = 0;
    virtual void SetDeltaArrange(float delta) = 0;
};

class CArrangeable {
public:
    // The row starts at the left edge of the first unit, at its height.
    explicit CArrangeable(std::vector<IArrangeable*> units);

    std::vector<IArrangeable*> m_arrangeUnits;  // kept sorted by ArrangeIndex
    platform::Vector2 m_anchorPos;

    // Centre of the slot at list position idx.
    platform::Vector2 GetToPos(int idx) const;
    // While `unit` is dragged: swaps with a neighbour it has passed.
    void OnArrangeStart(IArrangeable* unit);
    // The released unit glides to its slot.
    void OnArrangeEnd(IArrangeable* unit);
    void UpdateArrangeable(float dt);
};

}  // namespace Quorvin::Generic
