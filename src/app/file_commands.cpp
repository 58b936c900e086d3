#include "app/file_commands.h"

#include <algorithm>
#include <string_view>

#include "app/character_file_commands.h"
#include "model/control_characters.h"
#include "model/file_io.h"
#include "output/save.h"

namespace kilnmark {
namespace {

// The most bytes of a name a proposed file name takes: with its suffix and any words added to it,
// it stays within the 255 bytes a file name may take.
constexpr std::size_t ProposedNameLimit = 200;

// The name as a file name the save dialog keeps whole: '/' would name a folder, the dialog reads
// quoted parts as a list of files, the other characters are refused by other systems' disks, a
// leading dot would hide the file, and a bidirectional control would show it as another name.
// A long name is cut at a whole character.
std::string FileNameFor(const std::string& name) {
  constexpr std::string_view Unsafe = "/\\\"*?<>|:";
  std::string fileName = ReplaceHiddenFormatCharacters(ReplaceControlCharacters(name, '_'), '_');
  if (fileName.size() > ProposedNameLimit) {
    std::size_t end = ProposedNameLimit;
    while (end > 0 && (static_cast<unsigned char>(fileName[end]) & 0xC0) == 0x80) --end;  // not inside a character
    fileName.resize(end);
  }
  for (char& c : fileName) {
    if (Unsafe.find(c) != std::string_view::npos) c = '_';
  }
  fileName.erase(0, fileName.find_first_not_of('.'));
  return fileName.empty() ? "Unnamed" : fileName;
}

}  // namespace

SaveDialogRequest SaveDialogRequestFor(SaveAsFormat format, const std::string& name, const SettingsFile& settings) {
  // Every format the window saves has its dialog (output_formats.cpp checks it).
  const SaveDialogFilter& filter = *FormatRow(format.Format()).Dialog;
  SaveDialogRequest request;
  request.FilterName = filter.Name;
  // The patterns are written apart by single spaces.
  const std::string_view patterns = filter.Patterns;
  for (std::size_t start = 0; start < patterns.size();) {
    const std::size_t end = std::min(patterns.find(' ', start), patterns.size());
    request.Patterns.emplace_back(patterns.substr(start, end - start));
    start = end + 1;
  }
  request.DefaultSuffix = filter.DefaultSuffix;
  request.ProposedName = FileNameFor(name) + "." + request.DefaultSuffix;
  request.StartFolder = LoadSaveFolder(settings);
  return request;
}

std::string FolderOfPath(const std::string& path) {
  const std::size_t separator = path.rfind('/');
  return separator == std::string::npos ? "" : path.substr(0, separator + 1);
}

bool SaveThroughDialog(AppState& app, SettingsFile& settings, const SaveDialogRequest& request,
                       const std::function<WriteResult(const std::string& path)>& write) {
  if (!app.CharacterShown) {
    app.prompts.Warning(NoCharacterToSaveMessage);
    return false;
  }
  return WriteToChosenPath(app, settings, request, write);
}

bool WriteToChosenPath(AppState& app, SettingsFile& settings, const SaveDialogRequest& request,
                       const std::function<WriteResult(const std::string& path)>& write) {
  const std::optional<std::string> path = app.prompts.ChooseSavePath(request);
  if (!path || path->empty()) return false;
  const WriteResult written = write(*path);
  if (!written.Ok) {
    app.prompts.Warning(written.Error);
    return false;
  }
  // Only a folder that took a file is remembered. It stays in the settings object even if this
  // flush fails; leaving the program writes the file again and reports a failure there.
  StoreSaveFolder(settings, FolderOfPath(*path));
  return true;
}

void SaveSheetCommand(AppState& app, SettingsFile& settings, SaveAsFormat format, const SheetWriter& write) {
  SaveThroughDialog(app, settings, SaveDialogRequestFor(format, app.Character.Name, settings),
                    [&](const std::string& path) { return write(app.Character, path); });
}

void SaveSheetCommand(AppState& app, SettingsFile& settings, CoreSaveAsFormat format) {
  const OutputWriter writer = FormatRow(format.Format()).Writer;
  SaveSheetCommand(app, settings, format, [&](const TCharacter& character, const std::string& path) {
    std::string bytes;
    writer(character, bytes, &app.Rolls);
    return WriteFileAtomically(path, bytes) ? WriteResult{} : WriteResult{false, "Unable to write to " + path};
  });
}

void SaveRollLogCommand(AppState& app, SettingsFile& settings) {
  SaveDialogRequest request = SaveDialogRequestFor(OutputFormat::Text, app.Character.Name, settings);
  request.ProposedName.insert(request.ProposedName.size() - request.DefaultSuffix.size() - 1, " rolls");
  SaveThroughDialog(app, settings, request,
                    [&](const std::string& path) { return SaveRollLogAsText(app.Character, app.Rolls, path); });
}

bool ConfirmCloseCommand(AppState& app, SettingsFile& settings) {
  if (!CharacterMayGo(app, [&] { return app.prompts.ConfirmYesNo(CloseQuestion); })) return false;
  const WriteResult saved = SaveGenerationOptions(settings, app.Options);
  if (saved.Ok) return true;
  app.prompts.Warning(saved.Error);
  return app.prompts.WarningYesNo(LeaveWithoutOptionsQuestion);
}

}  // namespace kilnmark
