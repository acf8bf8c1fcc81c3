// Tween target on a text widget: the colour's alpha, the whole colour, and
// a number shown as a whole number. Numbers are only written: a number
// tween takes its start from its own record, never from the text.
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Text.h"
#include "tween/ITweenTarget.h"
#include "tween/ITweenTargetData.h"

namespace Quorvin::Tween {

class TargetText final : public ITweenTarget<TweenFadeData>,
                         public ITweenTarget<TweenColorData>,
                         public ITweenTarget<TweenNumberData> {
public:
    explicit TargetText(platform::GameObject* go);

    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;
    TweenColorData& GetTargetData(TweenColorData& data) override;
    void SetTargetData(const TweenColorData& data) override;
    // Leaves the buffer as it is.
    TweenNumberData& GetTargetData(TweenNumberData& data) override;
    void SetTargetData(const TweenNumberData& data) override;

    // The text of a number rounded to a whole one: halves away from zero,
    // and no "-0" for small negative numbers.
    static std::string FormatWhole(float value);

    platform::Ref<platform::Text> m_text;
};

}  // namespace Quorvin::Tween
