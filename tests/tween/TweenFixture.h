// Shared pieces of the tween tests: a runtime of the test's own with the
// platform and tween types registered, object makers, a recording tween
// target and a scripted tween whose length is given in seconds.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/PlatformTypes.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/TypeRegistry.h"
#include "tween/ITween.h"
#include "tween/ITweenTarget.h"
#include "tween/ITweenTargetData.h"
#include "tween/TweenTypes.h"

namespace tweentest {

using namespace Quorvin::Tween;
using platform::GameObject;
using platform::Vector2;

class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        platform::RegisterPlatformTypes(reg);
        RegisterTweenTypes(reg);
        runtime = std::make_unique<platform::Runtime>();
        runtime->SetRegistry(reg);
    }

    platform::Scene& scene() { return *runtime->ActiveScene(); }
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) { return scene().CreateObject(name, parent); }
    GameObject* MakeImage(const std::string& name, GameObject* parent = nullptr) {
        GameObject* g = Make(name, parent);
        g->AddComponent<platform::Image>();
        return g;
    }
    GameObject* MakeText(const std::string& name, GameObject* parent = nullptr) {
        GameObject* g = Make(name, parent);
        g->AddComponent<platform::Text>();
        return g;
    }
    static Vector2 Pos(GameObject* g) { return g->transform()->anchoredPosition(); }

    platform::TypeRegistry reg;
    std::unique_ptr<platform::Runtime> runtime;
};

// A number target that remembers every write and what each read gave.
struct RecordingTarget : ITweenTarget<TweenNumberData> {
    std::vector<float> current{0.0f};
    std::vector<std::vector<float>> writes;
    std::vector<int> writeIdx;  // CurIdx at each write

    TweenNumberData& GetTargetData(TweenNumberData& d) override {
        d.TargetData = current;
        return d;
    }
    void SetTargetData(const TweenNumberData& d) override {
        writes.push_back(d.TargetData);
        writeIdx.push_back(d.CurIdx);
        current = d.TargetData;
    }
    float last() const { return writes.empty() ? -1e9f : writes.back().at(0); }
};

// A tween that plays for `length` seconds and tells a shared journal what
// happens to it ("play A", "update A", ...).
class ScriptedTween : public ITween {
public:
    ScriptedTween(std::string id, float length, std::vector<std::string>* journal = nullptr)
        : m_id(std::move(id)), m_length(length), m_journal(journal) {}

    const std::string& TweenId() const override { return m_id; }
    bool IsPlaying() const override { return m_playing; }
    void Setup() override { ++setups; }
    void Play() override {
        ++plays;
        m_playing = true;
        m_elapsed = 0;
        Note("play");
    }
    void Stop() override {
        ++stops;
        m_playing = false;
        Note("stop");
    }
    void FastForward() override {
        ++fastForwards;
        m_playing = false;
        Note("fastforward");
    }
    bool UpdateTween(float dt) override {
        ++updates;
        Note("update");
        if (!m_playing) return false;
        m_elapsed += dt;
        if (m_elapsed >= m_length) m_playing = false;
        return m_playing;
    }

    int setups = 0, plays = 0, stops = 0, fastForwards = 0, updates = 0;

private:
    void Note(const char* what) {
        if (m_journal) m_journal->push_back(std::string(what) + " " + m_id);
    }
    std::string m_id;
    float m_length;
    std::vector<std::string>* m_journal;
    bool m_playing = false;
    float m_elapsed = 0;
};

}  // namespace tweentest
