/*
 * Registers the generate subcommand, checks its arguments into one request and has WriteBatch make
 * the characters from it. ReadRequest builds the options in layers: defaults, then the settings
 * file, then the flags, then the answers given for single questions, each layer overriding the one
 * before. Race comes before age, birthplace and career, and birthplace and class come before
 * career, because the later checks depend on the earlier values. The first problem ends the
 * reading, and Run reports it as bad input before the batch starts.
 */
#include "generate_command.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/generate_commands.h"
#include "app/options_rules.h"
#include "app/settings_location.h"
#include "batch_output.h"
#include "careers/career_selection.h"
#include "careers/careers.h"
#include "cli_arguments.h"
#include "generation/profile.h"
#include "model/codes.h"
#include "model/control_characters.h"
#include "model/options.h"
#include "model/record_table.h"
#include "origins/homeland.h"
#include "output/character_check.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

// A generation option's two flags: the one that turns it on (the default) and its opposite.
struct OptionFlag {
  const char* on;
  const char* off;
  // A pointer to member, so that one loop can set whichever option the row names.
  bool GenerationOptions::*option;
  const char* onHelp;
  const char* offHelp;
};

// Both the constructor and ReadRequest walk this table, so a new row is registered and read
// without further code. The rolling flags are also spelled out in the calls of GivenAnswerProblem;
// a flag renamed here must be renamed there, because CLI11 throws when asked to count an option it
// does not know.
constexpr OptionFlag OptionFlags[] = {
    {"--random-birthplace", "--choose-birthplace", &GenerationOptions::RandomBirth, "Roll the place of birth",
     "Have the place of birth chosen in the picker (rolled among its entries unless --birthplace gives it)"},
    {"--random-name", "--no-random-name", &GenerationOptions::RandomName, "Give a Human a generated name",
     "Leave a Human's name empty (the other races always get one)"},
    {"--weight", "--no-weight", &GenerationOptions::WeightGen, "Roll the weight on the weight tables",
     "Generate no weight"},
    {"--weight-modifiers", "--no-weight-modifiers", &GenerationOptions::WeightMods,
     "Let a very heavy or very light weight change the starting profile (with --weight)",
     "Leave the profile as the weight found it"},
    {"--distinguishing", "--no-distinguishing", &GenerationOptions::DistCharGen, "Roll distinguishing characteristics",
     "Give no distinguishing characteristics"},
    {"--random-class", "--no-random-class", &GenerationOptions::RandomClass,
     "Roll the career class among those the profile qualifies for", "Give no career class, and so no basic career"},
    {"--random-career", "--no-random-career", &GenerationOptions::RandomCareer, "Roll the basic career",
     "Have the basic career picked (rolled among the picker's entries unless --career gives it)"},
};

// What the arguments ask for, checked.
struct GenerateRequest {
  BatchRequest batch;
  Byte race = Human;
  Byte gender = Male;
  GenerationOptions options;
  // Entered after the character is made, with RandomClass off; empty when no class was given.
  std::optional<Byte> careerClass;
  std::optional<std::string> name;
  // The recipe points at this member, so the request must outlive the batch.
  GivenAnswers answers;
};

// "A, B or C".
std::string Listed(const std::vector<std::string>& names) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
    list += names[i];
  }
  return list;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The settings file's options: the file named, or the desktop program's own.
std::optional<std::string> ReadSettingsOptions(const std::string& named, GenerationOptions& options) {
  std::string path = named;
  if (path.empty()) {
    std::error_code error;
    // The link leads to the running executable, whose folder is where the lookup starts. With an
    // error code passed, a failed read gives an empty path instead of throwing.
    const fs::path program = fs::read_symlink("/proc/self/exe", error).parent_path();
    const std::string fallback = UserSettingsFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    path = SettingsFilePathIn(program.string(), fallback, KILNMARK_INSTALL_BINDIR);
  } else if (!fs::is_regular_file(path)) {
    return "--options-from-settings " + path + ": no such settings file";
  }
  SettingsFile file;
  OpenSettingsFile(file, path);
  LoadGenerationOptions(file, options);
  return std::nullopt;
}

