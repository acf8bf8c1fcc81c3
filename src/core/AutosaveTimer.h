// When a save as you go is due: after a change, once about a second has
// passed with no further change, and never later than a little after the
// first change left unsaved, so a child who keeps playing loses at most
// that. Advanced by its owner with the frame's delta time.
#pragma once

namespace Quorvin::Serialization {

class AutosaveTimer {
public:
    static constexpr float kQuietSeconds = 1.0f;
    static constexpr float kLongestWaitSeconds = 1.5f;

    // Something changed that is not saved yet.
    void MarkChanged() {
        if (!m_pending) m_sinceFirst = 0;
        m_pending = true;
        m_sinceLast = 0;
    }
    // The child is busy (a finger on the screen): a pending save waits for
    // the quiet, though never past the longest wait.
    void Busy() {
        if (m_pending) m_sinceLast = 0;
    }
    void Update(float dt) {
        if (!m_pending) return;
        m_sinceLast += dt;
        m_sinceFirst += dt;
    }
    bool Due() const { return m_pending && (m_sinceLast >= kQuietSeconds || m_sinceFirst >= kLongestWaitSeconds); }
    bool Pending() const { return m_pending; }
    // The save was made (or handed to the writer): nothing is due until the next change.
    void Clear() { m_pending = false; }

private:
    bool m_pending = false;
    float m_sinceLast = 0;
    float m_sinceFirst = 0;
};

}  // namespace Quorvin::Serialization
