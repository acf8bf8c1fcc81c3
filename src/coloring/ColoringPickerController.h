// The colour picker: the palette as pages of swatches made from a page
// template, paged with next and previous buttons (pages wrap around and
// slide), and the selected colour (always opaque) that the canvas fills with.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/TemplateAsset.h"
#include "tween/CTweenChainer.h"

namespace Puddlefern::Coloring {

class ColorPick;
class ColorSelectionData;
class ColoringLevel;

// Call InitColorPicker once the fields are set, then UpdateColorPicker with the elapsed time so
// that slides can finish.
class ColoringPickerController : public platform::Component {
    PF_COMPONENT(ColoringPickerController)
public:
    template <class V>
    void Fields(V& v) {
        v("m_selectorGroup", m_selectorGroup);
        v("m_data", m_data);
        v("m_selectorArea", m_selectorArea);
        v("m_next", m_next);
        v("m_prev", m_prev);
        v("m_textureSelectorArea", m_textureSelectorArea);
    }
    std::shared_ptr<platform::TemplateAsset> m_selectorGroup;
    // Read again at each pick and look change, not just at start, so the palette must stay
    // available and keep its page order.
    platform::Ref<ColorSelectionData> m_data;
    platform::Ref<platform::RectTransform> m_selectorArea;
    platform::Ref<platform::RectTransform> m_next;
    platform::Ref<platform::RectTransform> m_prev;
    platform::Ref<platform::RectTransform> m_textureSelectorArea;

    void InitColorPicker(ColoringLevel* controller);
    void UpdateColorPicker(float dt);
    // White until a swatch has been accepted.
    platform::Color GetSelectedColor() const { return m_selectedColor; }
    // Goes through ButtonPress like a tap, so it does nothing while m_selectLock is held.
    void NextPage() { ButtonPress(m_next.get()); }
    void PrevPage() { ButtonPress(m_prev.get()); }
    void OnPickedColor(const std::string& index);
    void OnSelectedTexture(int selectedTexture);

    int selectedPage() const { return m_selectedPage; }
    // Counted from 0 within selectedColorPage(), which can differ from selectedPage(); -1 means no
    // swatch has been chosen.
    int selectedColorIndex() const { return m_selectedColorIndex; }
    int selectedColorPage() const { return m_selectedColorPage; }
    int maxColorAPage() const { return m_maxColorAPage; }
    const std::vector<platform::Ref<platform::RectTransform>>& pages() const { return m_colorSelectionPage; }
    const std::vector<std::vector<platform::Ref<ColorPick>>>& swatches() const { return m_colorPick; }
    bool selectLock() const { return m_selectLock; }

    // Both the offset where an incoming page starts and the distance it travels; they must be
    // equal for the page to stop at x = 0.
    static constexpr float m_spaceBetweenColorPage = 290.0f;

private:
    void CheckColor(const std::string& index);
    void ButtonPress(platform::RectTransform* button);
    void SetPage(bool isNext);
    void ShowPage(int page);
    std::size_t ColorCount(int page) const;

    platform::Ref<ColoringLevel> m_controller;
    std::vector<platform::Ref<platform::RectTransform>> m_colorSelectionPage;
    // Indexed by page, then by swatch, with the same page order as m_colorSelectionPage.
    std::vector<std::vector<platform::Ref<ColorPick>>> m_colorPick;
    platform::Color m_selectedColor{1, 1, 1, 1};
    int m_selectedColorIndex = -1;
    int m_selectedColorPage = 0;
    int m_selectedPage = 0;
    // Index of the last page, not the number of pages.
    int m_maxPage = 0;
    // Negative until the first page has been made, then kept as the swatch limit for all pages.
    int m_maxColorAPage = -1;
    // True from an accepted button press until the new page has slid in.
    bool m_selectLock = false;
    Quorvin::Tween::CTweenChainer m_tweener;
};

}  // namespace Puddlefern::Coloring
