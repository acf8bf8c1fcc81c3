/*
 * Keeps the numbers that clamping and zooming work from. The constructor fixes the screen values
 * from the starting size, and later Resize and ResetBorder calls change only the current size and
 * edges.
 */
#include "coloring/ColoringCanvasSizeData.h"

namespace Puddlefern::Coloring {

ColoringCanvasSizeData::ColoringCanvasSizeData(float x, float y, float w, float h, platform::RectTransform* mainCanvas)
    : screen_w(w), screen_h(h), screen_halfw(w / 2), screen_halfh(h / 2), m_mainCanvas(mainCanvas) {
    Resize(x, y, w, h);
}

void ColoringCanvasSizeData::ResetBorder(float x, float y) {
    m_left = x - m_halfw;
    m_right = x + m_halfw;
    m_top = y + m_halfh;
    m_bottom = y - m_halfh;
}

void ColoringCanvasSizeData::Resize(float w, float h) {
    m_w = w;
    m_h = h;
    m_halfw = w / 2;
    m_halfh = h / 2;
}

void ColoringCanvasSizeData::Resize(float x, float y, float w, float h) {
    // The halves must be updated first, because ResetBorder builds the edges from them.
    Resize(w, h);
    ResetBorder(x, y);
}

}  // namespace Puddlefern::Coloring
