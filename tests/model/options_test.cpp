/*
 * Tests how generation options, the save folder, the page layout and recent files are kept as
 * sections of one settings file. A test prepares the file or leaves it absent, opens it into a
 * SettingsFile, and loads or saves through that object. Opening the same path into a second object
 * shows what really reached the disk. Loading falls back to a default key by key, and a failed
 * save reports the full path and leaves what was there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "file_size_limit.h"
#include "model/options.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public testing::TempFolderTest {
 protected:
  // The program's own function gives the path, so the tests use the file name that the program
  // would.
  void SetUp() override { path_ = SettingsPathIn(temp_.Path().string()); }

  // The stream is a temporary, so the file is written and closed when the statement ends, before a
  // test opens it.
  void WriteFile(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  // Opens the file afresh on each call, so the result comes from the disk and not from a
  // SettingsFile the test still holds.
  GenerationOptions Load() {
    SettingsFile file;
    OpenSettingsFile(file, path_);
    GenerationOptions options;
    options.RandomBirth = !options.RandomBirth;  // show that loading overwrites every field
    options.OptionsX = -1;
    LoadGenerationOptions(file, options);
    return options;
  }

  // Everything in the test's folder, by name: a temporary file left behind shows here.
  std::vector<std::string> FolderNames() const {
    // A folder is listed in no set order. The tests here expect at most one name; one that expects
    // more must sort them first.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    return names;
  }

  std::string path_;
};

// The defaults are written out as literals, so a changed default fails here until this list is
// changed too. The parameter lets a test set that one flag and still check the rest.
void ExpectDefaults(const GenerationOptions& o, bool randomBirth = true) {
  EXPECT_EQ(o.RandomBirth, randomBirth);
  EXPECT_TRUE(o.RandomName);
  EXPECT_EQ(o.AgeChoice, 1);
  EXPECT_EQ(o.Age, 16);
  EXPECT_TRUE(o.WeightGen);
  EXPECT_TRUE(o.WeightMods);
  EXPECT_TRUE(o.DistCharGen);
  EXPECT_TRUE(o.RandomClass);
  EXPECT_TRUE(o.RandomCareer);
  EXPECT_EQ(o.OptionsX, 100);
  EXPECT_EQ(o.OptionsY, 100);
}

TEST_F(SettingsFileTest, NoFileGivesEveryDefault) {
  EXPECT_EQ(path_, (folder_ / "kilnmark.ini").string());
  ExpectDefaults(Load());
}

TEST_F(SettingsFileTest, OnlyOneKeyPresentLeavesTheRestAtDefaults) {
  // The lines end in \r\n, and the \r must not spoil the value: 0 has to read as false.
  WriteFile("[CharacterOptions]\r\nRandomBirth=0\r\n");
  ExpectDefaults(Load(), /*randomBirth=*/false);
}

TEST_F(SettingsFileTest, MalformedValuesAndOtherSectionsFallBackToDefaults) {
  // Age=40 stands in another section and is not used. "2x" is refused whole instead of being read
  // as 2, while the spaces around 7 are dropped. "off" is not a number, so WeightGen keeps its
  // default and stays on.
  WriteFile("[Other]\nAge=40\n[CharacterOptions]\nAge=forty\nAgeChoice=2x\nOptionsX=\nOptionsY= 7 \nWeightGen=off\n");
  const GenerationOptions o = Load();
  EXPECT_EQ(o.Age, 16);
  EXPECT_EQ(o.AgeChoice, 1);
  EXPECT_EQ(o.OptionsX, 100);
  EXPECT_EQ(o.OptionsY, 7);
  EXPECT_TRUE(o.WeightGen);
}

TEST_F(SettingsFileTest, AnyNonZeroFlagIsOnAndIsWrittenBackAsOne) {
  // Flags are read as whole numbers, so both 2 and -1 mean on. The save then writes them as 1, and
  // the original numbers are gone from the file.
  WriteFile("[CharacterOptions]\nRandomName=2\nDistCharGen=-1\nRandomClass=0\n");
  SettingsFile file;
  OpenSettingsFile(file, path_);
  GenerationOptions options;
  LoadGenerationOptions(file, options);
  EXPECT_TRUE(options.RandomName);
  EXPECT_TRUE(options.DistCharGen);
  EXPECT_FALSE(options.RandomClass);
  ASSERT_TRUE(SaveGenerationOptions(file, options).Ok);
  const std::string text = testing::ReadBytes(path_);
  EXPECT_NE(text.find("RandomName = 1"), std::string::npos) << text;
  EXPECT_NE(text.find("DistCharGen = 1"), std::string::npos) << text;
  EXPECT_NE(text.find("RandomClass = 0"), std::string::npos) << text;
}

