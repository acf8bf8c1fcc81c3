// The grown-ups' gate's lock-out: three wrong answers in a row shut the gate
// for a minute, each further wrong answer doubles that up to ten minutes,
// and a right answer clears it. Kept in the state file "gatedata.txt" so a
// relaunch does not lift it; a missing or broken file is an open gate.
#pragma once

#include <cstdint>
#include <string>

namespace Prompts {

class GateLock {
public:
    static constexpr const char* kFileName = "gatedata.txt";
    static constexpr int kFreeTries = 3;            // wrong answers before the first lock
    static constexpr std::int64_t kFirstLock = 60;  // seconds
    static constexpr std::int64_t kLongestLock = 600;

    template <class V>
    void Fields(V& v) {
        v("m_wrongInRow", m_wrongInRow);
        v("m_lockedUntil", m_lockedUntil);
        v("m_lockSeconds", m_lockSeconds);
    }
    int m_wrongInRow = 0;
    std::int64_t m_lockedUntil = 0;  // UTC seconds
    std::int64_t m_lockSeconds = 0;  // the length of the lock last earned

    // A wrong answer given at `now` (UTC seconds).
    void Wrong(std::int64_t now);
    // A right answer: the count and any lock are gone.
    void Right();
    // Seconds until answers are taken again, 0 when they are. A clock moved
    // back never makes a lock last longer than it was earned for.
    std::int64_t SecondsLeft(std::int64_t now);

    // The lock as stored in the data folder (an open gate when there is none).
    static GateLock Load();
    bool Save() const;
    static std::string Path();

private:
    void Sanitize();
};

}  // namespace Prompts
