/*
 * Turns a failed write's error code into a sentence, shows it once by switching the object on, and
 * switches the object off when the countdown run by Update ends.
 */
#include "coloring/ColoringSaveNotice.h"

#include <cerrno>

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringSaveNotice)

std::string ColoringSaveNotice::TextFor(const platform::WriteOutcome& outcome) {
    const char* why = "something went wrong";
    switch (outcome.error) {
        case ENOSPC:
        case EDQUOT: why = "the device is full"; break;
        case EROFS: why = "the device is read-only"; break;
        case EACCES:
        case EPERM: why = "the folder may not be written"; break;
        default: break;
    }
    return std::string("Pictures can't be saved: ") + why;
}

void ColoringSaveNotice::Show(const platform::WriteOutcome& outcome) {
    // Nothing here clears m_shown, so later failures change neither the words nor the time left.
    if (m_shown) return;
    m_shown = true;
    m_left = m_seconds;
    if (platform::Text* text = m_text.get()) text->SetText(TextFor(outcome));
    gameObject()->SetActive(true);
}

void ColoringSaveNotice::Update(float dt) {
    // At zero or below no countdown runs, so the object is switched off once, not every frame.
    if (m_left <= 0) return;
    m_left -= dt;
    if (m_left <= 0) gameObject()->SetActive(false);
}

}  // namespace Puddlefern::Coloring
