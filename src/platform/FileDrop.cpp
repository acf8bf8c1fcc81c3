#include "platform/FileDrop.h"

#include <deque>
#include <utility>

#include "platform/Log.h"

namespace platform::FileDrop {

namespace {

// A person drops a handful at most; a flood of them is cut off here.
constexpr std::size_t kMaxWaiting = 32;

std::deque<std::string>& Dropped() {
    static std::deque<std::string> files;
    return files;
}

}  // namespace

void Push(std::string path) {
    if (Dropped().size() >= kMaxWaiting) {
        Log::Error("file drop: too many files at once, " + path + " is left out");
        return;
    }
    Dropped().push_back(std::move(path));
}

bool Take(std::string& path) {
    if (Dropped().empty()) return false;
    path = std::move(Dropped().front());
    Dropped().pop_front();
    return true;
}

void Clear() { Dropped().clear(); }

}  // namespace platform::FileDrop
