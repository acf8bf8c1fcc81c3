// Files a person hands the app from outside: dropped on the window (the SDL
// backend) or chosen in the browser's file picker (the web page). The
// backend puts each path here; the game takes them when it is ready.
#pragma once

#include <string>

namespace platform::FileDrop {

void Push(std::string path);
// The oldest path not taken yet; false when there is none.
bool Take(std::string& path);
void Clear();

}  // namespace platform::FileDrop
