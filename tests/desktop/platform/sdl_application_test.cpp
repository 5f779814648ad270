// "Our apps in the store" hands the address to xdg-open; without one installed it says so in one
// log line, since SDL itself reports success whether or not anything opened.
#include "desktop/platform/sdl_application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "desktop/platform/command_path.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed after it; PATH as it was, put back after.
class OpenUrl : public ::testing::Test {
 public:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("eb-open-url-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    const char* path = std::getenv("PATH");
    savedPath = path != nullptr ? path : "";
  }
  void TearDown() override {
    ::setenv("PATH", savedPath.c_str(), 1);
    fs::remove_all(folder);
  }

  fs::path folder;
  std::string savedPath;
};

TEST_F(OpenUrl, WithNoXdgOpenOnThePathItLogsOneClearLine) {
  ::setenv("PATH", folder.c_str(), 1);
  std::ostringstream log;
  desktop::SdlApplication application(log);
  application.openUrl("https://example.org/store");
  EXPECT_EQ(log.str(),
            "could not open https://example.org/store: no xdg-open on PATH to open it with (it comes with "
            "xdg-utils)\n");
}

TEST_F(OpenUrl, WithXdgOpenOnThePathTheAddressGoesToIt) {
  const fs::path opener = folder / "xdg-open";
  const fs::path seen = folder / "seen";
  {
    std::ofstream script(opener);
    script << "#!/bin/sh\necho \"$1\" > '" << seen.string() << "'\n";
  }
  fs::permissions(opener, fs::perms::owner_all);
  ::setenv("PATH", (folder.string() + ":/bin:/usr/bin").c_str(), 1);
  std::ostringstream log;
  desktop::SdlApplication application(log);
  application.openUrl("https://example.org/store");
  // The opener may run a moment after SDL hands it the address.
  for (int i = 0; i < 200 && !fs::exists(seen); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream got(seen);
  std::string line;
  std::getline(got, line);
  EXPECT_EQ(line, "https://example.org/store");
  EXPECT_EQ(log.str(), "");
}

TEST(CommandOnPath, FindsOnlyExecutableFilesInTheListedFolders) {
  EXPECT_TRUE(desktop::commandOnPath("sh", "/no/such/folder:/bin"));
  EXPECT_FALSE(desktop::commandOnPath("sh", "/no/such/folder"));
  EXPECT_FALSE(desktop::commandOnPath("sh", ""));
  EXPECT_FALSE(desktop::commandOnPath("", "/bin"));
  EXPECT_FALSE(desktop::commandOnPath("passwd", "/etc")) << "a file that is not executable";
}

}  // namespace