std::optional<std::string> ReadAge(const std::string& age, Byte race, GenerationOptions& options) {
  // A race without a highest age leaves LowestSpecificAge as the one number accepted.
  const int highest = HighestSpecificAge(race).value_or(LowestSpecificAge);
  const std::string range = std::to_string(LowestSpecificAge) + " to " + std::to_string(highest);
  if (Lowered(age) == "young") {
    options.AgeChoice = AgeYoung;
  } else if (Lowered(age) == "old") {
    // ParseWholeNumber enforces the upper end and the second test the lower: with a lowest age of
    // 16, "15" parses but is still refused. The two words leave options.Age as it was.
    options.AgeChoice = AgeOld;
  } else if (const auto years = ParseWholeNumber(age, static_cast<unsigned long long>(highest));
             years && *years >= LowestSpecificAge) {
    options.AgeChoice = AgeSpecific;
    options.Age = static_cast<int>(*years);
  } else {
    return "--age must be young, old or a whole number from " + range + " for a " + RaceText(race) + ", not " +
           Quoted(age);
  }
  return std::nullopt;
}

// The place the picker is to end on, with the way there.
std::optional<std::string> ReadBirthplace(const std::string& typed, Byte race, GivenAnswers& answers,
                                          Byte& birthplace) {
  const std::vector<OfferedBirthplace> offered = OfferedBirthplaces(race);
  // These point into `offered`, which must not change while they are in use.
  std::vector<const OfferedBirthplace*> matches;
  for (const OfferedBirthplace& place : offered) {
    // Several places may share the short name; the full text or the code then tells them apart.
    const std::string& name = OriginRow(place.Code).Name;
    if (Lowered(typed) == Lowered(name) || Lowered(typed) == Lowered(BirthplaceText(place.Code)) ||
        typed == std::to_string(place.Code))
      matches.push_back(&place);
  }
  if (matches.size() == 1) {
    // The walk lets DicePrompts choose the right entry in each list the picker shows on the way to
    // this place.
    answers.BirthplaceWalk = matches.front()->Walk;
    birthplace = matches.front()->Code;
    return std::nullopt;
  }
  std::vector<std::string> names;
  if (matches.empty()) {
    for (const OfferedBirthplace& place : offered) names.push_back(OriginRow(place.Code).Name);
    return "--birthplace " + Quoted(typed) + " is no place of birth offered to a " + RaceText(race) +
           " (the places offered: " + Listed(names) + ")";
  }
  // Full texts are listed here because the matches may share their short name, which would leave
  // the user nothing to choose by.
  for (const OfferedBirthplace* place : matches) names.push_back(Quoted(BirthplaceText(place->Code)));
  return "--birthplace " + Quoted(typed) + " names more than one place offered to a " + RaceText(race) + ": " +
         Listed(names);
}

std::optional<std::string> ReadCareerClass(const std::string& typed, Byte& careerClass) {
  std::vector<std::string> names;
  // Names are collected during the search, so the list is complete exactly when no class matched
  // and the message needs it.
  for (Byte code = 0; code < NoCareerClass; ++code) {
    if (Lowered(typed) == Lowered(CareerClassName(code)) || typed == std::to_string(code)) {
      careerClass = code;
      return std::nullopt;
    }
    names.push_back(CareerClassName(code));
  }
  return "--career-class " + Quoted(typed) + " is no career class (" + Listed(names) + ", or 0 to 3)";
}

// The career the pickers are to lead to: one of those a first basic career of the class (any,
// when none is given) can end as for the race, born where the place of birth lies.
std::optional<std::string> ReadCareer(const std::string& typed, Byte race, std::optional<Byte> careerClass,
                                      std::optional<Byte> birthplace, Byte& career) {
  // A given birthplace narrows the search to its one realm; otherwise the realms of the places
  // offered to the race all count, each once.
  std::set<Byte> realms;
  if (birthplace) realms.insert(RealmOf(*birthplace));
  else
    for (const OfferedBirthplace& place : OfferedBirthplaces(race)) realms.insert(RealmOf(place.Code));
  // Collects the careers reachable through at least one class and realm still open. Without a
  // birthplace or class, a career can therefore pass here although the character rolled later is
  // not offered it; when the picker has no entry for it, Pick rolls among those it has. The set
  // drops duplicates and lists the names in code order.
  std::set<Byte> offered;
  for (Byte code = 0; code < NoCareerClass; ++code) {
    if (careerClass && code != *careerClass) continue;
    for (const Byte realm : realms)
      for (const Byte pickable : PickableFirstCareers(code, race, realm, StartingAlignment(race)))
        offered.insert(pickable);
  }
  std::vector<std::string> names;
  for (const Byte code : offered) {
    // Unlike race, gender and class, a career is taken by name alone, not by code.
    if (Lowered(typed) == Lowered(CareerName(code))) {
      career = code;
      return std::nullopt;
    }
    names.push_back(CareerName(code));
  }
  // For a Dwarf with class Ranger this reads "Dwarf Ranger", followed by the birthplace when one
  // was given, so the message shows what narrowed the list.
  std::string who = RaceText(race);
  if (careerClass) who += " " + CareerClassName(*careerClass);
  if (birthplace) who += " born in " + BirthplaceText(*birthplace);
  return "--career " + Quoted(typed) + " is no career offered to a " + who + " (the careers offered: " + Listed(names) +
         ")";
}

