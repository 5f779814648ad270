// A request on an app of its own that nobody sees. A browser compiles a module's functions the
// first time they run, so the page runs one request this way once it is idle: the user's first
// Generate then costs what every later one does.
#pragma once
#include <cstddef>

namespace web {

// Returns the number of cards the request drew.
std::size_t warmUp();

}  // namespace web
