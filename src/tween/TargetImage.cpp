/*
 * Lets five kinds of tween drive one image. Move, rotation and scale go through the shared
 * rectangle operations on the image's transform, while fade and colour work on the image's own
 * colour. The image is looked up once, on construction, and fetched from the reference at each
 * call, so without one a read hands the buffer back unchanged and a write does nothing.
 */
#include "tween/TargetImage.h"

#include "core/ImageExtensions.h"
#include "tween/TargetRectTransform.h"

namespace Quorvin::Tween {

namespace IMX = Quorvin::ImageExtensions;

TargetImage::TargetImage(platform::GameObject* go) : m_image(go ? go->GetComponent<platform::Image>() : nullptr) {}

// Null when there is no image. RectTargetOps accepts that, so the callers need no check of their
// own.
platform::RectTransform* TargetImage::Rect() const {
    platform::Image* img = m_image.get();
    return img ? img->transform() : nullptr;
}

TweenMoveData& TargetImage::GetTargetData(TweenMoveData& data) {
    RectTargetOps::Read(Rect(), data);
    return data;
}
void TargetImage::SetTargetData(const TweenMoveData& data) { RectTargetOps::Write(Rect(), data); }
TweenRotationData& TargetImage::GetTargetData(TweenRotationData& data) {
    RectTargetOps::Read(Rect(), data);
    return data;
}
void TargetImage::SetTargetData(const TweenRotationData& data) { RectTargetOps::Write(Rect(), data); }
TweenScaleData& TargetImage::GetTargetData(TweenScaleData& data) {
    RectTargetOps::Read(Rect(), data);
    return data;
}
void TargetImage::SetTargetData(const TweenScaleData& data) { RectTargetOps::Write(Rect(), data); }

TweenFadeData& TargetImage::GetTargetData(TweenFadeData& data) {
    if (platform::Image* img = m_image.get()) data.TargetData = {IMX::Alpha(img)};
    return data;
}
void TargetImage::SetTargetData(const TweenFadeData& data) {
    platform::Image* img = m_image.get();
    // Fade needs the empty check because it takes element 0 itself; the colour write hands the
    // buffer on whole.
    if (img && !data.TargetData.empty()) IMX::SetAlpha(img, data.TargetData[0]);
}

TweenColorData& TargetImage::GetTargetData(TweenColorData& data) {
    if (platform::Image* img = m_image.get()) {
        const platform::Color& c = img->color;
        data.TargetData = {c.r, c.g, c.b, c.a};
    }
    return data;
}
void TargetImage::SetTargetData(const TweenColorData& data) {
    if (platform::Image* img = m_image.get()) IMX::SetColor(img, data.TargetData);
}

}  // namespace Quorvin::Tween
