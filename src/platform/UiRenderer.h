// The render stage: gathers the UI into a draw list (CanvasWalk order) and
// hands it to the backend's render device, but only when it differs from
// the last one drawn or a texture in it changed, so an idle screen costs
// one walk of the tree and no drawing.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/RenderDevice.h"
#include "platform/Runtime.h"

namespace platform {

class UiRenderer final : public FrameStage {
public:
    UiRenderer(Runtime& runtime, RenderDevice& device) : m_runtime(runtime), m_device(device) {}
    void Run(float dt) override;
    // Decodes the sprites the new scene's first frame is to draw (unless its
    // starts change them) in the frame that loaded it, which has room, so the
    // first frame has only its drawing to do.
    void SceneLoaded() override;

    // Builds the frame's draw list without drawing it.
    DrawList Build() const;
    // The same into `list` (its old quads replaced, its room kept).
    void BuildInto(DrawList& list) const;
    // Forgets the last frame: the next Run draws.
    void Invalidate() { m_valid = false; }
    long long drawCount() const { return m_drawCount; }
    Color clearColor{1, 1, 1, 1};

private:
    // Decodes the waiting pixels of the list's textures, side by side.
    void DecodeWaiting(const DrawList& list);
    Runtime& m_runtime;
    RenderDevice& m_device;
    bool m_valid = false;
    DrawList m_last, m_next;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> m_lastTextures, m_nextTextures;  // id, update count
    std::vector<Texture2D*> m_decode;  // the textures of the frame whose pixels wait
    Vector2 m_lastSize;
    long long m_drawCount = 0;
};

}  // namespace platform
