/*
 * Builds one page object per palette page, tracks which swatch is chosen and slides between pages.
 * InitColorPicker must run first, as it fills the page and swatch lists that the other methods
 * index. A swatch tap goes through OnPickedColor to CheckColor, which stores the colour that
 * GetSelectedColor returns. A page button goes through ButtonPress to SetPage, with m_selectLock
 * held until the incoming page has arrived. The shown page and the page of the chosen swatch are
 * tracked apart, so paging leaves the colour alone.
 */
#include "coloring/ColoringPickerController.h"

#include <charconv>

#include "coloring/ButtonFeedback.h"
#include "coloring/ColorPick.h"
#include "coloring/ColorSelectionData.h"
#include "coloring/ColoringLevel.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "tween/CTweenMove.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringPickerController)

using platform::RectTransform;
using platform::Ref;

// Gives 0 for a missing palette or a page outside it, so callers can use the result as a bound
// without checking either themselves.
std::size_t ColoringPickerController::ColorCount(int page) const {
    const ColorSelectionData* data = m_data.get();
    if (!data || page < 0 || static_cast<std::size_t>(page) >= data->m_colorSelectionData.size()) return 0;
    return data->m_colorSelectionData[static_cast<std::size_t>(page)].m_colors.size();
}

void ColoringPickerController::InitColorPicker(ColoringLevel* controller) {
    m_controller = controller;
    m_colorSelectionPage.clear();
    m_colorPick.clear();
    m_tweener = Quorvin::Tween::CTweenChainer();
    if (auto* next = m_next.get()) m_tweener.Add(next->gameObject(), true);
    if (auto* prev = m_prev.get()) m_tweener.Add(prev->gameObject(), true);

    const ColorSelectionData* data = m_data.get();
    RectTransform* area = m_selectorArea.get();
    if (!data || !m_selectorGroup || !area) {
        platform::Log::Error("ColoringPickerController: palette, page template or selector area missing");
        return;
    }
    for (std::size_t i = 0; i < data->m_colorSelectionData.size(); ++i) {
        platform::GameObject* page = platform::Runtime::Current().Instantiate(*m_selectorGroup);
        if (!page) return;  // the loader logged why
        page->SetParent(area->gameObject(), true);
        page->transform()->SetAnchoredPosition({0, 0});
        page->transform()->SetLocalScale({1, 1, 1});
        std::vector<Ref<ColorPick>> picks;
        for (ColorPick* p : page->GetComponentsInChildren<ColorPick>(true)) picks.emplace_back(p);
        // The first page's swatch count becomes the limit for every page. With 12 swatches and 9
        // colours, the first 9 swatches are set up and the last 3 get no colour.
        if (m_maxColorAPage < 0) m_maxColorAPage = static_cast<int>(picks.size());
        const auto& colors = data->m_colorSelectionData[i].m_colors;
        for (std::size_t k = 0; k < colors.size() && k < static_cast<std::size_t>(m_maxColorAPage) && k < picks.size(); ++k)
            if (ColorPick* p = picks[k].get()) p->InitColorPick(this, colors[k]);
        // Pages start hidden, and ShowPage below turns on the first alone.
        page->SetActive(false);
        // Both lists grow together, so one page number indexes the page and its swatches.
        m_colorSelectionPage.emplace_back(page->transform());
        m_colorPick.push_back(std::move(picks));
    }
    m_selectedPage = 0;
    // An empty palette gives -1 here; ShowPage and CheckColor then return without touching
    // anything.
    m_maxPage = static_cast<int>(m_colorSelectionPage.size()) - 1;
    ShowPage(0);
    // Swatch numbers start at 1, so this picks the first one. Calling CheckColor directly avoids
    // the pick sound at start.
    CheckColor("1");
}

// This is where m_tweener gets its time, and the callback that frees m_selectLock is handed to it,
// so keep calling this while a page slides.
void ColoringPickerController::UpdateColorPicker(float dt) { m_tweener.Update(dt); }

void ColoringPickerController::ShowPage(int page) {
    if (page < 0 || static_cast<std::size_t>(page) >= m_colorSelectionPage.size()) return;
    if (RectTransform* rt = m_colorSelectionPage[static_cast<std::size_t>(page)].get()) rt->gameObject()->SetActive(true);
}

void ColoringPickerController::OnPickedColor(const std::string& index) {
    if (ColoringLevel* level = m_controller.get()) level->OnPlaySound("pickcolor");
    CheckColor(index);
}

