// A runtime with one screen-space canvas (1000 x 1000 screen pixels, canvas
// centre at 500, 500) and an event system, for driving widgets with real
// pointer sequences.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PlatformTypes.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "ui/UiTypes.h"

namespace uitest {

using namespace platform;

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        RegisterPlatformTypes(registry);
        Quorvin::UI::RegisterUiTypes(registry);
        runtime.SetRegistry(registry);
        runtime.NewEmptyScene("Test");
        runtime.SetScreenSize({1000, 1000});
        canvas = runtime.ActiveScene()->CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        scaler = canvas->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
        runtime.LayoutRootCanvases();
    }

    // Canvas units per screen pixel become 1 / factor (the root's scale is factor).
    void SetCanvasScale(float factor) {
        scaler->scaleFactor = factor;
        runtime.LayoutRootCanvases();
    }

    // An image of that size centred at `pos` in its parent's units.
    GameObject* Box(const char* name, GameObject* parent, Vector2 pos, Vector2 size = {200, 200}) {
        GameObject* g = runtime.ActiveScene()->CreateObject(name, parent);
        g->transform()->SetAnchoredPosition(pos);
        g->transform()->SetSizeDelta(size);
        g->AddComponent<Image>();
        return g;
    }

    void Send(PointerAction a, Vector2 p, int finger = 0) { events.Process({finger, a, p}); }
    void Sequence(const std::vector<PointerInput>& input) {
        for (const auto& e : input) events.Process(e);
    }

    TypeRegistry registry;
    Runtime runtime;
    EventSystem events{runtime};
    GameObject* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

}  // namespace uitest
