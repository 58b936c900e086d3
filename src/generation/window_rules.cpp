#include "generation/window_rules.h"

#include <cstdint>
#include <string_view>

#include "model/codes.h"
#include "model/control_characters.h"

namespace kilnmark {
namespace {

// a * b / c to the nearest integer, halves away from zero; all three are non-negative sizes.
int MulDivRounded(int a, int b, int c) {
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  return static_cast<int>((product + c / 2) / c);
}

// The name as a file name the save dialog keeps whole: '/' would name a folder, the dialog reads
// quoted parts as a list of files, the other characters are refused by other systems' disks, and
// a leading dot would hide the file.
std::string FileNameFor(const std::string& name) {
  constexpr std::string_view Unsafe = "/\\\"*?<>|:";
  std::string fileName = ReplaceControlCharacters(name, '_');
  for (char& c : fileName) {
    if (Unsafe.find(c) != std::string_view::npos) c = '_';
  }
  fileName.erase(0, fileName.find_first_not_of('.'));
  return fileName.empty() ? "Unnamed" : fileName;
}

}  // namespace

std::string ReligionQuestion(Byte god, Byte alignment) {
  const Byte required = GodAlignment(god);
  if (required == NoAlignment || required == alignment) return "";
  return "Changing your religion to\r" + GodText(god) + "\r" + "will also change the character's\r" +
         "alignment to " + AlignmentText(required) + ".\r" + "Do you want to continue?";
}

bool ChooseReligion(AppState& app, int selectedGod) {
  if (selectedGod < 0 || selectedGod >= GodCount) return false;
  const Byte god = static_cast<Byte>(selectedGod);
  const std::string question = ReligionQuestion(god, app.Character.Alignment);
  if (!question.empty()) {
    if (!app.prompts.ConfirmYesNo(question)) return false;
    app.Character.Alignment = GodAlignment(god);
  }
  app.Character.Religion = god;
  return true;
}

SaveDialogRequest SaveDialogRequestFor(SheetKind kind, const std::string& name, const SettingsFile& settings) {
  SaveDialogRequest request;
  if (kind == SheetKind::Text) {
    request.FilterName = "Text files";
    request.Patterns = {"*.TXT"};
    request.DefaultSuffix = "txt";
  } else {
    request.FilterName = "HTML files";
    request.Patterns = {"*.HTM", "*.HTML"};
    request.DefaultSuffix = "htm";
  }
  request.ProposedName = FileNameFor(name) + "." + request.DefaultSuffix;
  request.StartFolder = LoadSaveFolder(settings);
  return request;
}

std::string FolderOfPath(const std::string& path) {
  const std::size_t separator = path.rfind('/');
  return separator == std::string::npos ? "" : path.substr(0, separator + 1);
}

void SaveSheetCommand(AppState& app, SettingsFile& settings, bool characterShown, SheetKind kind,
                      const ChooseSavePath& choosePath, const SheetWriter& writeSheet) {
  if (!characterShown) {
    app.prompts.Warning(NoCharacterToSaveMessage);
    return;
  }
  const std::optional<std::string> path = choosePath(SaveDialogRequestFor(kind, app.Character.Name, settings));
  if (!path || path->empty()) return;
  const WriteResult written = writeSheet(kind, *path);
  if (!written.Ok) {
    app.prompts.Warning(written.Error);
    return;
  }
  // Only a folder that took a sheet is remembered. It stays in the settings object even if this
  // flush fails; leaving the program writes the file again and reports a failure there.
  StoreSaveFolder(settings, FolderOfPath(*path));
}

PixelSize ScaledPrintSize(PixelSize image, PixelSize page) {
  if (image.Width <= 0 || image.Height <= 0 || page.Width <= 0 || page.Height <= 0) return {};
  const int widthAtFullHeight = MulDivRounded(image.Width, page.Height, image.Height);
  if (widthAtFullHeight < page.Width) return {widthAtFullHeight, page.Height};
  return {page.Width, MulDivRounded(image.Height, page.Width, image.Width)};
}

bool ConfirmCloseCommand(AppState& app, SettingsFile& settings) {
  if (!app.prompts.ConfirmYesNo(CloseQuestion)) return false;
  const WriteResult saved = SaveGenerationOptions(settings, app.Options);
  if (saved.Ok) return true;
  app.prompts.Warning(saved.Error);
  return app.prompts.WarningYesNo(LeaveWithoutOptionsQuestion);
}

}  // namespace kilnmark
