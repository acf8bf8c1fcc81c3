// A scene of the app run offscreen for benches: the real type registry, frame
// loop, event system, UI renderer and software rasteriser, wired as a headless
// run wires them, on a screen of the bench's size.
#pragma once

#include <string>

#include "coloring/ColoringTypes.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/UiRenderer.h"
#include "platform/software/SoftwareRenderer.h"

struct OffscreenGame {
    platform::TypeRegistry registry;
    platform::Runtime runtime;
    platform::SoftwareRenderer screen;
    platform::EventSystem events;
    platform::UiRenderer renderer;

    OffscreenGame(int width, int height) : screen(width, height), events(runtime), renderer(runtime, screen) {
        Puddlefern::Coloring::RegisterGameTypes(registry);
        runtime.SetRegistry(registry);
    }
    ~OffscreenGame() {
        runtime.SetInputStage(nullptr);
        runtime.SetRenderStage(nullptr);
    }

    // Loads `scene` from `assets` and steps `frames` frames of 1/60 s; false when it cannot load.
    bool Open(const std::string& assets, const char* scene, int frames) {
        runtime.SetAssetsRoot(assets);
        if (!runtime.LoadBuildList()) return false;
        runtime.SetInputStage(&events);
        runtime.SetRenderStage(&renderer);
        runtime.SetScreenSize(screen.OutputSize());
        if (!runtime.LoadSceneNow(scene)) return false;
        for (int i = 0; i < frames; ++i) runtime.Step(1.0f / 60);
        return true;
    }

    // The first component of type T in the scene, inactive objects included.
    template <class T>
    T* Find() {
        for (const auto& root : runtime.ActiveScene()->roots())
            if (T* t = root->GetComponentInChildren<T>(true)) return t;
        return nullptr;
    }
};
