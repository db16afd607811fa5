#pragma once
// A message box for an error that ends the program, on a desktop that can show one.

#include <string>

namespace engine {

// Waits until the player closes it. False when no box could be shown (no display).
bool ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace engine
