// A panel for reading a long text inside the app (the privacy policy and the
// terms shipped in the assets): a title, the text in a clipped window that a
// finger drags up and down, and a close button.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/EventHandlers.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace Prompts {

class ReadingPanel : public platform::Component, public platform::IBeginDragHandler, public platform::IDragHandler {
    PF_COMPONENT(ReadingPanel)
public:
    template <class V>
    void Fields(V& v) {
        v("m_title", m_title);
        v("m_body", m_body);
        v("m_viewport", m_viewport);
    }

    platform::Ref<platform::Text> m_title;
    // The text, a child of the viewport anchored to its top.
    platform::Ref<platform::Text> m_body;
    // The clipped window the text scrolls in.
    platform::Ref<platform::RectTransform> m_viewport;

    // Shows the panel with the text of the resource file `textPath` + ".txt"
    // (a line says so when it is missing), scrolled to the top.
    void Open(const std::string& title, std::string_view textPath);
    // Bound to the close button.
    void Close();
    bool IsOpen() const;

    // Moves the text by `dy` canvas units (up is positive), within its ends.
    void ScrollBy(float dy);
    float ScrollPosition() const;
    float MaxScroll() const;

    void OnBeginDrag(platform::PointerEventData&) override {}
    void OnDrag(platform::PointerEventData& e) override;

    // The text is as tall as its lines wrapped where they are drawn, again
    // whenever the screen changes the wrap (a rotation, a resize).
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;

private:
    void FitBody();
};

}  // namespace Prompts