TEST_F(SettingsFileTest, SavedOptionsComeBackNextRunInTheFixedKeyOrder) {
  // An older file with the keys in another order and the save folder in its own section.
  WriteFile("[CharacterOptions]\nOptionsY=5\nAge=30\nRandomBirth=1\n[Directories]\nSave=/home/gm/sheets/\n");
  SettingsFile file;
  OpenSettingsFile(file, path_);
  GenerationOptions changed;
  changed.RandomBirth = false;
  changed.AgeChoice = 3;
  changed.Age = 42;
  changed.WeightMods = false;
  changed.OptionsX = 250;
  changed.OptionsY = 80;
  ASSERT_TRUE(SaveGenerationOptions(file, changed).Ok);

  const std::string text = testing::ReadBytes(path_);
  // A match is allowed only at position 0, so even a blank line before the section fails.
  EXPECT_EQ(text.rfind("[CharacterOptions]", 0), 0u) << "the file must start with its first section";
  const char* keys[] = {"RandomBirth", "RandomName",  "AgeChoice",    "Age",      "WeightGen", "WeightMods",
                        "DistCharGen", "RandomClass", "RandomCareer", "OptionsX", "OptionsY"};
  std::size_t previous = text.find("[CharacterOptions]");
  ASSERT_NE(previous, std::string::npos);
  for (const char* key : keys) {
    // Each search starts where the previous key was found, so a key that is present but out of
    // order counts as missing. The line break before and the " =" after keep Age from matching
    // AgeChoice.
    const std::size_t at = text.find(std::string("\n") + key + " =", previous);
    ASSERT_NE(at, std::string::npos) << key << " missing or out of order in\n" << text;
    previous = at;
  }

  const GenerationOptions loaded = Load();
  EXPECT_FALSE(loaded.RandomBirth);
  EXPECT_EQ(loaded.AgeChoice, 3);
  EXPECT_EQ(loaded.Age, 42);
  EXPECT_FALSE(loaded.WeightMods);
  EXPECT_TRUE(loaded.WeightGen);
  EXPECT_EQ(loaded.OptionsX, 250);
  EXPECT_EQ(loaded.OptionsY, 80);

  // Saving the options must carry over the sections it does not own; the save folder from the
  // older file is still there.
  SettingsFile again;
  OpenSettingsFile(again, path_);
  EXPECT_EQ(LoadSaveFolder(again), "/home/gm/sheets/");
}

TEST_F(SettingsFileTest, SaveFolderIsStoredBesideTheOptions) {
  SettingsFile file;
  OpenSettingsFile(file, path_);
  // With no file yet, the save folder reads as an empty text, not as an error.
  EXPECT_EQ(LoadSaveFolder(file), "");
  ASSERT_TRUE(StoreSaveFolder(file, "/tmp/Mes fiches/").Ok);
  SettingsFile reread;
  OpenSettingsFile(reread, path_);
  EXPECT_EQ(LoadSaveFolder(reread), "/tmp/Mes fiches/");
}