// A given answer sets the option that has the rules ask for it; the flag that would roll it
// instead cannot go with it.
std::optional<std::string> GivenAnswerProblem(const CLI::App& command, const char* answer, const char* rollingFlag) {
  // This looks at the command line, not at the options: a settings file that turns the roll on is
  // no conflict, and the given answer simply overrides it.
  if (command.count(rollingFlag) > 0)
    return std::string(answer) + " gives what " + rollingFlag + " would roll; give one of them";
  return std::nullopt;
}

// Returns the first problem found, or nothing. After a problem the request may be partly filled
// and must not be used.
std::optional<std::string> ReadRequest(const CLI::App& command, const GenerateArguments& a, GenerateRequest& request) {
  if (auto problem = ReadBatchRequest(command, a.batch, request.batch)) return problem;
  const std::optional<Byte> race = ParseRace(a.race);
  if (!race) return UnknownRaceProblem(a.race);
  const std::optional<Byte> gender = ParseGender(a.gender);
  if (!gender) return UnknownGenderProblem(a.gender);
  request.race = *race;
  request.gender = *gender;

  GenerationOptions& options = request.options;
  // The count is needed because the option may stand without a file name, which leaves the text as
  // empty as when the option is absent.
  const bool fromSettings = command.count("--options-from-settings") > 0;
  if (fromSettings)
    if (auto problem = ReadSettingsOptions(a.settingsFile, options)) return problem;
  // Running after the settings file lets a flag override it. Where neither flag of a pair is
  // given, the option keeps the value from the file or the default; giving both is refused,
  // whatever their order.
  for (const OptionFlag& flag : OptionFlags) {
    if (command.count(flag.on) > 0 && command.count(flag.off) > 0)
      return std::string(flag.on) + " and " + flag.off + " cannot go together";
    if (command.count(flag.on) > 0) options.*flag.option = true;
    if (command.count(flag.off) > 0) options.*flag.option = false;
  }
  if (command.count("--age") > 0) {
    // An age in the settings file may not fit the race asked for now, so it is checked against
    // that race. With --age the file's number no longer matters and the check is skipped. A race
    // for which SpecificAgeAccepted has no answer counts as refused.
    if (auto problem = ReadAge(a.age, *race, options)) return problem;
  } else if (fromSettings && options.AgeChoice == AgeSpecific &&
             !SpecificAgeAccepted(*race, options.Age).value_or(false)) {
    return "the settings file's Age " + std::to_string(options.Age) + " is outside " +
           std::to_string(LowestSpecificAge) + " to " + std::to_string(*HighestSpecificAge(*race)) + " for a " +
           RaceText(*race) + "; give --age";
  }

  // Stays empty without --birthplace, which tells ReadCareer to consider the places offered to the
  // race.
  std::optional<Byte> birthplace;
  if (command.count("--birthplace") > 0) {
    if (auto problem = GivenAnswerProblem(command, "--birthplace", "--random-birthplace")) return problem;
    Byte code = NoBirthplace;
    if (auto problem = ReadBirthplace(a.birthplace, *race, request.answers, code)) return problem;
    birthplace = code;
    // With the roll off, the rules open the picker, and that is where the stored walk gives the
    // answers.
    options.RandomBirth = false;
  }
  if (command.count("--career-class") > 0) {
    if (auto problem = GivenAnswerProblem(command, "--career-class", "--random-class")) return problem;
    Byte code = NoCareerClass;
    if (auto problem = ReadCareerClass(a.careerClass, code)) return problem;
    // The class box chooses it once the character is made without one.
    request.careerClass = code;
    options.RandomClass = false;
  }
  if (command.count("--career") > 0) {
    if (auto problem = GivenAnswerProblem(command, "--career", "--random-career")) return problem;
    // This must follow the reading of --career-class, since a given class also turns RandomClass
    // off. What remains is the case of no class at all, with the roll turned off by flag or
    // settings file; the character then gets no basic career to pick.
    if (!options.RandomClass && !request.careerClass)
      return "--career needs a career class, which --no-random-class leaves out; give --career-class too";
    Byte code = NoCareer;
    if (auto problem = ReadCareer(a.career, *race, request.careerClass, birthplace, code)) return problem;
    request.answers.Career = code;
    // The career takes effect through the pickers, so the roll that would bypass them is turned
    // off.
    options.RandomCareer = false;
  }
  // A class given is entered as the class box enters it: its basic career picked when the
  // career is given or not random, else rolled as the rules say.
  if (request.careerClass) request.answers.PickClassChangeCareer = !options.RandomCareer;
  if (command.count("--name") > 0) {
    if (auto problem = GivenAnswerProblem(command, "--name", "--random-name")) return problem;
    // An option typed with an empty value still counts as given, so emptiness needs a test of its
    // own.
    if (a.name.empty()) return "--name must not be empty";
    if (auto problem = TextProblem("--name", a.name, ShortTextLimit)) return problem;
    if (HasControlCharacter(a.name)) return "--name holds a control character";
    request.name = a.name;
    // Otherwise a Human would first be given a generated name.
    options.RandomName = false;
  }
  return std::nullopt;
}

}  // namespace

