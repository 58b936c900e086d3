#pragma once
// A batch's paper sheets as one PDF file, as `kilnmark-cli --format pdf` writes it: the sheets are
// typeset in parts of a fixed number of characters (CharactersPerPdfPart), each part a document of
// its own made by one of several processes, and the parts' pages are joined in order into one
// document by qpdf. A batch of one part is that part's document as it is. The parts do not depend
// on the number of jobs, so the file's bytes do not either; each part embeds the fonts its pages
// use.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <QByteArray>
#include <QGuiApplication>

#include "model/character.h"
#include "model/options.h"
#include "paper/paper_module.h"
#include "paper/paper_render.h"

namespace kilnmark {

// Qt's application object on the offscreen platform, with the toolkit's notes kept from the user;
// none when the program has one.
std::unique_ptr<QGuiApplication> StartQt();

// The document in memory, typeset by up to `jobs` processes; nothing when the writer failed.
// Starts Qt on the offscreen platform where the program has not (a display is not needed); a
// batch of more than one part is typeset by processes of their own, this one starting no Qt.
std::optional<QByteArray> PaperSheetsPdfInParts(std::span<const TCharacter> characters, std::size_t jobs,
                                                PdfCreationDate date);

// The same written through a file that takes its name once complete; "Unable to write to <path>"
// when it cannot be made or written.
WriteResult WritePaperSheetsPdf(std::span<const TCharacter> characters, std::size_t jobs, PdfCreationDate date,
                                const std::string& path);

}  // namespace kilnmark
