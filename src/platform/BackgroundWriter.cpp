/*
 * Takes file jobs from callers and writes them either on one worker thread or a file at a time
 * inside Poll. A job moves from m_waiting to m_running to m_finished, and m_lock guards those
 * three and m_stopping. Poll and Flush swap the finished list out under the lock and run the
 * callbacks after releasing it. The static functions share one process-wide writer, which only
 * Current creates.
 */
#include "platform/BackgroundWriter.h"

#include <span>

#include "platform/Files.h"

namespace platform {

namespace {
std::unique_ptr<BackgroundWriter>& CurrentWriter() {
    static std::unique_ptr<BackgroundWriter> writer;
    return writer;
}
}  // namespace

BackgroundWriter::BackgroundWriter(Mode mode) : m_mode(mode) {
    if (m_mode == Mode::Thread) m_worker = std::thread([this] { WorkerLoop(); });
}

BackgroundWriter::~BackgroundWriter() {
    if (m_mode == Mode::Thread) {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            // Set under the lock, so the worker cannot test the flag, miss the notify and then
            // sleep for good.
            m_stopping = true;
        }
        m_wake.notify_all();
        m_worker.join();  // the worker empties the queue before it ends
    } else {
        while (DoNextFileHere()) {
        }
    }
}

BackgroundWriter& BackgroundWriter::Current() {
    auto& writer = CurrentWriter();
    if (!writer) writer = std::make_unique<BackgroundWriter>();
    return *writer;
}

void BackgroundWriter::PollCurrent(bool fingersDown) {
    if (auto& writer = CurrentWriter()) writer->Poll(fingersDown);
}

void BackgroundWriter::FlushCurrent() {
    if (auto& writer = CurrentWriter()) writer->Flush();
}

void BackgroundWriter::EndCurrent() { CurrentWriter().reset(); }

void BackgroundWriter::Submit(std::string key, std::vector<FileWrite> files, Done done) {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        bool replaced = false;
        for (auto& job : m_waiting) {
            if (job->key != key) continue;
            // Newest wins: the waiting job takes the new files and keeps its place.
            job->files = std::move(files);
            // The replaced job's callback is dropped uncalled. Its queued time is left alone, so a
            // key submitted again every frame still reaches kLongestWaitSeconds.
            job->done = std::move(done);
            replaced = true;
            break;
        }
        if (!replaced) {
            auto job = std::make_unique<Job>();
            job->key = std::move(key);
            job->files = std::move(files);
            job->done = std::move(done);
            job->queued = std::chrono::steady_clock::now();
            m_waiting.push_back(std::move(job));
        }
    }
    m_wake.notify_one();
}

bool BackgroundWriter::WriteOne(FileWrite& file, WriteOutcome& outcome) {
    std::vector<std::uint8_t> made;
    if (file.make) made = file.make();
    // A maker wins when both are set. Both branches are lvalues of one type, so ready bytes are
    // not copied here.
    const std::vector<std::uint8_t>& bytes = file.make ? made : file.bytes;
    int error = 0;
    // Empty bytes mean the maker failed (and said why); nothing is written over the file.
    if (!bytes.empty() && Files::WriteAllBytes(file.path, std::span<const std::uint8_t>(bytes), &error)) return true;
    outcome.ok = false;
    outcome.error = error;
    outcome.failedPath = file.path;
    return false;
}

void BackgroundWriter::WorkerLoop() {
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
        m_wake.wait(hold, [&] { return m_stopping || !m_waiting.empty(); });
        if (m_waiting.empty()) return;  // stopping, and nothing is left to write
        m_running = std::move(m_waiting.front());
        m_waiting.pop_front();
        Job& job = *m_running;
        // The lock is free during the write, so Submit and Poll do not wait for the disk. The job
        // stays valid because m_running owns it and only this thread moves it in Thread mode.
        hold.unlock();
        Log::HoldOnThisThread(&job.lines);
        for (FileWrite& file : job.files)
            if (!WriteOne(file, job.outcome)) break;
        Log::HoldOnThisThread(nullptr);
        job.files.clear();  // the snapshots go as soon as they are written
        hold.lock();
        m_finished.push_back(std::move(m_running));
        m_progress.notify_all();
    }
}

// Does at most one file per call and keeps an unfinished job in m_running. With two files, the
// first call leaves next at 1; the second brings it to 2 and moves the job to m_finished. A failed
// file ends the job at once, and a job without files finishes with ok still true. Poll and Flush
// hold m_lock here, so a maker must not call back into the writer.
bool BackgroundWriter::DoNextFileHere() {
    if (!m_running) {
        if (m_waiting.empty()) return false;
        m_running = std::move(m_waiting.front());
        m_waiting.pop_front();
    }
    Job& job = *m_running;
    bool more = false;
    if (job.next < job.files.size()) {
        more = WriteOne(job.files[job.next], job.outcome);
        ++job.next;
        more = more && job.next < job.files.size();
    }
    if (!more) {
        job.files.clear();
        m_finished.push_back(std::move(m_running));
    }
    return true;
}

void BackgroundWriter::HandBack(std::vector<std::unique_ptr<Job>>& finished) {
    for (auto& job : finished) {
        Log::Replay(job->lines);
        // The lock is released by now, so the callback may call Submit; Flush does not wait for a
        // job added here.
        if (job->done) job->done(job->outcome);
    }
    finished.clear();
}

void BackgroundWriter::Poll(bool fingersDown) {
    std::vector<std::unique_ptr<Job>> finished;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_mode == Mode::Frames) {
            const Job* next = m_running ? m_running.get() : (m_waiting.empty() ? nullptr : m_waiting.front().get());
            // The queued time is not reset when a job starts, so one past the limit goes on by a
            // file per frame even with a finger down.
            const bool waitedLong =
                next && std::chrono::duration<double>(std::chrono::steady_clock::now() - next->queued).count() >=
                            kLongestWaitSeconds;
            if (next && (!fingersDown || waitedLong)) DoNextFileHere();
        }
        finished.swap(m_finished);
    }
    HandBack(finished);
}

void BackgroundWriter::Flush() {
    std::vector<std::unique_ptr<Job>> finished;
    {
        std::unique_lock<std::mutex> hold(m_lock);
        if (m_mode == Mode::Frames) {
            while (DoNextFileHere()) {
            }
        } else {
            m_progress.wait(hold, [&] { return m_waiting.empty() && !m_running; });
        }
        finished.swap(m_finished);
    }
    HandBack(finished);
}

bool BackgroundWriter::Busy() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return !m_waiting.empty() || m_running || !m_finished.empty();
}

}  // namespace platform
