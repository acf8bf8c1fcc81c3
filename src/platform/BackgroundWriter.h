// Files written away from the frame loop. A job is one or more files written
// in order (a picture, then its thumbnail); each file's bytes come ready, or
// are made by the job from a snapshot it owns (an encode), so the frame that
// asks pays only for the snapshot. Jobs are coalesced by key: a newer job
// replaces one of its key still waiting, and one being written finishes
// before the next of its key starts, so the newest always lands last. Every
// file goes through the atomic write of Files (temporary file, fsync,
// rename): a kill at any moment leaves the previous complete file.
//
// Natively one worker thread does the work. Without threads (the web build,
// where threads need a cross-origin isolated page) the frame loop's Poll does
// one file of a job per frame, on a frame with no finger down unless the job
// has waited a while. Outcomes, and the log lines written while working, are
// handed back on the main thread by Poll or Flush.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"

namespace platform {

struct FileWrite {
    std::string path;
    std::vector<std::uint8_t> bytes;                  // the file's bytes, when given ready
    std::function<std::vector<std::uint8_t>()> make;  // else called to make them; empty bytes fail the job
};

struct WriteOutcome {
    bool ok = true;
    int error = 0;           // the errno of the failed write (0 when the bytes could not be made)
    std::string failedPath;  // the file that was not written, when !ok
};

class BackgroundWriter {
public:
    using Done = std::function<void(const WriteOutcome&)>;
    enum class Mode { Thread, Frames };
#ifdef __EMSCRIPTEN__
    static constexpr Mode kPlatformMode = Mode::Frames;
#else
    static constexpr Mode kPlatformMode = Mode::Thread;
#endif
    // Frames mode: a job that has waited this long runs even while a finger is down.
    static constexpr double kLongestWaitSeconds = 1.0;

    explicit BackgroundWriter(Mode mode = kPlatformMode);
    // Writes every queued job first; outcomes not yet handed back are dropped.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Queues the files of `key` (written in order; the first that fails ends
    // the job). `done` hears the outcome on the main thread; a job replaced
    // before it started is not reported.
    void Submit(std::string key, std::vector<FileWrite> files, Done done = {});
    // Main thread, once a frame: hands back finished jobs; in Frames mode also
    // does the next file's work when `fingersDown` is false or the job has waited.
    void Poll(bool fingersDown = false);
    // Main thread: every queued job written (waited for, or done here), then
    // handed back. For the saves that must be on disk before going on.
    void Flush();
    // A job queued, being written, or finished and not yet handed back.
    bool Busy() const;

    // The process's writer, made on first use; the process scope ends it.
    static BackgroundWriter& Current();
    // Poll of the process's writer when there is one (the frame loop calls it).
    static void PollCurrent(bool fingersDown);
    // Flush of the process's writer when there is one (the end of a run).
    static void FlushCurrent();
    // Ends the process's writer (its queued jobs written first).
    static void EndCurrent();

private:
    struct Job {
        std::string key;
        std::vector<FileWrite> files;
        Done done;
        std::size_t next = 0;  // Frames mode: the file to do next
        WriteOutcome outcome;
        std::vector<Log::HeldLine> lines;
        std::chrono::steady_clock::time_point queued;
    };
    static bool WriteOne(FileWrite& file, WriteOutcome& outcome);
    void WorkerLoop();
    void HandBack(std::vector<std::unique_ptr<Job>>& finished);
    bool DoNextFileHere();  // Frames mode; false when nothing was waiting

    const Mode m_mode;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;      // the worker: a job arrived, or the end
    std::condition_variable m_progress;  // Flush: a job finished
    std::deque<std::unique_ptr<Job>> m_waiting;
    std::unique_ptr<Job> m_running;  // Frames mode keeps its job under way here too
    std::vector<std::unique_ptr<Job>> m_finished;
    bool m_stopping = false;
    std::thread m_worker;
};

}  // namespace platform
