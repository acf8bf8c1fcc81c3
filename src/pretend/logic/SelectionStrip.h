// What the selection strips share: the strip (this component's rectangle)
// scrolls on its owner's drags along its axis within its limit, and a tap
// sends the name of the item nearest to it within kPickRadius. Each strip
// builds its items from a folder's pictures, loaded once per name, and says
// where they are.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"
#include "ui/CGestureHandler.h"
#include "ui/CScrollable.h"
#include "ui/SwipeAxis.h"

namespace platform {
class Image;
class RectTransform;
class Sprite;
}  // namespace platform

namespace Quorvin::Pretend {

class SelectionStrip : public PtdComponentActive, public IUpdateableComponent {
public:
    // A tap picks an item only when the item is nearer than this, in local units.
    static constexpr float kPickRadius = 200.0f;

    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    platform::Vector2 m_limit;   // scroll range on the axis
    std::string m_spriteFolder;  // resource folder of the pictures
    float m_maxSize = 0;         // larger side of an item; 0 keeps the reference's size
    bool m_hasSelectedEv = false;
    std::string m_senderId;  // sender id of the selection events

    ~SelectionStrip() override;

    // Wires the owner's gestures to the strip, then builds the items.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;
    void OnTap(platform::Vector2 screenPos);
    void OnBeginScroll(UI::SwipeEventData ev);
    void OnScroll(UI::SwipeEventData ev);
    void OnEndScroll(UI::SwipeEventData ev);

protected:
    SelectionStrip();

    // The fields of a strip, in order, with its kind of reference item.
    template <class V, class R>
    void StripFields(V& v, R& reference) {
        PtdComponentActive::Fields(v);
        v("m_axis", m_axis);
        v("m_limit", m_limit);
        v("m_reference", reference);
        v("m_spriteFolder", m_spriteFolder);
        v("m_maxSize", m_maxSize);
        v("m_hasSelectedEv", m_hasSelectedEv);
        v("m_senderId", m_senderId);
    }

    // Makes the strip's items anew from the folder's pictures.
    virtual void BuildItems() = 0;
    // The items' local positions and names, in item order (ties go to the first).
    virtual void ItemPlaces(std::vector<platform::Vector2>& positions, std::vector<std::string>& names) const = 0;

    // The folder's pictures in resource order; a later picture with a name
    // already taken is logged (naming `holder`) and left out.
    static std::vector<std::shared_ptr<platform::Sprite>> LoadUniqueSprites(std::string_view folder,
                                                                            const std::string& holder);
    // Shows the picture on an image that ignores touches, fitted to maxSize when positive.
    static void ShowItem(platform::Image* img, std::shared_ptr<platform::Sprite> sprite, float maxSize);

private:
    // Index of the candidate nearest to `local` whose distance is below radius;
    // -1 when none is. Equal distances keep the first.
    static int Nearest(const std::vector<platform::Vector2>& positions, platform::Vector2 local, float radius);

    platform::Ref<platform::RectTransform> m_selectionArea;
    std::unique_ptr<UI::CScrollable> m_scrollable;
};

}  // namespace Quorvin::Pretend
