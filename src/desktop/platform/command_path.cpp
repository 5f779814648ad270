/*
 * Tries each folder of the list in order and stops at the first executable match; an empty list
 * still checks the current folder, because its one entry is empty.
 */
#include "desktop/platform/command_path.h"

#include <unistd.h>

#include <string>

namespace desktop {

bool commandOnPath(std::string_view command, std::string_view path) {
  if (command.empty()) return false;
  for (;;) {
    const std::size_t end = path.find(':');
    const std::string_view folder = path.substr(0, end);
    const std::string file =
        (folder.empty() ? std::string(".") : std::string(folder)) + "/" + std::string(command);
    if (access(file.c_str(), X_OK) == 0) return true;
    if (end == std::string_view::npos) return false;
    path.remove_prefix(end + 1);
  }
}

}  // namespace desktop
