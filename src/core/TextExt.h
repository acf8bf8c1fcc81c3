// Text widget colour helpers, as for images.
#pragma once

#include <span>

namespace platform {
class Text;
}

namespace Quorvin::TextExt {

// Replaces the first n channels (r, g, b, a; n at most 4) of the colour.
void SetColor(platform::Text* text, std::span<const float> rgba);
void SetAlpha(platform::Text* txt, float alpha);
float Alpha(const platform::Text* txt);

}  // namespace Quorvin::TextExt
