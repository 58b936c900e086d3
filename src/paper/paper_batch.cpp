#include "paper/paper_batch.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QGuiApplication>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "model/file_io.h"
#include "paper/pdf_join.h"

namespace kilnmark {
namespace {

// Part `part` of the batch as a document of its own; the whole batch's title, which a batch of
// more than one sheet carries on every part.
std::optional<QByteArray> TypesetPart(std::span<const TCharacter> characters, std::size_t part, PdfCreationDate date) {
  const std::size_t first = part * CharactersPerPdfPart;
  const std::span<const TCharacter> sheets =
      characters.subspan(first, std::min(CharactersPerPdfPart, characters.size() - first));
  PaperSheetPdf pdf(PaperLayout{}, characters.size(), date);
  for (const TCharacter& character : sheets) pdf.Add(character);
  return pdf.Finish();
}

// The bytes into the file from its start; false when they cannot all be written.
bool WriteWhole(int file, const QByteArray& bytes) {
  std::size_t written = 0;
  const auto size = static_cast<std::size_t>(bytes.size());
  while (written < size) {
    const ssize_t count = ::pwrite(file, bytes.constData() + written, size - written, static_cast<off_t>(written));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += static_cast<std::size_t>(count);
  }
  return true;
}

bool ReadWhole(int file, QByteArray& bytes) {
  struct stat status {};
  if (::fstat(file, &status) != 0 || status.st_size <= 0) return false;
  bytes.resize(static_cast<qsizetype>(status.st_size));
  std::size_t filled = 0;
  while (filled < static_cast<std::size_t>(bytes.size())) {
    const ssize_t count = ::pread(file, bytes.data() + filled, static_cast<std::size_t>(bytes.size()) - filled,
                                  static_cast<off_t>(filled));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    filled += static_cast<std::size_t>(count);
  }
  return true;
}

// The parts typeset by up to `jobs` processes of their own, each taking the next part not yet
// taken, and joined here as they come: Qt guards a font shared by threads with one lock, which
// would have the threads of one process wait for each other. Each part goes into a file in memory
// that the process made it leaves to this one, and its number down a pipe once it is there; a
// process that fails or dies fails the batch. This process starts no Qt.
std::optional<QByteArray> TypesetInProcesses(std::span<const TCharacter> characters, std::size_t jobs,
                                             PdfCreationDate date, std::size_t partCount) {
  std::vector<int> files;
  int done[2] = {-1, -1};
  void* shared = MAP_FAILED;
  const auto release = [&] {
    for (const int file : files) ::close(file);
    for (const int end : done)
      if (end >= 0) ::close(end);
    if (shared != MAP_FAILED) ::munmap(shared, sizeof(std::atomic<std::size_t>));
  };
  for (std::size_t part = 0; part < partCount; ++part) {
    const int file = ::memfd_create("kilnmark-pdf-part", MFD_CLOEXEC);
    if (file < 0) break;
    files.push_back(file);
  }
  shared = ::mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (files.size() != partCount || shared == MAP_FAILED || ::pipe2(done, O_CLOEXEC) != 0) {
    release();
    return std::nullopt;
  }
  auto* nextPart = new (shared) std::atomic<std::size_t>(0);
  // Everything the program wrote is out before the processes start, so that none writes it again.
  std::fflush(nullptr);
  std::vector<pid_t> children;
  const std::size_t processes = std::clamp<std::size_t>(jobs, 1, partCount);
  const pid_t parent = ::getpid();
  for (std::size_t process = 0; process < processes; ++process) {
    const pid_t child = ::fork();
    if (child == 0) {
      // A program killed while typesetting leaves no process of its own behind.
      if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(1);
      const std::unique_ptr<QGuiApplication> qt = StartQt();
      for (std::size_t part; (part = (*nextPart)++) < partCount;) {
        const std::optional<QByteArray> pdf = TypesetPart(characters, part, date);
        const auto number = static_cast<std::uint32_t>(part);
        if (!pdf || !WriteWhole(files[part], *pdf) || ::write(done[1], &number, sizeof number) != sizeof number)
          ::_exit(1);
      }
      // Nothing of this process's own is left to end: the parent ends the program.
      ::_exit(0);
    }
    if (child < 0) break;
    children.push_back(child);
  }
  ::close(done[1]);
  done[1] = -1;

  // The numbers come until every process has ended.
  PdfPartJoiner joined(partCount);
  bool ok = children.size() == processes;
  for (std::uint32_t part = 0; ok;) {
    const ssize_t count = ::read(done[0], &part, sizeof part);
    if (count < 0 && errno == EINTR) continue;
    if (count != sizeof part) break;
    QByteArray bytes;
    ok = part < partCount && ReadWhole(files[part], bytes) && joined.Add(part, std::move(bytes));
  }
  for (const pid_t child : children) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  release();
  if (!ok) return std::nullopt;
  return joined.Finish();
}

}  // namespace

std::unique_ptr<QGuiApplication> StartQt() {
  if (QGuiApplication::instance() != nullptr) return nullptr;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The toolkit's own notes (a missing runtime folder, say) are no business of the user's; the
  // program reports what went wrong itself.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "kilnmark-cli: %s\n", qPrintable(message));
  });
  static int argc = 1;
  static char name[] = "kilnmark-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

std::optional<QByteArray> PaperSheetsPdfInParts(std::span<const TCharacter> characters, std::size_t jobs,
                                                PdfCreationDate date) {
  if (characters.empty()) return std::nullopt;
  const std::size_t partCount = (characters.size() + CharactersPerPdfPart - 1) / CharactersPerPdfPart;
  if (partCount == 1) {
    const std::unique_ptr<QGuiApplication> qt = StartQt();
    return TypesetPart(characters, 0, date);
  }
  return TypesetInProcesses(characters, jobs, date, partCount);
}

WriteResult WritePaperSheetsPdf(std::span<const TCharacter> characters, std::size_t jobs, PdfCreationDate date,
                                const std::string& path) {
  const std::optional<QByteArray> pdf = PaperSheetsPdfInParts(characters, jobs, date);
  if (!pdf || !WriteFileAtomically(path, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size()))))
    return {false, "Unable to write to " + path};
  return {};
}

}  // namespace kilnmark
