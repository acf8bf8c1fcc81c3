/*
 * Counts wrong answers in a row and works out when the next answer may be given, with the state
 * stored as JSON. The count outlives a lock that has run out, so the next wrong answer locks again
 * at once, and for longer until the longest lock is reached.
 */
#include "prompts/GateLock.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"

namespace Prompts {

void GateLock::Wrong(std::int64_t now) {
    m_wrongInRow = std::min(m_wrongInRow + 1, 1000);
    if (m_wrongInRow < kFreeTries) return;
    std::int64_t length = kFirstLock;
    // Three wrong answers give 60 seconds, four 120, five 240 and six 480; the seventh reaches
    // 960, which the next line cuts to 600.
    for (int n = kFreeTries; n < m_wrongInRow && length < kLongestLock; ++n) length *= 2;
    m_lockSeconds = std::min(length, kLongestLock);
    m_lockedUntil = now + m_lockSeconds;
}

void GateLock::Right() { *this = GateLock(); }

std::int64_t GateLock::SecondsLeft(std::int64_t now) {
    const std::int64_t left = m_lockedUntil - now;
    if (left <= 0) return 0;
    // A 60-second lock earned at 1000 ends at 1060; with the clock put back to 400, 660 seconds
    // seem left, so the end moves to 460.
    if (left > m_lockSeconds) m_lockedUntil = now + m_lockSeconds;  // the clock went back
    return std::min(left, m_lockSeconds);
}

std::string GateLock::Path() { return platform::Files::Combine(platform::Files::PersistentDataPath(), kFileName); }

void GateLock::Sanitize() {
    m_wrongInRow = std::clamp(m_wrongInRow, 0, 1000);
    m_lockSeconds = std::clamp<std::int64_t>(m_lockSeconds, 0, kLongestLock);
    if (m_lockedUntil < 0) m_lockedUntil = 0;
}

GateLock GateLock::Load() {
    GateLock lock;
    auto text = platform::Files::ReadAllText(Path(), 4096);
    if (!text) return lock;
    std::string error;
    if (!platform::JsonRecord::FromJson(*text, lock, &error, kFileName)) {
        platform::Log::Error("grown-ups gate: " + error + ", the gate starts open");
        // A fresh object, since parsing may have filled some fields before it failed.
        return GateLock();
    }
    lock.Sanitize();
    return lock;
}

bool GateLock::Save() const {
    platform::Files::CreateDirectory(platform::Files::PersistentDataPath());
    if (platform::Files::WriteAllText(Path(), platform::JsonRecord::ToJson(*this))) return true;
    platform::Log::Error("grown-ups gate: could not write " + Path());
    return false;
}

}  // namespace Prompts
