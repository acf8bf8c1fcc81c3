/*
 * Loads a text file into a scrollable body and keeps that body's size and position valid. Open
 * fills the labels and starts at the top; while the panel is open, Update refits the body, and
 * drags move it. FitBody and OnDrag both end in ScrollBy, whose clamp keeps the offset between 0
 * and MaxScroll.
 */
#include "prompts/ReadingPanel.h"

#include <algorithm>

#include "platform/FieldTypes.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PointerEventData.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"

namespace Prompts {

PF_FIELDS(ReadingPanel)

namespace {
constexpr std::size_t kMaxTextBytes = 256 * 1024;
}

void ReadingPanel::Open(const std::string& title, std::string_view textPath) {
    std::string path = platform::Resources::AssetsRoot() + "/resources/" + std::string(textPath) + ".txt";
    auto text = platform::Files::ReadAllText(path, kMaxTextBytes);
    if (!text) {
        platform::Log::Error("reading panel: no text at \"" + path + "\"");
        text = "";
    }
    gameObject()->SetActive(true);
    platform::NotePopUpChanged();
    if (m_title) m_title->SetText(title);
    if (m_body) {
        m_body->SetText(std::move(*text));
        FitBody();
        platform::RectTransform* rt = m_body->transform();
        rt->SetAnchoredPosition({rt->anchoredPosition().x, 0});
    }
}

// Needs m_body to be set; both callers test it first.
void ReadingPanel::FitBody() {
    platform::RectTransform* rt = m_body->transform();
    float height = m_body->wrappedHeight();
    if (height != rt->sizeDelta().y) rt->SetSizeDelta({rt->sizeDelta().x, height});
    // For example, with a 400 unit viewport, a body shrinking from 1000 to 700 lowers the limit
    // from 600 to 300, so an offset of 500 is pulled back to 300.
    ScrollBy(0);  // within the ends of the new height (or of a new viewport)
}

void ReadingPanel::Update(float) {
    if (m_body && IsOpen()) FitBody();
}

void ReadingPanel::Close() {
    gameObject()->SetActive(false);
    platform::NotePopUpChanged();
}

bool ReadingPanel::IsOpen() const { return gameObject()->activeSelf(); }

float ReadingPanel::MaxScroll() const {
    if (!m_body || !m_viewport) return 0;
    // A text shorter than the window gives 0, which also keeps the bounds of the clamp in ScrollBy
    // in order.
    return std::max(0.0f, m_body->transform()->rect().height - m_viewport->rect().height);
}

float ReadingPanel::ScrollPosition() const { return m_body ? m_body->transform()->anchoredPosition().y : 0.0f; }

void ReadingPanel::ScrollBy(float dy) {
    if (!m_body) return;
    platform::RectTransform* rt = m_body->transform();
    float y = std::clamp(rt->anchoredPosition().y + dy, 0.0f, MaxScroll());
    if (y != rt->anchoredPosition().y) rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}

void ReadingPanel::OnDrag(platform::PointerEventData& e) {
    if (!m_viewport) return;
    // Screen pixels to canvas units: the viewport's height on screen over its own height.
    platform::Vector2 c[4];
    m_viewport->GetWorldCorners(c);
    float units = m_viewport->rect().height;
    float pixels = c[1].y - c[0].y;
    // Guards the division below. For example, 400 units shown over 800 pixels turn a 30 pixel drag
    // into 15 units.
    if (units <= 0 || pixels <= 0) return;
    ScrollBy(e.delta.y * units / pixels);
}

}  // namespace Prompts
