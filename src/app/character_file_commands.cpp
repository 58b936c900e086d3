#include "app/character_file_commands.h"

#include <algorithm>
#include <filesystem>

#include "app/file_commands.h"
#include "app/household_commands.h"
#include "model/record_table.h"
#include "output/character_file.h"

namespace kilnmark {
namespace {

std::string FileNameOfPath(const std::string& path) { return path.substr(FolderOfPath(path).size()); }

// The file takes the front of the list; the oldest beyond the limit drops off.
void RememberRecentFile(SettingsFile& settings, const std::string& path) {
  std::vector<std::string> paths = LoadRecentFiles(settings);
  std::erase(paths, path);
  paths.insert(paths.begin(), path);
  if (paths.size() > RecentFileLimit) paths.resize(RecentFileLimit);
  StoreRecentFiles(settings, paths);
}

void ForgetRecentFile(SettingsFile& settings, const std::string& path) {
  std::vector<std::string> paths = LoadRecentFiles(settings);
  std::erase(paths, path);
  StoreRecentFiles(settings, paths);
}

// The character becomes the file's. A failed list of recent files is not worth a second message:
// leaving the program writes the settings again and reports it there.
void TakeFile(AppState& app, SettingsFile& settings, const std::string& path) {
  app.CharacterPath = path;
  MarkUnchanged(app);
  RememberRecentFile(settings, path);
}

// The same, with the file's folder remembered as Save As remembers it.
void BelongsToFile(AppState& app, SettingsFile& settings, const std::string& path) {
  TakeFile(app, settings, path);
  StoreSaveFolder(settings, FolderOfPath(path));
}

// Read-only by its permission bits, which hold for every user: a write as root would otherwise
// replace it, and the new file would stay read-only too.
bool IsReadOnlyFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error || !fs::is_regular_file(status)) return false;
  const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (status.permissions() & writable) == fs::perms::none;
}

WriteResult WriteCharacter(const AppState& app, const std::string& path) {
  if (IsReadOnlyFile(path)) return {false, ReadOnlyFileMessage(path)};
  return WriteCharacterFile(app.Character, path, &app.Rolls);
}

bool ShowFile(AppState& app, CharacterView& view, SettingsFile& settings, const std::string& path) {
  TCharacter loaded;
  RollLog rolls;
  if (const std::optional<std::string> problem = LoadCharacterFile(path, loaded, &rolls)) {
    app.prompts.Warning(*problem);
    return false;
  }
  HideCharacter(app, view);
  app.Character = std::move(loaded);
  app.Rolls = std::move(rolls);
  BelongsToFile(app, settings, path);
  ShowCharacter(app, view);
  return true;
}

// The questions before the shown character may go.
bool AskWhetherCharacterMayGo(AppState& app, const std::function<bool()>& rulesQuestion) {
  if (app.CharacterPath.empty() || !HasUnsavedChanges(app)) return rulesQuestion();
  switch (app.prompts.SaveDiscardCancel(SaveChangesQuestion(app.CharacterPath))) {
    case SaveChoice::Save: {
      // The character is leaving, so only the file needs writing.
      const WriteResult written = WriteCharacter(app, app.CharacterPath);
      if (!written.Ok) app.prompts.Warning(written.Error);
      else MarkUnchanged(app);
      return written.Ok;
    }
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: return false;
  }
  return false;
}

}  // namespace

SaveDialogRequest CharacterSaveDialogRequest(const std::string& name, const SettingsFile& settings) {
  return SaveDialogRequestFor(OutputFormat::Kilnmark, name, settings);
}

OpenDialogRequest CharacterOpenDialogRequest(const SettingsFile& settings) {
  // The filter and the folder of Save As > Character.
  const SaveDialogRequest save = CharacterSaveDialogRequest("", settings);
  return {save.FilterName, save.Patterns, save.StartFolder};
}

bool SaveCharacterCommand(AppState& app, SettingsFile& settings) {
  if (!app.CharacterShown || app.CharacterPath.empty()) return SaveCharacterAsCommand(app, settings);
  const std::string path = app.CharacterPath;
  const WriteResult written = WriteCharacter(app, path);
  if (!written.Ok) {
    app.prompts.Warning(written.Error);
    return false;
  }
  BelongsToFile(app, settings, path);
  return true;
}

