/*
 * Holds a first-in, first-out queue of file paths, filled by Push and emptied by Take, beside one
 * replaceable callback that OpenPicker runs. Both are shared static state without a lock, so
 * callers must not use them from several threads at once.
 */
#include "platform/FileDrop.h"

#include <deque>
#include <utility>

#include "platform/Log.h"

namespace platform::FileDrop {

namespace {

// A person drops a handful at most; a flood of them is cut off here.
constexpr std::size_t kMaxWaiting = 32;

struct Dropped {
    std::string path;
    bool chosen = false;
};

std::deque<Dropped>& Waiting() {
    static std::deque<Dropped> files;
    return files;
}

std::function<void()>& Picker() {
    static std::function<void()> open;
    return open;
}

}  // namespace

void Push(std::string path, bool chosen) {
    // When full, the newcomer is refused and the files already waiting stay: a 33rd is logged and
    // dropped.
    if (Waiting().size() >= kMaxWaiting) {
        Log::Error("file drop: too many files at once, " + path + " is left out");
        return;
    }
    Waiting().push_back({std::move(path), chosen});
}

bool Take(std::string& path, bool& chosen) {
    // With nothing waiting, path and chosen keep their values.
    if (Waiting().empty()) return false;
    path = std::move(Waiting().front().path);
    chosen = Waiting().front().chosen;
    Waiting().pop_front();
    return true;
}

bool Take(std::string& path) {
    bool chosen = false;
    return Take(path, chosen);
}

void Clear() { Waiting().clear(); }

void SetPicker(std::function<void()> open) { Picker() = std::move(open); }
bool HasPicker() { return static_cast<bool>(Picker()); }

void OpenPicker() {
    if (Picker())
        Picker()();
    else
        Log::Error("file drop: there is no file picker here");
}

}  // namespace platform::FileDrop
