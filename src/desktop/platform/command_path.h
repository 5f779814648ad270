// Looking a command up the way a shell would, along a PATH-style list of folders.
#pragma once
#include <string_view>

namespace desktop {

// Whether an executable file named `command` lies in one of the folders of `path` (folders
// separated by ':', an empty entry meaning the current folder).
bool commandOnPath(std::string_view command, std::string_view path);

}  // namespace desktop
