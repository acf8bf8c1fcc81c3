// A small, calm line for the grown-up when the picture cannot be saved (a
// full or read-only disk): "Pictures can't be saved: the device is full".
// Shown at most once per visit of the colouring screen, for a few seconds,
// over the screen's bottom edge and never in the way of a tap; the picture
// stays on screen and the next change tries to save it again.
#pragma once

#include <string>

#include "platform/BackgroundWriter.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Text.h"

namespace Puddlefern::Coloring {

class ColoringSaveNotice : public platform::Component {
    PF_COMPONENT(ColoringSaveNotice)
public:
    template <class V>
    void Fields(V& v) {
        v("m_text", m_text);
        v("m_seconds", m_seconds);
    }
    platform::Ref<platform::Text> m_text;
    float m_seconds = 6.0f;  // how long it stays

    // The words for a failed save: "Pictures can't be saved: " and the reason.
    static std::string TextFor(const platform::WriteOutcome& outcome);
    // Shows the notice, unless it was shown before on this visit.
    void Show(const platform::WriteOutcome& outcome);
    bool Shown() const { return m_shown; }

    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;

private:
    bool m_shown = false;
    float m_left = 0;
};

}  // namespace Puddlefern::Coloring
