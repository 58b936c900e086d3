/*
 * Carries out what a user can do with a rolled household: roll it, show one member, write it out
 * or read it back. Each command takes the household from its caller and keeps none itself. Both
 * save commands turn away an empty household before building the dialog request, which reads the
 * first member's name.
 */
#include "app/household_commands.h"

#include "app/character_file_commands.h"
#include "app/file_commands.h"
#include "app/household.h"
#include "output/character_file.h"

namespace kilnmark {
namespace {

// The dialog of Save As > Character or PDF, proposing "<name> household".
SaveDialogRequest HouseholdDialogRequest(SaveAsFormat format, const Household& household,
                                         const SettingsFile& settings) {
  SaveDialogRequest request = SaveDialogRequestFor(format, household.front().Character.Name, settings);
  // Puts the addition before the dot and the suffix: with "Eva.pdf" and the suffix "pdf", 7 - 3 -
  // 1 = 3 gives "Eva household.pdf". The proposed name must end in a dot and that suffix, or the
  // position is wrong.
  request.ProposedName.insert(request.ProposedName.size() - request.DefaultSuffix.size() - 1, HouseholdFileSuffix);
  return request;
}

}  // namespace

std::optional<Household> RollHouseholdCommand(AppState& app) {
  if (!app.CharacterShown) {
    app.prompts.Information(NoCharacterForHouseholdMessage);
    return std::nullopt;
  }
  return RollHousehold(app.Character, app.Rolls, app.dice, app.prompts);
}

bool ShowHouseholdMemberCommand(AppState& app, CharacterView& view, const HouseholdMember& member) {
  // Asked before anything changes, so a refusal leaves the shown character, its log and its file
  // as they were.
  if (!MayOpenOver(app)) return false;
  HideCharacter(app, view);
  app.Character = member.Character;
  app.Rolls = member.Rolls;
  ForgetCharacterFile(app);
  MarkUnchanged(app);
  ShowCharacter(app, view);
  return true;
}

bool SaveHouseholdAsCommand(AppState& app, SettingsFile& settings, const Household& household) {
  if (household.empty()) return false;
  return WriteToChosenPath(app, settings, HouseholdDialogRequest(OutputFormat::Kilnmark, household, settings),
                           [&](const std::string& path) { return WriteHouseholdFile(household, path); });
}

std::vector<TCharacter> HouseholdCharacters(const Household& household) {
  std::vector<TCharacter> characters;
  characters.reserve(household.size());
  for (const HouseholdMember& member : household) characters.push_back(member.Character);
  return characters;
}

bool SaveHouseholdPdfCommand(AppState& app, SettingsFile& settings, const Household& household,
                             const HouseholdSheetsWriter& write) {
  if (household.empty()) return false;
  // The writer takes a span of characters, which needs them side by side without relations and
  // logs.
  const std::vector<TCharacter> members = HouseholdCharacters(household);
  return WriteToChosenPath(app, settings, HouseholdDialogRequest(OutputFormat::Pdf, household, settings),
                           [&](const std::string& path) { return write(members, path); });
}

std::optional<Household> OpenHouseholdFileCommand(AppState& app, const std::string& path) {
  Household household;
  // On a problem the local household is dropped, so a partly read one never reaches the caller.
  if (const std::optional<std::string> problem = LoadHouseholdFile(path, household)) {
    app.prompts.Warning(*problem);
    return std::nullopt;
  }
  return household;
}

}  // namespace kilnmark
