// The toolkit's file dialog and the help locations the host searches for an add-on's help.
#pragma once
#include <cstdint>
#include "addon/host/HostApi.h"
#include "addon/host/HostFiles.h"
#include "addon/host/HostRecords.h"

constexpr int32_t kFileDialogOpen = 0;
constexpr int32_t kFilterExtensionShown = 0;  // extension option of AddFilter

class HOST_API HostFileDialog {
 public:
  explicit HostFileDialog(int32_t kind);
  ~HostFileDialog();
  HostFileDialog(const HostFileDialog&) = delete;
  HostFileDialog& operator=(const HostFileDialog&) = delete;

  // Lets the user choose files of the registered type `typeId`.
  HostResult AddFilter(HostFileTypeId typeId, int32_t extensionOption);
  // True when the user chose a file.
  bool Invoke();
  // The chosen file `index` (from 0); an empty location when there is none.
  const HostFileLocation& GetSelectedFile(uint32_t index) const;

 private:
  struct Data;
  Data* data_;
};
// One layout in every ABI the host library is built in: its objects live in the caller's memory.
static_assert(sizeof(HostFileDialog) == 4);

// An additional place where the host looks for the help of the add-on `identity`; one per
// identity, a second registration replacing the first.
HOST_API HostResult RegisterHelpLocation(const ModuleIdentity& identity,
                                         const HostFileLocation& location);
HOST_API HostResult UnregisterHelpLocation(const ModuleIdentity& identity);
