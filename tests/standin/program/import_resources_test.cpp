// The add-on's resource module is active only around the add-on's own resources: the file
// dialog and the host's attribute entries see the module that was active when the command
// began, and every way out of the command leaves that module active.
#include "addon/host/HostResourceTable.h"
#include "addon/host/HostResources.h"
#include "standin/toolkit/AlertScript.h"
#include "standin/toolkit/FileDialogScript.h"
#include "tests/standin/program/ImportFixture.h"

namespace hosttest {
namespace {

HostFunctionTable applicationTable;
struct EntryCall {
  int entry;
  HostResModuleId activeModule;
};
std::vector<EntryCall> entryCalls;

// An entry that notes the module active when it is called, then calls the application's.
template <HostEntryNumber Number, typename Function = HostEntryFunction<Number>>
struct Noting;
template <HostEntryNumber Number, typename... Args>
struct Noting<Number, HostResult (*)(HostContext, Args...)> {
  static HostResult Entry(HostContext context, Args... args) {
    entryCalls.push_back({Number, GetActiveResourceModule()});
    return HostEntryAt<Number>(applicationTable)(context, args...);
  }
};

template <HostEntryNumber Number>
void Wrap(HostFunctionTable* table) {
  SetHostEntry<Number>(table, &Noting<Number>::Entry);
}

const HostResourceTable kHostsOwnResources{0, nullptr};

class ImportResourcesTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    applicationTable = host_.Application().Table();
    HostFunctionTable table = applicationTable;
    Wrap<kEntryAttributeCount>(&table);
    Wrap<kEntryAttributeGet>(&table);
    Wrap<kEntryAttributeCreate>(&table);
    Wrap<kEntryAttributeModify>(&table);
    Wrap<kEntryAttributeSearch>(&table);
    host_.Session().SetImports(table);
    // A module of the host's own stands active, as in the host, so that restoring any
    // other module, none included, is seen.
    hostsModule_ = standin::AddTableResourceModule(&kHostsOwnResources);
    previous_ = SetActiveResourceModule(hostsModule_);
  }
  void TearDown() override {
    SetActiveResourceModule(previous_);
    RemoveResourceModule(hostsModule_);
    ImportTest::TearDown();
  }

  HostResModuleId hostsModule_ = kNoResourceModule;
  HostResModuleId previous_ = kNoResourceModule;
};

TEST_F(ImportResourcesTest, OnlyTheAddOnsOwnResourcesSeeItsModule) {
  const std::vector<std::string> colours = {"#RAL", "RAL 3000\t175\t43\t30", "RAL 1000\t190\t189\t127"};
  const std::string good = ColourFile("good.pal", colours);
  struct Row {
    const char* what;
    std::optional<std::string> file;
    bool cancelDialog;
    std::optional<standin::FaultOperation> failing;  // the operation whose first call fails
    std::vector<int16_t> alerts;
    std::vector<int> entries;  // the attribute entries called, in order
  };
  const std::vector<int> creating = {96, 90, 91, 91, 91, 93, 96, 93};
  const std::vector<int> modifying = {96, 91, 94, 96, 91, 94};
  const Row rows[] = {
      {"file dialog cancelled", std::nullopt, false, std::nullopt, {}, {}},
      {"text lines only", ColourFile("text.pal", {"#only text"}), false, std::nullopt, {32557}, {}},
      {"a colour line without a tab", ColourFile("notab.pal", {"RAL 1000 1 2 3"}), false, std::nullopt,
       {32555, 32556}, {}},
      {"a file that is missing", Native("missing.pal"), false, std::nullopt, {32556}, {}},
      {"numbers that cannot be read", ColourFile("abort.pal", {"RAL 1000\tx"}), false, std::nullopt, {}, {}},
      {"an error leaving the command", good, false, standin::FaultOperation::kAppend, {}, {}},
      {"selection dialog cancelled", good, true, std::nullopt, {}, {}},
      {"accepted: both colours created", good, false, std::nullopt, {}, creating},
      {"accepted again: both modified", good, false, std::nullopt, {}, modifying},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    standin::ResetFaults();
    if (row.failing) standin::FailNth(*row.failing, 1);
    entryCalls.clear();
    standin::host::UserScript script;
    script.file = row.file;
    script.cancelDialog = row.cancelDialog;
    script.selectAll = true;
    const standin::host::ImportOutcome outcome = Import(script);
    EXPECT_EQ(outcome.errors.size(), row.failing ? 1u : 0u);
    // The alerts found their texts, so the add-on's module was active for them.
    EXPECT_EQ(AlertIds(outcome), row.alerts);
    for (const standin::ShownAlert& alert : outcome.alerts) EXPECT_FALSE(alert.text.empty());

    ASSERT_EQ(standin::FileDialogsShown(), 1);
    EXPECT_EQ(standin::LastFileDialog().activeModule, hostsModule_);
    std::vector<int> entries;
    for (const EntryCall& call : entryCalls) {
      entries.push_back(call.entry);
      EXPECT_EQ(call.activeModule, hostsModule_) << "entry " << call.entry;
    }
    EXPECT_EQ(entries, row.entries);
    EXPECT_EQ(GetActiveResourceModule(), hostsModule_);
  }
}

}  // namespace
}  // namespace hosttest
