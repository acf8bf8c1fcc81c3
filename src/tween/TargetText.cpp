/*
 * Applies fade, colour and number tweens to a text widget. Fade and colour change the widget's
 * colour, while a number becomes a string in FormatWhole and replaces the text.
 */
#include "tween/TargetText.h"

#include <cmath>
#include <cstdio>

#include "core/TextExt.h"

namespace Quorvin::Tween {

TargetText::TargetText(platform::GameObject* go) : m_text(go ? go->GetComponent<platform::Text>() : nullptr) {}

TweenFadeData& TargetText::GetTargetData(TweenFadeData& data) {
    if (platform::Text* t = m_text.get()) data.TargetData = {Quorvin::TextExt::Alpha(t)};
    return data;
}
void TargetText::SetTargetData(const TweenFadeData& data) {
    platform::Text* t = m_text.get();
    if (t && !data.TargetData.empty()) Quorvin::TextExt::SetAlpha(t, data.TargetData[0]);
}

TweenColorData& TargetText::GetTargetData(TweenColorData& data) {
    if (platform::Text* t = m_text.get()) data.TargetData = {t->color.r, t->color.g, t->color.b, t->color.a};
    return data;
}
void TargetText::SetTargetData(const TweenColorData& data) {
    if (platform::Text* t = m_text.get()) Quorvin::TextExt::SetColor(t, data.TargetData);
}

TweenNumberData& TargetText::GetTargetData(TweenNumberData& data) { return data; }
void TargetText::SetTargetData(const TweenNumberData& data) {
    platform::Text* t = m_text.get();
    if (t && !data.TargetData.empty()) t->SetText(FormatWhole(data.TargetData[0]));
}

std::string TargetText::FormatWhole(float value) {
    // NaN and the infinities are spelled out here because printf would write them its own way,
    // such as "nan" or "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Rounding first matters: "%.0f" alone usually takes halves to the even neighbour, so 2.5
    // would show as 2 instead of 3.
    double whole = std::round(static_cast<double>(value));
    if (whole == 0.0) whole = 0.0;  // drops the sign of -0
    // The largest float has 39 digits, so sign and terminator fit too.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", whole);
    return buf;
}

}  // namespace Quorvin::Tween
