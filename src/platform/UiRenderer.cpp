#include "platform/UiRenderer.h"

#include <algorithm>
#include <cstring>

#include "platform/CanvasWalk.h"
#include "platform/Graphic.h"
#include "platform/Texture2D.h"

namespace platform {

namespace {
bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// True when the quad's corners all lie beyond one edge of the screen or of its clip.
bool Unseen(const DrawQuad& q, Vector2 screen) {
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (const Vector2& c : q.corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    if (x1 < 0 || y1 < 0 || x0 > screen.x || y0 > screen.y) return true;
    return q.clipped && (x1 < q.clip.xMin() || y1 < q.clip.yMin() || x0 > q.clip.xMax() || y0 > q.clip.yMax());
}

bool SameQuad(const DrawQuad& a, const DrawQuad& b) {
    if (a.texture != b.texture || !(a.uv == b.uv) || !SameColor(a.color, b.color) || a.clipped != b.clipped) return false;
    // The rectangle counts only while clipping is on, so a differing one in unclipped quads causes
    // no redraw.
    if (a.clipped && !(a.clip == b.clip)) return false;
    for (int i = 0; i < 4; ++i)
        if (a.corners[i].x != b.corners[i].x || a.corners[i].y != b.corners[i].y) return false;
    return true;
}
}  // namespace

DrawList UiRenderer::Build() const {
    DrawList list;
    BuildInto(list);
    return list;
}

void UiRenderer::BuildInto(DrawList& list) const {
    list.quads.clear();
    list.clearColor = clearColor;
    ForEachGraphicInDrawOrder(m_runtime, [&](const GraphicVisit& v) {
        if (!v.drawn) return;
        Runtime::Guard("draw", v.graphic, [&] { v.graphic->Populate(list, v.alpha, v.clipped, v.clip); });
    });
    // Fully transparent quads draw nothing, nor do quads wholly off the screen
    // or outside their clip (a scrolled list's hidden rows): left out, their
    // sprites are not decoded or uploaded until they show.
    const Vector2 size = m_device.OutputSize();
    std::erase_if(list.quads, [size](const DrawQuad& q) { return q.color.a <= 0.0f || Unseen(q, size); });
}

void UiRenderer::DecodeWaiting(const DrawList& list) {
    m_decode.clear();
    for (const auto& q : list.quads)
        if (q.texture && q.texture->PixelsPending()) m_decode.push_back(const_cast<Texture2D*>(q.texture));
    if (!m_decode.empty()) Texture2D::DecodePending(m_decode);
}

void UiRenderer::SceneLoaded() {
    m_runtime.LayoutRootCanvases();
    BuildInto(m_next);
    DecodeWaiting(m_next);
}

void UiRenderer::Run(float) {
    // Built into lists kept from frame to frame: an idle frame allocates nothing for them.
    DrawList& list = m_next;
    BuildInto(list);
    auto& textures = m_nextTextures;
    textures.clear();
    for (const auto& q : list.quads)
        if (q.texture) textures.emplace_back(q.texture->Id(), q.texture->UpdateCount());
    Vector2 size = m_device.OutputSize();
    bool same = m_valid && size.x == m_lastSize.x && size.y == m_lastSize.y && textures == m_lastTextures &&
                list.quads.size() == m_last.quads.size() && SameColor(list.clearColor, m_last.clearColor);
    for (size_t i = 0; same && i < list.quads.size(); ++i) same = SameQuad(list.quads[i], m_last.quads[i]);
    if (same) return;
    DecodeWaiting(list);  // sprites shown for the first time
    m_device.Draw(list);
    ++m_drawCount;
    std::swap(m_last, list);
    std::swap(m_lastTextures, textures);
    m_lastSize = size;
    m_valid = true;
}

}  // namespace platform
