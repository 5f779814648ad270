/*
 * Software rendering is expected only when no GPU is reported and neither of the two settings has
 * a value. The first test passes the GPU answer in as a flag; the second gets one from file names
 * in a temporary folder, so neither depends on the machine's own hardware.
 */
#include "desktop/platform/video_start.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(Renderer, SoftwareOnlyWithoutAGpuAndWithoutTheUsersOwnChoice) {
  const struct {
    const char* renderDriver;
    const char* framebuffer;
    bool gpu;
    // An empty string counts as unset, so the third case still gives true.
    bool software;
  } cases[] = {
      {nullptr, nullptr, false, true},   {nullptr, nullptr, true, false},     {"", "", false, true},
      {"opengl", nullptr, false, false}, {"software", nullptr, false, false}, {nullptr, "1", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(desktop::preferSoftwareRenderer(c.renderDriver, c.framebuffer, c.gpu), c.software)
        << (c.renderDriver ? c.renderDriver : "-") << " " << (c.framebuffer ? c.framebuffer : "-") << " "
        << c.gpu;
  }
}

TEST(Renderer, AGpuShowsAsARenderNode) {
  const fs::path dri = fs::temp_directory_path() / ("eb-dri-" + std::to_string(::getpid()));
  fs::create_directories(dri);
  EXPECT_FALSE(desktop::gpuRenderNodeIn(dri.string()));
  std::ofstream(dri / "card0").put('\n');
  EXPECT_FALSE(desktop::gpuRenderNodeIn(dri.string())) << "a display controller alone renders nothing";
  // Same content as card0, so the name alone makes the difference.
  std::ofstream(dri / "renderD128").put('\n');
  EXPECT_TRUE(desktop::gpuRenderNodeIn(dri.string()));
  EXPECT_FALSE(desktop::gpuRenderNodeIn((dri / "none").string()));
  fs::remove_all(dri);
}

}  // namespace
