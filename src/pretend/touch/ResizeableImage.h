// A touch area that is never smaller than the framework's threshold: the
// (normally invisible) target image takes the size of the reference image,
// each side raised to at least Constants::TapAreaThreshold.
#pragma once

#include "platform/Image.h"
#include "platform/Object.h"

namespace Quorvin::Pretend {

struct ResizeableImage {
    template <class V>
    void Fields(V& v) {
        v("m_reference", m_reference);
        v("m_target", m_target);
    }
    platform::Ref<platform::Image> m_reference;
    platform::Ref<platform::Image> m_target;  // the hit area

    // Does nothing unless both images are set.
    void Resize();
};

}  // namespace Quorvin::Pretend
