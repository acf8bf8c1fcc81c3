#include "prompts/ReadingPanel.h"

#include <algorithm>

#include "platform/FieldTypes.h"
#include "platform/Files.h"
#include "platform/FontEngine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PointerEventData.h"
#include "platform/Resources.h"

namespace Prompts {

PF_FIELDS(ReadingPanel)

namespace {
constexpr std::size_t kMaxTextBytes = 256 * 1024;
}

std::string ReadingPanel::WrapToWidth(std::string_view text, float width, int fontSize) {
    platform::FontEngine* font = platform::FontEngine::Current();
    if (!font || width <= 0) return std::string(text);
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        std::string line;
        std::size_t at = 0;
        while (at < paragraph.size()) {
            std::size_t space = paragraph.find(' ', at);
            if (space == std::string_view::npos) space = paragraph.size();
            std::string word(paragraph.substr(at, space - at));
            std::string tryLine = line.empty() ? word : line + " " + word;
            if (!line.empty() && font->LineWidth(tryLine, fontSize) > width) {
                out += line + "\n";
                line = word;
            } else {
                line = tryLine;
            }
            at = space + 1;
        }
        out += line;
        if (end < text.size()) out += "\n";
        start = end + 1;
    }
    return out;
}

void ReadingPanel::Open(const std::string& title, std::string_view textPath) {
    std::string path = platform::Resources::AssetsRoot() + "/resources/" + std::string(textPath) + ".txt";
    auto text = platform::Files::ReadAllText(path, kMaxTextBytes);
    if (!text) {
        platform::Log::Error("reading panel: no text at \"" + path + "\"");
        text = "";
    }
    gameObject()->SetActive(true);
    if (m_title) m_title->SetText(title);
    if (m_body) {
        float width = m_viewport ? m_viewport->rect().width : m_body->transform()->rect().width;
        m_body->SetText(WrapToWidth(*text, width, m_body->fontSize));
        platform::RectTransform* rt = m_body->transform();
        rt->SetSizeDelta({rt->sizeDelta().x, m_body->preferredHeight()});
        rt->SetAnchoredPosition({rt->anchoredPosition().x, 0});
    }
}

void ReadingPanel::Close() { gameObject()->SetActive(false); }

bool ReadingPanel::IsOpen() const { return gameObject()->activeSelf(); }

float ReadingPanel::MaxScroll() const {
    if (!m_body || !m_viewport) return 0;
    return std::max(0.0f, m_body->transform()->rect().height - m_viewport->rect().height);
}

float ReadingPanel::ScrollPosition() const { return m_body ? m_body->transform()->anchoredPosition().y : 0.0f; }

void ReadingPanel::ScrollBy(float dy) {
    if (!m_body) return;
    platform::RectTransform* rt = m_body->transform();
    float y = std::clamp(rt->anchoredPosition().y + dy, 0.0f, MaxScroll());
    rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}

void ReadingPanel::OnDrag(platform::PointerEventData& e) {
    if (!m_viewport) return;
    // Screen pixels to canvas units: the viewport's height on screen over its own height.
    platform::Vector2 c[4];
    m_viewport->GetWorldCorners(c);
    float units = m_viewport->rect().height;
    float pixels = c[1].y - c[0].y;
    if (units <= 0 || pixels <= 0) return;
    ScrollBy(e.delta.y * units / pixels);
}

}  // namespace Prompts
