// A drawing surface: a fixed number of dots made at start from a template
// (the template itself is the first), placed one after the other where the
// drawing tool passes, never two at one spot. When all are used it starts
// again from the first (recycling) or keeps moving the last one.
#pragma once

#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/objects/PtdComponentBase.h"

namespace Quorvin::Pretend {

class PtdCanvas : public PtdComponentBase {
    PF_COMPONENT(PtdCanvas)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentBase::Fields(v);
        v("m_canvasArea", m_canvasArea);
        v("m_reference", m_reference);
        v("m_size", m_size);
        v("m_maxCapacity", m_maxCapacity);
        v("m_isRecycleable", m_isRecycleable);
    }
    platform::Ref<platform::RectTransform> m_canvasArea;  // the surface and the dots' parent
    platform::Ref<platform::Image> m_reference;           // the dot template, also the first dot
    platform::Vector2 m_size{10, 10};                     // each dot's size when drawn
    int m_maxCapacity = 0;                                // the number of dots
    bool m_isRecycleable = false;

    // Makes the dots (once). Without a template, a surface or a capacity of
    // at least 1 there are none and nothing is drawn (logged).
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // A clean surface: every dot hidden, the next one the first.
    void Reinit() override;

    // Places the next dot at world position `pos` in `color`.
    void Draw(platform::Vector2 pos, platform::Color color);
    // No dot, shown or hidden, stands at `pos` already.
    bool CanDraw(platform::Vector2 pos) const;
    // Adds one hidden dot under the surface: `img`, or a copy of the template.
    void CreateRenderer(platform::Image* img);

    const std::vector<platform::Ref<platform::Image>>& Renderers() const { return m_renderers; }
    int CurIdx() const { return m_curIdx; }

private:
    std::vector<platform::Ref<platform::Image>> m_renderers;
    int m_curIdx = 0;
    bool m_made = false;
};

}  // namespace Quorvin::Pretend
