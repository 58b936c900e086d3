#pragma once
// One-line texts composed from the record, shared by the window and the sheets.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/character.h"

namespace kilnmark {

// The program's four-part version, e.g. "0.3.0.52"; empty when the build sets none.
std::string VersionText();

// "Name, Race, Gender, Career"; the name and the career only when present.
std::string TitleLine(const TCharacter& character);

// "Father: [name, ]age|Dead; Mother: [name, ]age|Dead."
std::string ParentsText(const TCharacter& character);

// Brothers, then sisters, each entry ending in "; "; "Only child." when there are none.
std::string SiblingsText(const TCharacter& character);

// The surviving spouse, then sons, then daughters; empty when there are none.
std::string SpouseAndChildrenText(const TCharacter& character);

// The names of the careers the current career leads to, as the window's exits box offers them.
std::vector<std::string> CareerExitNames(const TCharacter& character);

// A starter profile value as the window shows it: the number when above 0, then "*" when a
// distinguishing characteristic changed it, e.g. "31*".
std::string StarterProfileText(const TCharacter& character, int index);

// A label with its text, as a sheet lists them.
struct LabelledText {
  std::string_view Label;
  std::string Text;
};

// The background as the text sheet and the paper sheet list it: place of birth, birthday, parents,
// siblings, spouse and children, social level, religion.
std::array<LabelledText, 7> BackgroundTexts(const TCharacter& character);

// The social class letter followed by the level, e.g. "C12"; the level alone when no class is set.
std::string SocialLevelText(const TCharacter& character);

// The same texts appended to `text`, which is a std::string or a text written straight into a JSON
// line (JsonLineWriter::TextPieces): the texts above are made by these.
template <typename Text>
void AppendTitleLine(Text& text, const TCharacter& character);
template <typename Text>
void AppendParentsText(Text& text, const TCharacter& character);
template <typename Text>
void AppendSiblingsText(Text& text, const TCharacter& character);
template <typename Text>
void AppendSpouseAndChildrenText(Text& text, const TCharacter& character);
template <typename Text>
void AppendSocialLevelText(Text& text, const TCharacter& character);

}  // namespace kilnmark
