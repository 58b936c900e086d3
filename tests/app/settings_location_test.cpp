// Where the window and the command line both find the settings file.

#include "app/settings_location.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

namespace kilnmark {
namespace {

TEST(SettingsLocation, TheUsersFolderFollowsXdgConfigHomeThenHome) {
  struct Case {
    const char* xdgConfigHome;
    const char* home;
    std::string folder;
  };
  // A null pointer stands for an unset variable. An empty or relative XDG_CONFIG_HOME counts as
  // unset too, and without HOME there is no folder at all.
  const Case cases[] = {
      {"/cfg", "/home/eva", "/cfg/kilnmark"},
      {nullptr, "/home/eva", "/home/eva/.config/kilnmark"},
      {"", "/home/eva", "/home/eva/.config/kilnmark"},
      {"relative/cfg", "/home/eva", "/home/eva/.config/kilnmark"},  // ignored, as the standard says
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UserSettingsFolder(c.xdgConfigHome, c.home), c.folder);
}

TEST(SettingsLocation, BesideAWritableProgramThatIsNotInstalledElseInTheUsersFolder) {
  const testing::TempFolder program;
  const std::string folder = program.Path().string();
  EXPECT_EQ(SettingsFilePathIn(folder, "/cfg/kilnmark"), folder + "/kilnmark.ini");
  // The third argument is the same folder spelled with "/." at the end, so the match must go by
  // location and not by text. The program then counts as installed and the user's folder is used.
  EXPECT_EQ(SettingsFilePathIn(folder, "/cfg/kilnmark", folder + "/."), "/cfg/kilnmark/kilnmark.ini");
  // A folder that does not exist cannot be written to.
  EXPECT_EQ(SettingsFilePathIn(folder + "/missing", "/cfg/kilnmark"), "/cfg/kilnmark/kilnmark.ini");
}

}  // namespace
}  // namespace kilnmark