// Takes the swatch number as text, counted from 1 on the shown page: "3" becomes index 2. Text
// that is not wholly a number is logged, a number out of range is ignored, and both leave the
// earlier choice as it was.
void ColoringPickerController::CheckColor(const std::string& index) {
    int n = 0;
    auto r = std::from_chars(index.data(), index.data() + index.size(), n);
    if (r.ec != std::errc{} || r.ptr != index.data() + index.size()) {
        platform::Log::Error("ColoringPickerController: \"" + index + "\" is not a swatch number");
        return;
    }
    const int k = n - 1;
    const std::size_t page = static_cast<std::size_t>(m_selectedPage);
    // Only swatches that carry a palette colour can be chosen.
    if (k < 0 || page >= m_colorPick.size() || static_cast<std::size_t>(k) >= m_colorPick[page].size() ||
        static_cast<std::size_t>(k) >= ColorCount(m_selectedPage))
        return;
    // The old swatch may be on a page that is no longer shown, so it is looked up by its own page
    // number before that is overwritten.
    if (m_selectedColorIndex >= 0 && static_cast<std::size_t>(m_selectedColorPage) < m_colorPick.size()) {
        auto& old = m_colorPick[static_cast<std::size_t>(m_selectedColorPage)];
        if (static_cast<std::size_t>(m_selectedColorIndex) < old.size())
            if (ColorPick* p = old[static_cast<std::size_t>(m_selectedColorIndex)].get()) p->SetSelected(false);
    }
    m_selectedColorIndex = k;
    m_selectedColorPage = m_selectedPage;
    if (ColorPick* p = m_colorPick[page][static_cast<std::size_t>(k)].get()) p->SetSelected(true);
    // m_data needs no null test here: ColorCount returned more than k, which it cannot do without
    // a palette.
    platform::Color c = m_data->m_colorSelectionData[page].m_colors[static_cast<std::size_t>(k)];
    m_selectedColor = {c.r, c.g, c.b, 1};
}

// The lock is taken before anything plays, so further presses are dropped without sound or
// squeeze. The direction comes from the button object's name, so renaming the object in the scene
// stops it from paging.
void ColoringPickerController::ButtonPress(RectTransform* button) {
    if (m_selectLock || !button) return;
    m_selectLock = true;
    if (ColoringLevel* level = m_controller.get()) level->OnPlaySound("colorpageselect");
    m_tweener.PlayOnly({SqueezeButton(button)});
    const std::string& name = button->gameObject()->name();
    if (name == "ButtonNext")
        SetPage(true);
    else if (name == "ButtonPrev")
        SetPage(false);
    else
        m_selectLock = false;  // a button of another name changes nothing
}

// Wraps at both ends: with three pages m_maxPage is 2, so next from 2 gives 0 and previous from 0
// gives 2. Each path must end by freeing m_selectLock, or the buttons stay dead.
void ColoringPickerController::SetPage(bool isNext) {
    using namespace Quorvin::Tween;
    const int count = static_cast<int>(m_colorSelectionPage.size());
    if (count == 0) {
        m_selectLock = false;
        return;
    }
    RectTransform* oldPage = m_colorSelectionPage[static_cast<std::size_t>(m_selectedPage)].get();
    int next = isNext ? (m_selectedPage >= m_maxPage ? 0 : m_selectedPage + 1)
                      : (m_selectedPage <= 0 ? m_maxPage : m_selectedPage - 1);
    RectTransform* newPage = m_colorSelectionPage[static_cast<std::size_t>(next)].get();
    const float start = isNext ? m_spaceBetweenColorPage : -m_spaceBetweenColorPage;
    if (newPage) {
        // Going forward, the new page starts at x = 290 and moves by -290 to rest at 0, while the
        // old one moves from 0 to -290. Setting the start each time makes it irrelevant where the
        // page was left by an earlier slide.
        newPage->SetAnchoredPosition({start, newPage->anchoredPosition().y});
        newPage->gameObject()->SetActive(true);
    }
    // Changed before the slide ends, so a swatch picked meanwhile is looked up on the incoming
    // page.
    m_selectedPage = next;
    const platform::Vector2 by{isNext ? -m_spaceBetweenColorPage : m_spaceBetweenColorPage, 0};
    auto slide = [&](RectTransform* page) {
        return TweenRef(
            std::make_shared<CTweenMove>("tw_movePage", TargetType::RectTransform, page->gameObject(),
                                         std::vector<MoveData>{MoveData(by, 0.1f, TweenType::By, Easing::Linear, 0.0f)}));
    };
    if (newPage) {
        // The callback runs later, so it holds Refs and tests each one before use.
        platform::Ref<ColoringPickerController> self(this);
        platform::Ref<RectTransform> shown(newPage);
        m_tweener.PlayOnly({slide(newPage)}, [self, shown] {
            if (RectTransform* p = shown.get()) p->gameObject()->SetActive(true);
            if (ColoringPickerController* c = self.get()) c->m_selectLock = false;
        });
    } else {
        m_selectLock = false;
    }
    // With a single page the old and new page are the same object, which must not be given a
    // second slide.
    if (oldPage && oldPage != newPage) m_tweener.PlayOnly({slide(oldPage)});
}

// 1 turns glitter on, 2 turns pencil on, and another value turns both off. Hidden pages are
// updated too, so the look is already right when they slide in.
void ColoringPickerController::OnSelectedTexture(int selectedTexture) {
    for (std::size_t page = 0; page < m_colorPick.size(); ++page) {
        const std::size_t colors = ColorCount(static_cast<int>(page));
        for (std::size_t k = 0; k < m_colorPick[page].size() && k < colors; ++k) {
            ColorPick* p = m_colorPick[page][k].get();
            if (!p) continue;
            p->SetTextureGlitter(selectedTexture == 1);
            p->SetTexturePencil(selectedTexture == 2);
        }
    }
}

}  // namespace Puddlefern::Coloring