// CLI11 keeps references to the strings in arguments_ and fills them during the parse, so this
// object must stay where it is until the parse is over.
GenerateCommand::GenerateCommand(CLI::App& program)
    : command_(program.add_subcommand(
          "generate", "Generate characters as the desktop program's Generate Character does, for a race and gender.")) {
  GenerateArguments& a = arguments_;
  AddBatchOptions(*command_, a.batch);
  AddRaceAndGenderOptions(*command_, a.race, a.gender);
  // AddRaceAndGenderOptions registers the two as optional, so they are made compulsory here;
  // get_option throws unless they are already registered.
  command_->get_option("--race")->required();
  command_->get_option("--gender")->required();
  for (const OptionFlag& flag : OptionFlags) {
    // Both help texts must be const: CLI11's add_flag takes a const string as the description, but
    // would bind a non-const one as the variable the flag writes to. No variable is bound, since
    // ReadRequest asks how often each flag was given.
    const std::string onHelp = std::string(flag.onHelp) + " (the default)";
    const std::string offHelp = flag.offHelp;
    command_->add_flag(flag.on, onHelp);
    command_->add_flag(flag.off, offHelp);
  }
  command_
      ->add_option("--age", a.age, "young or old (rolled on the race's dice), or an age from 16 to the race's highest")
      ->type_name("young|old|YEARS");
  // Between zero and one value is expected, so a word typed right after the option is taken as its
  // file.
  command_
      ->add_option("--options-from-settings", a.settingsFile,
                   "Take the options from the settings file named, or without one from the desktop program's "
                   "kilnmark.ini, instead of the defaults; the flags given still count")
      ->expected(0, 1)
      ->type_name("[FILE]");
  command_
      ->add_option("--birthplace", a.birthplace, "The place of birth the picker ends on (implies --choose-birthplace)")
      ->type_name("PLACE");
  command_
      ->add_option("--career-class", a.careerClass,
                   "Warrior, Ranger, Rogue or Academic, chosen in the class box once the character is made")
      ->type_name("CLASS");
  command_
      ->add_option("--career", a.career,
                   "The basic career picked where the class offers it (implies --no-random-career)")
      ->type_name("CAREER");
  command_->add_option("--name", a.name, "The name typed into the name box once the character is made")
      ->type_name("TEXT");
}

bool GenerateCommand::Parsed() const { return command_->parsed(); }

// The recipe refers to `request` through both the lambda and the pointer to the answers, so the
// request is a local that lives until WriteBatch returns.
int GenerateCommand::Run(std::ostream& out, std::ostream& err) const {
  GenerateRequest request;
  if (const auto problem = ReadRequest(*command_, arguments_, request)) return Reported(err, *problem, CliBadInput);
  // The options are assigned anew for each character because CharacterMaker::Make puts the
  // defaults back before it calls Generate. The character's number is not used: the request is the
  // same for the whole batch, and the characters differ by their dice.
  const CharacterRecipe recipe{.Generate =
                                   [&request](AppState& app, long) {
                                     app.Options = request.options;
                                     GenerateWithChoices(app, request.race, request.gender, request.careerClass,
                                                         request.name);
                                   },
                               .Answers = &request.answers,
                               .ResetsRecord = true};  // GenerateWithChoices begins with the reset
  return WriteBatch(request.batch, recipe, out, err);
}

}  // namespace kilnmark
