// What a pressed control asks for; run after the frame's scene walk, since actions may destroy
// and create the very objects the walk is visiting.
#pragma once
#include <functional>
#include <vector>

namespace desktop {

using Action = std::function<void()>;
using Actions = std::vector<Action>;

}  // namespace desktop
