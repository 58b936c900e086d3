#pragma once
// The steps a roll log holds and what the user chose for them. Each step keeps the name files
// have always given it ("RollStartingProfile"), and has a title for the readable log ("Starting
// profile"); each input a name and a label the same way ("RandomBirth", "Random place of birth").

#include <array>
#include <cstddef>
#include <string_view>

#include "model/options.h"
#include "model/roll_log.h"

namespace kilnmark {

struct LoggedName {
  std::string_view Name;  // as files keep it
  std::string_view Label;  // as the readable log shows it
};

// The generation's first step, which holds its mode and options, and the later commands' steps.
inline constexpr std::string_view FirstGenerationStep = "SetGenerated";
inline constexpr std::string_view CareerExitStep = "Career exit";
inline constexpr std::string_view CareerClassStep = "Career class";
inline constexpr std::string_view AdvanceStep = "Advance";
inline constexpr std::string_view AcquireSkillStep = "Acquire Skill";
inline constexpr std::string_view ReligionStep = "Religion";
inline constexpr std::string_view RenameStep = "Rename";

// Every step a log may hold, the generation's in their order, then the commands'. A log holding
// any other step does not explain its character.
inline constexpr std::array<LoggedName, 30> LoggedSteps = {{
    {FirstGenerationStep, "Generation"},
    {"SetRaceAndGender", "Race and gender"},
    {"RollStartingProfile", "Starting profile"},
    {"ChooseBirthplace", "Place of birth"},
    {"RollBirthday", "Birthday"},
    {"SetLanguages", "Languages"},
    {"SetRacialPsychology", "Psychology"},
    {"SetStartingAlignment", "Alignment"},
    {"RollAge", "Age"},
    {"RollHeight", "Height"},
    {"RollWeight", "Weight"},
    {"RollHair", "Hair"},
    {"RollEyes", "Eyes"},
    {"RollDistinguishingCharacteristics", "Distinguishing characteristics"},
    {"RollFatePoints", "Fate points"},
    {"ChooseCareerClass", "Career class"},
    {"StartingSkillsStep", "Starting skills"},
    {"ChooseBasicCareer", "Basic career"},
    {"SetSocialLevel", "Social level"},
    {"RollSiblings", "Brothers and sisters"},
    {"RollParents", "Parents"},
    {"RollSpouseAndChildren", "Spouse and children"},
    {"NameCharacter", "Name"},
    {"StartCurrentProfile", "Current profile"},
    {CareerExitStep, "Career exit"},
    {CareerClassStep, "Change of career class"},
    {AdvanceStep, "Advances"},
    {AcquireSkillStep, "Acquire skill"},
    {ReligionStep, "Religion"},
    {RenameStep, "Rename"},
}};

// The names of the inputs. A generation's first step holds its mode, the race and gender chosen
// or fixed, and an ordinary generation's options; each command's step what the command was
// given. The codes: the mode 1 for a random NPC and 0 for an ordinary generation; race, gender,
// exit (a career), class, skill and god their codes; the ticked advances one bit for each
// characteristic, 1 for M up to 8192 for Fel; a typed name 0, its text being the name.
inline constexpr std::string_view ModeInput = "Mode";
inline constexpr std::string_view RaceInput = "Race";
inline constexpr std::string_view GenderInput = "Gender";
inline constexpr std::string_view TickedInput = "Ticked";
inline constexpr std::string_view ExitInput = "Exit";
inline constexpr std::string_view ClassInput = "Class";
inline constexpr std::string_view SkillInput = "Skill";
inline constexpr std::string_view GodInput = "God";
inline constexpr std::string_view TypedNameInput = "Name";
// A household member's, beside the mode, race and gender of a random NPC: its relation to the
// household's character (code and text the relation's name: 1 "Father" up to 8 "Daughter"), the
// age and given name its family gives, the place of birth (an origin code) and family name where
// the family gives them, and then its own family, each relative an input named by its relation
// to the member ("Mother", "Brother", "Wife" ...) with its age as the code and its forename as
// the text, brothers and sisters and then sons and daughters in their order. A step that sets a
// value the family gives rather than rolling it holds the input Given, saying so.
inline constexpr std::string_view RelationInput = "Relation";
inline constexpr std::string_view GivenAgeInput = "GivenAge";
inline constexpr std::string_view GivenBirthplaceInput = "GivenBirthplace";
inline constexpr std::string_view GivenNameInput = "GivenName";
inline constexpr std::string_view FamilyNameInput = "FamilyName";
inline constexpr std::string_view GivenInput = "Given";

inline constexpr int OrdinaryMode = 0;
inline constexpr int RandomNpcMode = 1;

// The options as inputs, named as the settings file names them.
struct OptionInput {
  LoggedName Name;
  bool GenerationOptions::*Flag = nullptr;  // a flag's, or
  int GenerationOptions::*Number = nullptr;  // a number's
};
inline constexpr std::array<OptionInput, 9> OptionInputs = {{
    {{"RandomBirth", "Random place of birth"}, &GenerationOptions::RandomBirth},
    {{"RandomName", "Random name"}, &GenerationOptions::RandomName},
    {{"AgeChoice", "Character's age"}, nullptr, &GenerationOptions::AgeChoice},
    {{"Age", "Specific age"}, nullptr, &GenerationOptions::Age},
    {{"WeightGen", "Use weight generation tables"}, &GenerationOptions::WeightGen},
    {{"WeightMods", "Use weight characteristic modifiers"}, &GenerationOptions::WeightMods},
    {{"DistCharGen", "Generate distinguishing characteristics"}, &GenerationOptions::DistCharGen},
    {{"RandomClass", "Random career class"}, &GenerationOptions::RandomClass},
    {{"RandomCareer", "Random basic career"}, &GenerationOptions::RandomCareer},
}};

// The title of the step of that name; empty for a name no step has.
std::string_view LoggedStepTitle(std::string_view name);
// How the readable log names the step: its title, or its name for a step no title has.
std::string_view LoggedStepLabel(std::string_view name);
// The label of the input of that name, the name itself for one unknown.
std::string_view InputLabel(std::string_view name);

// Adds to the open step the options an ordinary generation reads: every one but the specific
// age, which only goes with AgeChoice 3.
void AddOptionInputs(RollLog& log, const GenerationOptions& options);
// The options the inputs of the step give, over those of `options`.
void ReadOptionInputs(const RollLog& log, std::size_t step, GenerationOptions& options);

// The code of the step's input of that name, when it has one.
std::optional<int> InputCode(const RollLog& log, std::size_t step, std::string_view name);

}  // namespace kilnmark