bool SaveCharacterAsCommand(AppState& app, SettingsFile& settings) {
  // The dialog's command remembers the folder.
  return SaveThroughDialog(app, settings, CharacterSaveDialogRequest(app.Character.Name, settings),
                           [&](const std::string& path) {
                             WriteResult written = WriteCharacter(app, path);
                             if (written.Ok) TakeFile(app, settings, path);
                             return written;
                           });
}

namespace {

// A household file handed to the opener, its problem shown; true when the path was one.
bool OpenedAsHousehold(AppState& app, const std::string& path, const HouseholdOpener& openHousehold) {
  if (!openHousehold || !IsHouseholdFileAt(path)) return false;
  if (std::optional<Household> household = OpenHouseholdFileCommand(app, path)) openHousehold(std::move(*household));
  return true;
}

}  // namespace

bool OpenCharacterCommand(AppState& app, CharacterView& view, SettingsFile& settings,
                          const HouseholdOpener& openHousehold) {
  // The question comes once there is a file to open, as for Open Recent.
  const std::optional<std::string> path = app.prompts.ChooseOpenPath(CharacterOpenDialogRequest(settings));
  if (!path || path->empty() || OpenedAsHousehold(app, *path, openHousehold)) return false;
  return MayOpenOver(app) && ShowFile(app, view, settings, *path);
}

bool OpenCharacterFileCommand(AppState& app, CharacterView& view, SettingsFile& settings, const std::string& path,
                              const HouseholdOpener& openHousehold) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The list of recent files must still name the file when the program starts elsewhere.
  const fs::path absolute = fs::absolute(path, error);
  const std::string fullPath = error ? path : absolute.lexically_normal().string();
  const std::vector<std::string> recent = LoadRecentFiles(settings);
  if (!fs::exists(fullPath, error) && std::ranges::find(recent, fullPath) != recent.end()) {
    ForgetRecentFile(settings, fullPath);
    app.prompts.Warning(RecentFileGoneMessage(fullPath));
    return false;
  }
  if (!fs::exists(fullPath, error) && !fs::is_symlink(fullPath, error)) {
    app.prompts.Warning(MissingFileMessage(fullPath));
    return false;
  }
  if (OpenedAsHousehold(app, fullPath, openHousehold)) return false;
  return MayOpenOver(app) && ShowFile(app, view, settings, fullPath);
}

bool HasUnsavedChanges(const AppState& app) {
  return app.CharacterShown && (!app.UnchangedRecord || !SameRecord(*app.UnchangedRecord, app.Character));
}

void MarkUnchanged(AppState& app) { app.UnchangedRecord = app.Character; }

void ForgetCharacterFile(AppState& app) {
  app.CharacterPath.clear();
  app.UnchangedRecord.reset();
}

bool MayOpenOver(AppState& app) {
  return CharacterMayGo(app, [&] {
    return !app.CharacterShown || !app.CharacterPath.empty() || app.prompts.WarningYesNo(OpenOverwriteQuestion);
  });
}

bool CharacterMayGo(AppState& app, const std::function<bool()>& rulesQuestion) {
  const bool mayGo = AskWhetherCharacterMayGo(app, rulesQuestion);
  // The history keeps it beside the questions, whatever they were.
  if (mayGo && app.CharacterShown && app.keeper != nullptr) app.keeper->KeepLeaving(app);
  return mayGo;
}

std::string SaveChangesQuestion(const std::string& path) { return "Save the changes to " + FileNameOfPath(path) + "?"; }

std::string MissingFileMessage(const std::string& path) {
  return "Cannot open " + FileNameOfPath(path) + ": the file does not exist.";
}

std::string ReadOnlyFileMessage(const std::string& path) {
  return "Cannot save " + FileNameOfPath(path) +
         ": the file is read-only.\rUse Save As to save the character under another name.";
}

std::string OnlyOneFileOpensMessage(const std::vector<std::string>& notOpened) {
  std::string text = "Kilnmark opens one character file at a time; not opened: ";
  for (std::size_t i = 0; i < notOpened.size(); ++i) text += (i == 0 ? "" : ", ") + notOpened[i];
  return text;
}

std::string RecentFileGoneMessage(const std::string& path) {
  return "Cannot open " + FileNameOfPath(path) + ": the file is no longer there, so it leaves the recent files.";
}

}  // namespace kilnmark
