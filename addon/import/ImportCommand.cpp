// The import command: file dialog, reading and parsing, the selection dialog and the
// writing of the chosen materials, in one call. Every object lives in a scope of its own
// so that, an exception included, they are released in the reverse order of creation.
#include "addon/import/ImportCommand.h"
#include <optional>
#include "addon/core/RalData.h"
#include "addon/core/VAArray.h"
#include "addon/dialog/RALDialog.h"
#include "addon/dialog/RALObserver.h"
#include "addon/host/HostAlerts.h"
#include "addon/host/HostFileDialog.h"
#include "addon/host/HostFiles.h"
#include "addon/host/HostMemory.h"
#include "addon/host/HostResources.h"
#include "addon/import/ColorFileReader.h"
#include "addon/import/MaterialWriter.h"
#include "addon/state/ModuleState.h"

namespace {

constexpr uint32_t kListCapacity = 50;
constexpr int32_t kFileTypeTexts = 32550;
constexpr int32_t kFileTypeDescription = 3;
constexpr int32_t kFileTypeExtension = 4;
constexpr const char* kFileTypeManagerName = "Tintaro";
constexpr uint32_t kColourFileCreator = 0x3F213F21;  // "?!?!"
constexpr uint32_t kColourFileType = 0x50414C20;     // "PAL "
constexpr int16_t kSelectionDialog = 32500;
constexpr int16_t kAlertCannotRead = 32556;
constexpr int16_t kAlertNoColours = 32557;
// The file could not be read, so no parser result exists.
constexpr int32_t kNotRead = -1;

struct FileTypeTexts {
  char description[256];
  char extension[256];
};

void LoadFileTypeTexts(FileTypeTexts* texts) {
  ResourceBracket bracket;
  LoadIndexedString(texts->description, kFileTypeTexts, kFileTypeDescription);
  LoadIndexedString(texts->extension, kFileTypeTexts, kFileTypeExtension);
}

// The colour file type is registered anew for every dialog and released once it is the
// dialog's filter; the manager keeps it known for as long as the command runs.
void SetColourFileFilter(HostFileDialog* dialog, HostFileTypeManager* manager,
                         const FileTypeTexts& texts) {
  HostFileType type(texts.description, texts.extension, kColourFileCreator, kColourFileType, 0,
                    nullptr, nullptr);
  const HostFileTypeId id = manager->AddType(type, manager->GetRootGroup());
  dialog->AddFilter(id, kFilterExtensionShown);
}

// A host handle that is freed whenever its scope ends.
class HandleHolder {
 public:
  explicit HandleHolder(uint32_t size) : handle_(AllocHandle(size, kHostMemoryFlags, 0)) {}
  ~HandleHolder() {
    if (handle_ != nullptr) FreeHandle(&handle_);
  }
  HandleHolder(const HandleHolder&) = delete;
  HandleHolder& operator=(const HandleHolder&) = delete;
  HostHandle get() const { return handle_; }

 private:
  HostHandle handle_;
};

// Closes a file whose length was obtained, whenever its scope ends.
class FileCloser {
 public:
  explicit FileCloser(HostFile* file) : file_(file) {}
  ~FileCloser() { file_->Close(); }
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;

 private:
  HostFile* file_;
};

// Reads the file whole and parses it; kNotRead when a step of the reading failed.
int32_t ReadAndParse(HostFile* file, HostResult status, VAArray<RalData>* colours, char* infoText) {
  if (status != 0 || file->Open(kFileOpenRead) != 0) return kNotRead;
  uint32_t length = 0;
  if (file->GetDataLength(&length) != 0) return kNotRead;
  const FileCloser closer(file);
  const HandleHolder block(length);
  if (block.get() == nullptr) return kNotRead;
  if (file->Read(*block.get(), length, &length) != 0) return kNotRead;
  return ParseColorFile(static_cast<const char*>(*block.get()), static_cast<int32_t>(length),
                        colours, infoText);
}

// Alert 32556 with the file's own name for its %s.
void ReportUnreadable(const HostFileLocation& location) {
  HostFileName name;
  location.GetLastLocalName(&name);
  const ResourceBracket bracket;
  const HostWideText wide(name);
  const HostEightBitText text(wide, 0, kWholeText, kDefaultCharCode, kConversionReplace);
  HostAlertWithText(kAlertCannotRead, text.Get());
}

// The selection dialog over the colours, then the materials of the accepted choice. The
// add-on's resources are active from the empty-list test until the dialog has been run.
void ChooseAndWrite(VAArray<RalData>* colours, const char* infoText) {
  std::optional<ResourceBracket> bracket;
  bracket.emplace();
  if (colours->GetCount() == 0) {
    HostAlert(kAlertNoColours);
    return;
  }
  VAArray<short> selection(kListCapacity);
  RALDialog dialog(kSelectionDialog, colours, &selection, infoText);
  bool accepted = false;
  if (dialog.GetId() != 0) {
    const RALObserver observer(&dialog);
    accepted = dialog.Invoke();
  }
  bracket.reset();
  if (accepted) WriteMaterials(colours, &selection);
}

}  // namespace

HostResult ImportCommand(const void* /*menuParams*/) {
  VAArray<RalData> colours(kListCapacity);
  char infoText[kInfoTextSize];
  ClearMemory(infoText, sizeof infoText);
  FileTypeTexts texts;
  LoadFileTypeTexts(&texts);

  HostFileDialog fileDialog(kFileDialogOpen);
  HostFileLocation location;
  HostFileTypeManager typeManager(kFileTypeManagerName);
  SetColourFileFilter(&fileDialog, &typeManager, texts);
  if (!fileDialog.Invoke()) return 0;

  location = fileDialog.GetSelectedFile(0);
  HostResult status = 0;
  HostFile file(location, kFileNotFoundFails, &status);
  const int32_t parsed = ReadAndParse(&file, status, &colours, infoText);
  // A file that could not be read is told like one that could not be parsed: the user
  // asked for it and must hear that nothing came of it.
  if (parsed == ParseError || parsed == kNotRead)
    ReportUnreadable(location);
  else if (parsed != ParseAbort)
    ChooseAndWrite(&colours, infoText);
  return 0;
}
