#pragma once
// `kilnmark-cli sheet`: saved characters, from character files and JSON lines, rendered in a
// format and numbered across all files as a batch is.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/character.h"
#include "model/household.h"
#include "model/roll_log.h"
#include "output/output_formats.h"

namespace CLI {
class App;
}

namespace kilnmark {

// Every good character of the files, in order, with its log (the members of a household file one
// after another), JSON lines read on `jobs` jobs; each bad file or first bad line reported on a
// line of its own. False when there was any.
bool ReadCharactersOf(const std::vector<std::string>& files, std::size_t jobs, Household& out, std::ostream& err);

// The arguments as typed.
struct SheetArguments {
  std::vector<std::string> files;
  std::string format;
  std::string output;
  std::string jobs;
};

// What a subcommand does to each character read before it is rendered (reroll): the reason it
// cannot, or nothing. `number` counts the characters read, from 1; `source` names the character
// ("Eva.kilnmark", "town.json, character 3").
struct CharacterChange {
  std::string_view Verb;  // "reroll": a refusal reads "Cannot reroll Eva.kilnmark: ..."
  std::function<std::optional<std::string>(TCharacter& character, RollLog& rolls, long number,
                                           const std::string& source)>
      Change;
  bool Repeatable = false;  // the same files give the same bytes: a PDF carries no creation date
  explicit operator bool() const { return static_cast<bool>(Change); }
};

// Renders the characters of the files (character files, else JSON lines), each changed first when
// a change is given, in the format, to the folder or PDF file of `output` or to standard output;
// a file or character that cannot be read or changed is reported on its own line and the others
// still go out; files of JSON lines are read on `jobs` jobs. The exit status.
int RenderCharacters(const std::vector<std::string>& files, OutputFormat format,
                     const std::optional<std::filesystem::path>& output, std::size_t jobs,
                     const CharacterChange& change, std::ostream& out, std::ostream& err);

class SheetCommand {
 public:
  // Adds the subcommand and its arguments to the program's parser.
  explicit SheetCommand(CLI::App& program);
  SheetCommand(const SheetCommand&) = delete;
  SheetCommand& operator=(const SheetCommand&) = delete;

  bool Parsed() const;
  // Checks the parsed arguments, reads the files and writes their characters; the exit status.
  int Run(std::ostream& out, std::ostream& err) const;

 private:
  CLI::App* command_;
  SheetArguments arguments_;
};

}  // namespace kilnmark
