#pragma once
// What the subcommands that make characters share: their batch options (--count, --first,
// --jobs, --seed, --format, --output, --rolls), and the batch itself: each character on dice of
// its own from the batch's seed, made in as many jobs as asked and written in order, to standard
// output, one file each in a folder, or one PDF document, in bounded memory.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "dice_prompts.h"
#include "model/app_state.h"
#include "output/output_formats.h"

namespace CLI {
class App;
}

namespace kilnmark {

constexpr long MaximumBatchCount = 1000000;

// The batch options as typed, before they are checked.
struct BatchArguments {
  std::string count = "1";
  std::string first = "1";
  std::string jobs;
  std::string seed;
  std::string format;
  bool rolls = false;
  bool household = false;
  std::string output;
};

struct BatchRequest {
  long count = 1;
  long first = 1;  // the number of the first character, counting from 1 as the file names do
  std::size_t jobs = 1;
  std::optional<std::uint32_t> seed;
  OutputFormat format = OutputFormat::Text;
  bool rolls = false;  // the roll log goes into JSON lines and character files
  // Each character comes with its household: its members go out one after another (a household
  // file holds them all, with their logs), an HTML sheet to a file of each member's own.
  bool households = false;
  std::optional<std::filesystem::path> output;
};

// Adds the batch options to the subcommand.
void AddBatchOptions(CLI::App& command, BatchArguments& arguments);
// Checks the batch options; a message for the user when they are not usable.
std::optional<std::string> ReadBatchRequest(const CLI::App& command, const BatchArguments& arguments,
                                            BatchRequest& request);

// How a subcommand makes each of its characters: `Generate` runs on a fresh state whose dice are
// the character's own and whose prompts are DicePrompts with the `Answers` given; `number` is the
// character's in the batch.
struct CharacterRecipe {
  std::function<void(AppState& app, long number)> Generate;
  const GivenAnswers* Answers = nullptr;
  // `Generate` begins with ResetCharacter: the record then needs only what a reset keeps emptied
  // beforehand, not the whole of it twice.
  bool ResetsRecord = false;
};

// A message for the user when the request cannot be written as asked, before anything is made:
// a PDF of too many characters or to no file, a format that holds one character to standard
// output with more, an HTML sheet of a household to standard output.
std::optional<std::string> BatchOutputProblem(const BatchRequest& request, const std::string& formatName);

// Makes and writes the batch; the rules' messages are reported once, at the end. The exit status.
int WriteBatch(const BatchRequest& request, const CharacterRecipe& recipe, std::ostream& out, std::ostream& err);

}  // namespace kilnmark
