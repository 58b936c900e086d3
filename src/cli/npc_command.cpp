/*
 * Generates random NPCs as a batch, with race and gender fixed where the user gave them. Run
 * checks the parsed options into a request and an NpcChoice, then gives WriteBatch a recipe that
 * makes each character from that same choice. The first option that is not usable ends the run
 * before anything is generated.
 */
#include "npc_command.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "batch_output.h"
#include "cli_arguments.h"
#include "generation/driver.h"

namespace kilnmark {
namespace {

// Checks the arguments; a message for the user when they are not usable.
std::optional<std::string> ReadRequest(const CLI::App& npc, const NpcArguments& arguments, BatchRequest& request,
                                       NpcChoice& fixed) {
  if (auto problem = ReadBatchRequest(npc, arguments.batch, request)) return problem;
  // The option's count is asked, not whether the text is empty, so a value given as empty is still
  // parsed. Without the option the choice stays unset.
  if (npc.count("--race") > 0) {
    fixed.Race = ParseRace(arguments.race);
    if (!fixed.Race) return UnknownRaceProblem(arguments.race);
  }
  if (npc.count("--gender") > 0) {
    fixed.Gender = ParseGender(arguments.gender);
    if (!fixed.Gender) return UnknownGenderProblem(arguments.gender);
  }
  return std::nullopt;
}

}  // namespace

NpcCommand::NpcCommand(CLI::App& program)
    : command_(program.add_subcommand("npc", "Generate random NPCs as the desktop program's Random NPC does.")) {
  AddBatchOptions(*command_, arguments_.batch);
  AddRaceAndGenderOptions(*command_, arguments_.race, arguments_.gender);
}

bool NpcCommand::Parsed() const { return command_->parsed(); }

int NpcCommand::Run(std::ostream& out, std::ostream& err) const {
  BatchRequest request;
  NpcChoice fixed;
  if (const auto problem = ReadRequest(*command_, arguments_, request, fixed))
    return Reported(err, *problem, CliBadInput);
  // The recipe refers to `fixed` in this frame, which lasts until WriteBatch has returned. The
  // character's number is ignored, since the choice is the same for all.
  const CharacterRecipe recipe{.Generate = [&fixed](AppState& app, long) { GenerateRandomNpc(app, fixed); },
                               .ResetsRecord = true};
  return WriteBatch(request, recipe, out, err);
}

}  // namespace kilnmark
