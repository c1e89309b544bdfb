// File types and their managers. Each manager's types are known by id until it is released.
#include <map>
#include <string>
#include "standin/base/StandinControl.h"
#include "standin/files/FileTypeRegistry.h"

struct HostFileType::Data : standin::files::RegisteredFileType {};

namespace {

constexpr HostFileTypeGroup kRootGroup = 1;

struct Registry {
  std::map<int32_t, std::string> managers;  // id -> name
  std::map<HostFileTypeId, std::pair<int32_t, standin::files::RegisteredFileType>> types;
  int32_t lastManager = 0;
  HostFileTypeId lastType = 0;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

std::string TextOrEmpty(const char* text) { return text == nullptr ? std::string() : std::string(text); }

}  // namespace

bool standin::files::FindFileType(HostFileTypeId id, RegisteredFileType* type) {
  const Registry& registry = TheRegistry();
  const auto found = registry.types.find(id);
  if (found == registry.types.end()) return false;
  *type = found->second.second;
  return true;
}

// The flags, the function and the Macintosh types mean nothing on this host.
HostFileType::HostFileType(const char* description, const char* extension, uint32_t creatorCode,
                           uint32_t typeCode, int32_t /*flags*/, HostFileTypeProc /*proc*/,
                           const char* /*macTypes*/)
    : data_(new Data{{std::string(), TextOrEmpty(description), TextOrEmpty(extension), creatorCode,
                      typeCode}}) {
  standin::CountCreated("file type");
}

HostFileType::~HostFileType() {
  delete data_;
  standin::CountReleased("file type");
}

HostFileTypeManager::HostFileTypeManager(const char* name) : id_(++TheRegistry().lastManager) {
  TheRegistry().managers[id_] = TextOrEmpty(name);
  standin::CountCreated("file type manager");
}

HostFileTypeManager::~HostFileTypeManager() {
  Registry& registry = TheRegistry();
  for (auto it = registry.types.begin(); it != registry.types.end();)
    it = it->second.first == id_ ? registry.types.erase(it) : std::next(it);
  registry.managers.erase(id_);
  standin::CountReleased("file type manager");
}

HostFileTypeGroup HostFileTypeManager::GetRootGroup() const { return kRootGroup; }

HostFileTypeId HostFileTypeManager::AddType(const HostFileType& type, HostFileTypeGroup group) {
  if (group != kRootGroup) return 0;
  Registry& registry = TheRegistry();
  const HostFileTypeId id = ++registry.lastType;
  standin::files::RegisteredFileType registered = *type.data_;
  registered.managerName = registry.managers.at(id_);
  registry.types.emplace(id, std::make_pair(id_, registered));
  return id;
}
