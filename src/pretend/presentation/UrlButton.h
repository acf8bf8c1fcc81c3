// A button that opens a link when tapped (through the link gate, so a
// grown-up answers first) and pulses gently between its own scale and 1.1.
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "tween/CTweenChainer.h"
#include "ui/CGestureHandler.h"

namespace Quorvin::Pretend {

class UrlButton : public platform::Component {
    PF_COMPONENT(UrlButton)
public:
    template <class V>
    void Fields(V& v) {
        v("LinkAndroid", LinkAndroid);
        v("LinkIOS", LinkIOS);
    }
    std::string LinkAndroid;  // the link opened
    std::string LinkIOS;      // kept for the other mobile platform; not opened

    UrlButton();
    ~UrlButton() override;

    void Start() override;
    void Update(float dt) override;
    bool WantsUpdate() const override { return true; }
    void OnTap(platform::Vector2 pos);

private:
    std::unique_ptr<UI::CGestureHandler> m_tapHandler;
    std::unique_ptr<Tween::CTweenChainer> m_tweener;
};

}  // namespace Quorvin::Pretend
