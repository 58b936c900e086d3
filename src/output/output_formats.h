#pragma once
// The formats a character is written in, each described once: its name on the command line, the
// extension of the command line's files, the window's save dialog, whether one file holds many
// characters, where it is offered and its writer. The window's Save As, the command line's
// --format with its help and error texts, and the bash completion (by a test) all follow this list.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/character.h"
#include "model/roll_log.h"
#include "output/character_file.h"
#include "output/character_json.h"

namespace kilnmark {

enum class OutputFormat { Text, Html, Json, Kilnmark, Pdf, Rolls };

// The places a format is offered; a row holds them as bits.
enum OfferedIn : unsigned {
  InSaveAs = 1u << 0,  // the window's File > Save As
  InNpcCommand = 1u << 1,  // kilnmark-cli npc --format
  InSheetCommand = 1u << 2,  // kilnmark-cli sheet --format
  InHouseholdCommand = 1u << 3,  // kilnmark-cli household --format
};

// How the window's save dialog offers a format: "Text files" (*.TXT), "Hans.txt" proposed.
struct SaveDialogFilter {
  std::string_view Name;
  std::string_view Patterns;  // separated by spaces: "*.HTM *.HTML"
  std::string_view DefaultSuffix;  // without the dot
};

// Who writes a format: the core, with the row's writer, or the paper side (src/paper), which
// typesets the PDF with Qt.
enum class WrittenBy { Core, PaperSide };

// Appends one character in a format to `out`, with its roll log when given and the format holds one;
// the shape of AppendCharacterJsonLine, so that a run for one stream shares a buffer.
using OutputWriter = void (*)(const TCharacter& character, std::string& out, const RollLog* rolls);

struct OutputFormatRow {
  OutputFormat Format;
  std::string_view Name;  // on the command line
  std::string_view Note = {};  // said of it in the command line's help, after the name
  std::string_view Extension;  // of the command line's files, with the dot
  std::optional<SaveDialogFilter> Dialog = {};  // for the formats the window saves
  bool ManyPerFile;  // one file or stream holds a run of characters
  unsigned Offered;  // OfferedIn bits
  WrittenBy Side;
  OutputWriter Writer = nullptr;  // the core's; none when the paper side writes it
};

// The core's writers but AppendCharacterJsonLine (character_json.h).
void AppendTextSheet(const TCharacter& character, std::string& out, const RollLog* rolls);
void AppendHtmlSheet(const TCharacter& character, std::string& out, const RollLog* rolls);
void AppendCharacterFile(const TCharacter& character, std::string& out, const RollLog* rolls);
// The title line and a blank line, then the log, which ends with a blank line of its own: a run of
// them reads as one text.
void AppendRollLogText(const TCharacter& character, std::string& out, const RollLog* rolls);

// In the order of OutputFormat, and of the command line's help.
inline constexpr OutputFormatRow OutputFormats[] = {
    {.Format = OutputFormat::Text,
     .Name = "text",
     .Extension = ".txt",
     .Dialog = SaveDialogFilter{"Text files", "*.TXT", "txt"},
     .ManyPerFile = true,
     .Offered = InSaveAs | InNpcCommand | InSheetCommand | InHouseholdCommand,
     .Side = WrittenBy::Core,
     .Writer = AppendTextSheet},
    {.Format = OutputFormat::Html,
     .Name = "html",
     .Extension = ".htm",
     .Dialog = SaveDialogFilter{"HTML files", "*.HTM *.HTML", "htm"},
     .ManyPerFile = false,
     .Offered = InSaveAs | InNpcCommand | InSheetCommand | InHouseholdCommand,
     .Side = WrittenBy::Core,
     .Writer = AppendHtmlSheet},
    {.Format = OutputFormat::Json,
     .Name = "json",
     .Extension = ".json",
     .ManyPerFile = true,
     .Offered = InNpcCommand | InSheetCommand | InHouseholdCommand,
     .Side = WrittenBy::Core,
     .Writer = AppendCharacterJsonLine},
    // The sheet command writes them too: a file read in is saved again in the current format.
    {.Format = OutputFormat::Kilnmark,
     .Name = "kilnmark",
     .Note = "character files",
     .Extension = CharacterFileExtension,
     .Dialog =
         SaveDialogFilter{"Kilnmark characters", "*.kilnmark", std::string_view(CharacterFileExtension).substr(1)},
     .ManyPerFile = false,
     .Offered = InSaveAs | InNpcCommand | InSheetCommand | InHouseholdCommand,
     .Side = WrittenBy::Core,
     .Writer = AppendCharacterFile},
    // One document holds the whole batch.
    {.Format = OutputFormat::Pdf,
     .Name = "pdf",
     .Extension = ".pdf",
     .Dialog = SaveDialogFilter{"PDF files", "*.PDF", "pdf"},
     .ManyPerFile = true,
     .Offered = InSaveAs | InNpcCommand | InSheetCommand | InHouseholdCommand,
     .Side = WrittenBy::PaperSide},
    {.Format = OutputFormat::Rolls,
     .Name = "rolls",
     .Note = "the readable roll log",
     .Extension = ".txt",
     .ManyPerFile = true,
     .Offered = InNpcCommand | InSheetCommand,
     .Side = WrittenBy::Core,
     .Writer = AppendRollLogText},
};

constexpr const OutputFormatRow& FormatRow(OutputFormat format) {
  return OutputFormats[static_cast<std::size_t>(format)];
}

constexpr bool IsOffered(OutputFormat format, OfferedIn place) { return (FormatRow(format).Offered & place) != 0; }

}  // namespace kilnmark