TEST_F(SettingsFileTest, PageLayoutIsWrittenInItsKeyOrderAndComesBack) {
  // The margins are in the order left, top, right, bottom. 0 and 50 are the two ends of the
  // accepted range, and the other two have decimals that must survive the round trip.
  const PaperLayout chosen{PaperSize::Letter, PaperOrientation::Landscape, 0, 12.7, 50, 7.25};
  {
    SettingsFile file;
    OpenSettingsFile(file, path_);
    EXPECT_EQ(LoadPaperLayout(file), PaperLayout{});
    ASSERT_TRUE(SavePaperLayout(file, chosen).Ok);
  }
  std::ifstream in(path_, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The keys are matched as one block, so nothing may stand between them, and numbers carry no
  // padding: 50, not 50.00.
  EXPECT_NE(text.find("[PageLayout]\nPaperSize = Letter\nOrientation = Landscape\nMarginLeft = 0\n"
                      "MarginTop = 12.7\nMarginRight = 50\nMarginBottom = 7.25\n"),
            std::string::npos)
      << text;
  SettingsFile reread;
  OpenSettingsFile(reread, path_);
  EXPECT_EQ(LoadPaperLayout(reread), chosen);
}

// A hand-edited value that is not one the program writes reads as that key's default alone.
TEST_F(SettingsFileTest, InvalidPageLayoutValuesReadAsTheirDefaults) {
  const PaperLayout defaults;
  struct Case {
    const char* line;
    PaperLayout expected;
  };
  // Builds the default layout with one field changed, so each case also shows that the other keys
  // keep their defaults.
  const auto with = [&](auto change) {
    PaperLayout layout = defaults;
    change(layout);
    return layout;
  };
  // A paper size is kept as a name, so Legal is accepted, but names with a space or a slash and
  // the 33-character one are not. Margins must be plain decimals from 0 to 50: 49.5 passes, 50.5
  // is too large, and 1e1 is refused for its form although it would mean 10.
  const Case cases[] = {
      {"PaperSize=Letter", with([](PaperLayout& l) { l.Size = PaperSize::Letter; })},
      {"PaperSize=Legal", with([](PaperLayout& l) { l.Size = "Legal"; })},
      {"PaperSize=", defaults},
      {"PaperSize=A4 Extra", defaults},
      {"PaperSize=A4/Letter", defaults},
      {"PaperSize=ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567", defaults},
      {"Orientation=Sideways", defaults},
      {"Orientation=Landscape", with([](PaperLayout& l) { l.Orientation = PaperOrientation::Landscape; })},
      {"MarginLeft=-1", defaults},
      {"MarginLeft=50.5", defaults},
      {"MarginLeft=1e1", defaults},
      {"MarginLeft=nan", defaults},
      {"MarginLeft=inf", defaults},
      {"MarginLeft=12mm", defaults},
      {"MarginLeft=", defaults},
      {"MarginTop=0", with([](PaperLayout& l) { l.TopMm = 0; })},
      {"MarginRight=49.5", with([](PaperLayout& l) { l.RightMm = 49.5; })},
      {"MarginBottom=50", with([](PaperLayout& l) { l.BottomMm = 50; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The file is written whole each time, so no line of an earlier case remains.
    WriteFile(std::string("[PageLayout]\n") + c.line + "\n");
    SettingsFile file;
    OpenSettingsFile(file, path_);
    EXPECT_EQ(LoadPaperLayout(file), c.expected);
  }
}

TEST_F(SettingsFileTest, AnUnwritableFileIsReportedWithItsFullPath) {
  const std::string missingFolder = (folder_ / "no such folder" / "kilnmark.ini").string();
  SettingsFile file;
  // Opening a path whose folder is missing reports nothing; the problem shows only in the result
  // of the save.
  OpenSettingsFile(file, missingFolder);
  const WriteResult result = SaveGenerationOptions(file, GenerationOptions{});
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Error, "Unable to write to " + missingFolder);
  EXPECT_FALSE(fs::exists(missingFolder));
}

TEST_F(SettingsFileTest, ASaveThatFailsOnWriteKeepsTheOldFileByteForByte) {
  // The old text has \r\n line ends and only one of the option keys, so even a complete rewrite
  // would differ from it.
  const std::string oldText = "[CharacterOptions]\r\nAge=30\r\n[Directories]\r\nSave=/home/gm/sheets/\r\n";
  struct Case {
    const char* name;
    bool oldFile;
    rlim_t room;  // bytes the disk takes before it is full
  };
  // With room for 0 bytes the first write fails. 40 bytes cover the section line and part of the
  // keys, so the save breaks off midway.
  const Case cases[] = {
      {"full before the first byte", true, 0},
      {"full in the middle of the file", true, 40},
      {"full with no file yet", false, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the last case would find the file of the case before it.
    fs::remove(path_);
    if (c.oldFile) WriteFile(oldText);
    SettingsFile file;
    OpenSettingsFile(file, path_);
    WriteResult result;
    {
      // The inner block keeps the limit to the save alone, so the checks and the next case run
      // without it.
      testing::FileSizeLimit full(c.room);
      result = SaveGenerationOptions(file, GenerationOptions{});
    }
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error, "Unable to write to " + path_);
    if (c.oldFile) {
      EXPECT_EQ(testing::ReadBytes(path_), oldText);
      // The name must stand alone: a temporary file left by the failed save would be listed too.
      EXPECT_EQ(FolderNames(), std::vector<std::string>{"kilnmark.ini"});
    } else {
      EXPECT_TRUE(FolderNames().empty());
    }
  }
}

TEST_F(SettingsFileTest, AFolderWithAControlCharacterIsNotStoredAndThePreviousOneStays) {
  const std::string previous = "/home/gm/sheets/";
  // Written as it is, the first folder would end its own line and open a second options section
  // with Age=99. That is why the age is checked to be 16 at the end.
  const std::string folders[] = {
      "/home/u/x\n[CharacterOptions]\nAge=99\n/",
      "/home/u/carriage\rreturn/",
      "/home/u/tab\there/",
      "/home/u/delete\x7f/",
  };
  for (const std::string& folder : folders) {
    SCOPED_TRACE(folder);
    fs::remove(path_);
    SettingsFile file;
    OpenSettingsFile(file, path_);
    ASSERT_TRUE(StoreSaveFolder(file, previous).Ok);
    const std::string before = testing::ReadBytes(path_);

    // The result is Ok although the folder was not stored, so a caller that needs to know must
    // read it back with LoadSaveFolder.
    EXPECT_TRUE(StoreSaveFolder(file, folder).Ok) << "nothing failed: the folder is only not remembered";
    EXPECT_EQ(LoadSaveFolder(file), previous);
    EXPECT_EQ(testing::ReadBytes(path_), before);
    // Saving the options writes the file again, which would bring out a refused folder that had
    // stayed in memory.
    ASSERT_TRUE(SaveGenerationOptions(file, GenerationOptions{}).Ok);
    SettingsFile reread;
    OpenSettingsFile(reread, path_);
    EXPECT_EQ(LoadSaveFolder(reread), previous);
    EXPECT_EQ(Load().Age, 16);
  }
}

TEST_F(SettingsFileTest, AHandEditedRecentFileWithAControlCharacterIsLeftOut) {
  WriteFile(
      "[RecentFiles]\nFile1=/home/gm/tab\there.kilnmark\nFile2=/home/gm/eva.kilnmark\n"
      "File3=/home/gm/bell\a.kilnmark\nFile4=/home/gm/eva.kilnmark\n");
  SettingsFile file;
  OpenSettingsFile(file, path_);
  // The tab and the bell rule out File1 and File3. File2 and File4 are the same path, which is
  // listed once, so four entries give one.
  EXPECT_EQ(LoadRecentFiles(file), std::vector<std::string>{"/home/gm/eva.kilnmark"});
}

TEST_F(SettingsFileTest, AnythingButARegularFileAtThePathGivesDefaultsAndIsLeftAlone) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    fs::file_type type;
  };
  const Case cases[] = {
      {"folder", [](const std::string& path) { fs::create_directory(path); }, fs::file_type::directory},
      {"pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, fs::file_type::fifo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // remove_all is needed because the first case leaves a folder at the path, and mkfifo fails
    // when something is already there.
    fs::remove_all(path_);
    c.make(path_);
    // Opening a pipe to read waits until something writes to it, so a load that did not look at
    // the kind first would hang here.
    ExpectDefaults(Load());
    SettingsFile file;
    OpenSettingsFile(file, path_);
    const WriteResult result = SaveGenerationOptions(file, GenerationOptions{});
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error, "Unable to write to " + path_);
    // The save must not have put a regular file in place of the pipe or folder. symlink_status
    // looks at the path itself without opening it, so the check cannot hang on the pipe.
    EXPECT_EQ(fs::symlink_status(path_).type(), c.type);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"kilnmark.ini"});
  }
}

}  // namespace
}  // namespace kilnmark
