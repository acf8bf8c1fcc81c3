// Files a person hands the app from outside: dropped on the window (the SDL
// backend) or chosen in the browser's file picker (the web page). The
// backend puts each path here; the game takes them when it is ready. The
// picker, where there is one, is opened through here too.
#pragma once

#include <functional>
#include <string>

namespace platform::FileDrop {

// `chosen`: picked in the file picker the game opened (so already asked
// for), not dropped on the window unasked.
void Push(std::string path, bool chosen = false);
// The oldest file not taken yet; false when there is none.
bool Take(std::string& path, bool& chosen);
bool Take(std::string& path);
void Clear();

// The backend's file picker for pictures; none on the desktop.
void SetPicker(std::function<void()> open);
bool HasPicker();
// Opens the picker; what is chosen arrives through Push.
void OpenPicker();

}  // namespace platform::FileDrop
