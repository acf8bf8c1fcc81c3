// The runtime's routines: started, resumed once a frame at their wait, stopped with their owner.
#include "platform/Runtime.h"

#include <algorithm>
#include <exception>

#include "platform/Log.h"
#include "platform/RuntimeParts.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an exception");
    }
}

void Runtime::StartRoutine(Component* owner, Routine routine) {
    auto slot = std::make_unique<RoutineSlot>();
    slot->owner = owner;
    slot->handle = routine.Release();
    if (!slot->handle) return;
    // Runs at once up to its first wait, as the host engine does.
    slot->handle.resume();
    if (slot->handle.done()) return;
    slot->suspendedFrame = m_frameCount;
    m_routines.push_back(std::move(slot));
}

void Runtime::StopRoutines(Component* owner) {
    // With nullptr: drops routines whose owner is gone.
    auto stops = [owner](const std::unique_ptr<RoutineSlot>& s) {
        Component* o = s->owner.get();
        return owner ? o == owner : o == nullptr;
    };
    if (m_resumingRoutines) {
        // A routine is running: its frame and the batch being resumed must
        // stay alive, so only cut the owners; the resume pass drops them.
        for (auto& s : m_routines)
            if (stops(s)) s->owner = nullptr;
        return;
    }
    std::erase_if(m_routines, stops);
}

void Runtime::ResumeRoutines(bool endOfFrame) {
    // Only routines present now; ones started while resuming wait for next time.
    size_t n = m_routines.size();
    std::vector<RoutineSlot*> batch = std::move(m_keptBatch);  // room kept from frame to frame
    batch.clear();
    for (size_t i = 0; i < n; ++i) batch.push_back(m_routines[i].get());
    for (RoutineSlot* s : batch) {
        if (!s->owner || !s->handle || s->handle.done()) continue;
        auto& p = s->handle.promise();
        bool go = false;
        if (endOfFrame)
            go = p.wait == RoutineWait::EndOfFrame;
        else if (p.wait == RoutineWait::NextFrame)
            go = s->suspendedFrame < m_frameCount;  // not in the frame it began to wait
        else if (p.wait == RoutineWait::Until)
            go = !p.until || p.until();
        if (!go) continue;
        p.wait = RoutineWait::None;
        m_resumingRoutines = true;
        s->handle.resume();
        m_resumingRoutines = false;
        s->suspendedFrame = m_frameCount;
    }
    batch.clear();
    m_keptBatch = std::move(batch);
    std::erase_if(m_routines,
                  [](const std::unique_ptr<RoutineSlot>& s) { return !s->owner || !s->handle || s->handle.done(); });
}

}  // namespace platform
