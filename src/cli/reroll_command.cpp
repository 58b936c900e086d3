#include "reroll_command.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>

#include "app/reroll.h"
#include "batch_output.h"
#include "cli_arguments.h"
#include "dice_prompts.h"
#include "message_tally.h"
#include "pdf_output.h"
#include "sheet_command.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

struct RerollRequest {
  CharacterParts fresh;
  std::vector<std::string> files;
  std::uint32_t seed = 0;
  OutputFormat format = OutputFormat::Kilnmark;
  std::optional<fs::path> output;
};

std::string PartWords() { return EveryPart(&CharacterPartInfo::Word); }

// "name,family" as parts; the problem names a word that is none.
std::optional<std::string> ReadParts(const std::string& list, CharacterParts& parts) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    const std::string word = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const std::optional<CharacterPart> part = PartByWord(word);
    if (!part) return "unknown part \"" + word + "\" (" + PartWords() + ")";
    parts.set(static_cast<std::size_t>(*part));
    if (comma == std::string::npos) return std::nullopt;
    start = comma + 1;
  }
}

std::optional<std::string> ReadRerollRequest(const CLI::App& reroll, const RerollArguments& arguments,
                                             RerollRequest& request) {
  std::vector<std::string> files = arguments.words;
  if (reroll.count("--keep") > 0) {
    CharacterParts kept;
    if (auto problem = ReadParts(arguments.keep, kept)) return "--keep: " + *problem;
    request.fresh = ~kept;
    if (request.fresh.none()) return "--keep keeps every part: there is nothing to reroll";
  } else {
    if (files.empty()) return "name the part to reroll (" + PartWords() + ") before the files";
    if (auto problem = ReadParts(files.front(), request.fresh)) return problem;
    files.erase(files.begin());
  }
  if (files.empty()) return "no character file given";
  request.files = std::move(files);
  std::optional<std::uint32_t> seed;
  if (reroll.count("--seed") > 0) {
    if (auto problem = ReadSeed(arguments.seed, seed)) return problem;
  }
  request.seed = seed.value_or(TimeOfDaySeed());
  const auto outputFormat = ParseFormat(arguments.format, InSheetCommand);
  if (!outputFormat) return UnknownFormatProblem(arguments.format, InSheetCommand);
  request.format = *outputFormat;
  if (reroll.count("--output") > 0) request.output = fs::path(arguments.output);
  // The characters are counted once the files are read.
  if (request.format == OutputFormat::Pdf) return PdfRequestProblem(0, request.output);
  return std::nullopt;
}

// Rerolls each character on dice of its own from the seed and its place among those read, as a
// batch of `npc` rolls its characters; the questions the rules ask again are answered as `npc`
// answers them. A stop before a later command is said on its own line: the character is still
// written, as far as its commands applied.
int RerollCharacters(const RerollRequest& request, std::ostream& out, std::ostream& err) {
  MessageTally messages;
  long rerolled = 0;
  CharacterChange reroll;
  reroll.Verb = "reroll";
  reroll.Repeatable = true;
  reroll.Change = [&](TCharacter& character, RollLog& rolls, long number,
                      const std::string& source) -> std::optional<std::string> {
    if (auto refusal = RerollRefusal(rolls)) return refusal;
    SplitMix64Dice dice(CharacterDiceState(request.seed, number));
    DicePrompts prompts(dice, messages);
    messages.NextCharacter();
    ++rerolled;
    RerolledCharacter result = Reroll(rolls, request.fresh, dice, prompts);
    if (!result.StoppedBefore.empty())
      Reported(err, source + ": the commands after the generation stop before " + result.StoppedBefore, CliOk);
    character = std::move(result.Character);
    rolls = std::move(result.Rolls);
    return std::nullopt;
  };
  const int status = RenderCharacters(request.files, request.format, request.output, DefaultJobs(), reroll, out, err);
  // As a batch's: with the number of characters each message came up for, once there are several.
  messages.Report(err, rerolled > 1);
  return status;
}

}  // namespace

RerollCommand::RerollCommand(CLI::App& program)
    : command_(program.add_subcommand(
          "reroll", "Roll parts of saved characters afresh by the rules, keeping the rest from their roll logs.")) {
  command_
      ->add_option("PART FILE", arguments_.words,
                   "The parts to roll afresh (" + PartWords() +
                       "; several joined by commas), then character files or JSON lines with their roll logs; "
                       "with --keep, only the files")
      ->required()
      ->type_name("WORD");
  command_->add_option("--keep", arguments_.keep, "Keep these parts (joined by commas) and roll all the others afresh")
      ->type_name("PART,...");
  AddSeedOption(*command_, arguments_.seed);
  AddFormatAndOutputOptions(*command_, InSheetCommand, arguments_.format, arguments_.output, OutputFormat::Kilnmark);
}

bool RerollCommand::Parsed() const { return command_->parsed(); }

int RerollCommand::Run(std::ostream& out, std::ostream& err) const {
  RerollRequest request;
  if (const auto problem = ReadRerollRequest(*command_, arguments_, request))
    return Reported(err, *problem, CliBadInput);
  return RerollCharacters(request, out, err);
}

}  // namespace kilnmark
