// Draws part of the UI again off screen at another resolution: only the
// graphics under the given objects, in their usual drawing order with their
// canvas groups and masks, with the screen rectangle `area` mapped onto an
// image of `width` x `height` pixels. The camera uses it to photograph a
// picture without the buttons around it, at the picture's own resolution.
#pragma once

#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Texture2D.h"

namespace platform {

class GameObject;
class Runtime;

// An RGB24 texture, applied; nullptr (and a log line) when the render
// device draws on screen only or the size is unusable.
std::unique_ptr<Texture2D> RenderRegion(Runtime& runtime, const std::vector<const GameObject*>& subjects, Rect area,
                                        int width, int height, Color clear);

}  // namespace platform
