/*
 * Writes straight into the colour of a text widget, which must not be null.
 */
#include "core/TextExt.h"

#include "platform/Text.h"

namespace Quorvin::TextExt {

void SetColor(platform::Text* text, std::span<const float> rgba) {
    float* channels[] = {&text->color.r, &text->color.g, &text->color.b, &text->color.a};
    // Two values change r and g and leave b and a; an empty span changes nothing.
    for (std::size_t i = 0; i < rgba.size() && i < 4; ++i) *channels[i] = rgba[i];
}
void SetAlpha(platform::Text* txt, float alpha) { txt->color.a = alpha; }
float Alpha(const platform::Text* txt) { return txt->color.a; }

}  // namespace Quorvin::TextExt
