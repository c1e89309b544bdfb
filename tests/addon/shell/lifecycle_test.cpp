// The add-on's callbacks over a full and over a partial host function table.
#include <cstring>
#include <vector>
#include "addon/shell/ModuleIdentity.h"
#include "standin/attributes/AttributeTrace.h"
#include "tests/addon/shell/ShellFixture.h"

namespace shelltest {
namespace {

using LifecycleTest = ShellTest;

TEST_F(LifecycleTest, CallbacksBeforeTheHostTableDoNothing) {
  AddOnEnvironment environment;
  std::memset(&environment, 0, sizeof environment);
  std::memset(environment.name, 0x5A, sizeof environment.name + sizeof environment.description);
  const AddOnEnvironment before = environment;
  EXPECT_EQ(session_.Describe(&environment), 0);
  EXPECT_EQ(std::memcmp(&environment, &before, sizeof environment), 0);
  EXPECT_EQ(session_.RegisterMenu(), kImportsNotSet);
  EXPECT_EQ(session_.Start(application_.Context()), kImportsNotSet);
  EXPECT_EQ(session_.Stop(), kImportsNotSet);
  EXPECT_TRUE(application_.Registrations().empty());
  EXPECT_TRUE(application_.ContextsSeen().empty());
  EXPECT_TRUE(standin::HelpLocations().empty());
  // The refused start stored no context: unloading now leaves no note.
  session_.SetImports(application_.Table());
  session_.Unload();
  EXPECT_TRUE(standin::DebugOutputs().empty());
}

TEST_F(LifecycleTest, DescribeWritesNameAndDescription) {
  session_.SetImports(application_.Table());
  AddOnEnvironment environment{};
  ASSERT_EQ(session_.Describe(&environment), 1);
  EXPECT_STREQ(environment.name, "Tintaro");
  EXPECT_STREQ(environment.description,
               "\xCF\xF0\xE5\xEE\xE1\xF0\xE0\xE7\xF3\xE5\xF2 \xEE\xEF\xE8\xF1\xE0\xED\xE8\xFF "
               "\xF6\xE2\xE5\xF2\xEE\xE2 RAL \xE2 \xEF\xEE\xEA\xF0\xFB\xF2\xE8\xFF Veltrasta.");
}

TEST_F(LifecycleTest, DescribeWritesNothingButTheTwoTexts) {
  session_.SetImports(application_.Table());
  AddOnEnvironment environment;
  std::memset(&environment, 0xA5, sizeof environment);
  environment.request = 0;
  const AddOnEnvironment before = environment;
  ASSERT_EQ(session_.Describe(&environment), 1);
  EXPECT_EQ(environment.request, 0u);
  EXPECT_EQ(std::memcmp(environment.hostPart, before.hostPart, sizeof before.hostPart), 0);
  EXPECT_STREQ(environment.name, "Tintaro");
  // Each field past its text's NUL is as the host left it.
  const auto untouchedAfterText = [](const char* field, size_t size) {
    for (size_t i = std::strlen(field) + 1; i < size; ++i)
      if (static_cast<uint8_t>(field[i]) != 0xA5) return false;
    return true;
  };
  EXPECT_TRUE(untouchedAfterText(environment.name, sizeof environment.name));
  EXPECT_TRUE(untouchedAfterText(environment.description, sizeof environment.description));
}

TEST_F(LifecycleTest, DescribeDeclinesARecordWhoseFirstWordIsNotZero) {
  session_.SetImports(application_.Table());
  AddOnEnvironment environment;
  std::memset(&environment, 0xA5, sizeof environment);
  environment.request = 1;
  const AddOnEnvironment before = environment;
  EXPECT_EQ(session_.Describe(&environment), 0);
  EXPECT_EQ(std::memcmp(&environment, &before, sizeof environment), 0);
}

TEST_F(LifecycleTest, ExportedTableIsFilledOverAnyContent) {
  AddOnFunctionTable table;
  std::memset(&table, 0xEE, sizeof table);
  session_.FetchExports(&table);
  EXPECT_EQ(table.version, 0x000A0001u);
  EXPECT_NE(table.describeAddOn, nullptr);
  EXPECT_NE(table.registerMenu, nullptr);
  EXPECT_NE(table.startAddOn, nullptr);
  EXPECT_NE(table.stopAddOn, nullptr);
  for (size_t i = 0; i < sizeof table.reserved; ++i) EXPECT_EQ(table.reserved[i], 0) << "byte " << 20 + i;
}

TEST_F(LifecycleTest, RegisterMenuSendsTheMenuRecord) {
  session_.SetImports(application_.Table());
  ASSERT_EQ(session_.RegisterMenu(), 0);
  ASSERT_EQ(application_.Registrations().size(), 1u);
  const MenuRegistration& sent = application_.Registrations()[0];
  EXPECT_EQ(sent.menuTextList, 32500);
  EXPECT_EQ(sent.promptTextList, 32520);
  EXPECT_EQ(sent.menuCode, 5);
  EXPECT_EQ(sent.menuFlags, 0);
  for (uint8_t byte : sent.reserved) EXPECT_EQ(byte, 0);
}

TEST_F(LifecycleTest, StartInstallsTheMenuHandlerAndRegistersHelpUntilStop) {
  session_.SetImports(application_.Table());
  ASSERT_EQ(session_.Start(application_.Context()), 0);
  EXPECT_NE(application_.HandlerFor(32500), nullptr);
  EXPECT_EQ(application_.EntriesCalled(), (std::vector<int>{kEntryInstallMenuHandler, kEntryEnvironment}));
  ASSERT_EQ(application_.ContextsSeen().size(), 2u);
  for (HostContext seen : application_.ContextsSeen()) EXPECT_EQ(seen, application_.Context());
  ASSERT_EQ(standin::HelpLocations().size(), 1u);
  EXPECT_EQ(standin::HelpLocations()[0].identity.first, kModuleIdentity.first);
  EXPECT_EQ(standin::HelpLocations()[0].identity.second, kModuleIdentity.second);
  EXPECT_EQ(standin::HelpLocations()[0].path, kHelpFolder);
  standin::ClearAttributeTrace();
  EXPECT_EQ(session_.Stop(), 0);
  EXPECT_TRUE(standin::HelpLocations().empty());
  EXPECT_EQ(application_.EntriesCalled().size(), 2u) << "stop calls no host entry";
  EXPECT_TRUE(standin::AttributeTrace().empty()) << "stop calls no host entry";
}

// A start after a stop, or a second start without one, runs every start step again with
// the context it is given.
TEST_F(LifecycleTest, ARepeatedStartRunsTheStartStepsWithItsOwnContext) {
  session_.SetImports(application_.Table());
  int tags[2];
  const HostContext first = reinterpret_cast<HostContext>(&tags[0]);
  const HostContext second = reinterpret_cast<HostContext>(&tags[1]);
  ASSERT_EQ(session_.Start(first), 0);
  struct Row {
    const char* what;
    bool stopBefore;
    HostContext context;
  };
  const Row rows[] = {{"without a stop", false, second}, {"after a stop", true, first}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    if (row.stopBefore) {
      ASSERT_EQ(session_.Stop(), 0);
      EXPECT_TRUE(standin::HelpLocations().empty());
    }
    std::vector<HostContext> expected = application_.ContextsSeen();
    expected.insert(expected.end(), {row.context, row.context});  // entry 31, then entry 71
    ASSERT_EQ(session_.Start(row.context), 0);
    EXPECT_EQ(application_.ContextsSeen(), expected);
    ASSERT_EQ(standin::HelpLocations().size(), 1u);
    EXPECT_EQ(standin::HelpLocations()[0].path, kHelpFolder);
  }
  // Started again and never stopped: unloading leaves the note.
  standin::ClearDebugOutputs();
  session_.Unload();
  EXPECT_EQ(standin::DebugOutputs().size(), 2u);
}

// Each null entry the add-on uses at start-up, and what must still happen.
TEST_F(LifecycleTest, NullEntriesGiveFunctionMissingAndTheRestGoesOn) {
  struct Row {
    int entry;
    HostResult registerResult;
    HostResult startResult;
    const char* helpPath;
  };
  const Row rows[] = {
      {kEntryRegisterMenu, kFunctionMissing, 0, kHelpFolder},
      {kEntryInstallMenuHandler, 0, kFunctionMissing, kHelpFolder},
      {kEntryEnvironment, 0, 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry);
    session_.Unload();
    std::string error;
    ASSERT_TRUE(session_.Load(standin::DefaultModulePath(), &error));
    session_.FetchExports(&exports_);
    session_.SetImports(TableWithout(row.entry));
    const size_t registered = application_.Registrations().size();
    EXPECT_EQ(session_.RegisterMenu(), row.registerResult);
    EXPECT_EQ(application_.Registrations().size(), registered + (row.registerResult == 0 ? 1 : 0));
    EXPECT_EQ(session_.Start(application_.Context()), row.startResult);
    ASSERT_EQ(standin::HelpLocations().size(), 1u);
    EXPECT_EQ(standin::HelpLocations()[0].path, row.helpPath);
    // The context was stored whatever the installation gave: unloading now leaves the note.
    standin::ClearDebugOutputs();
    session_.Unload();
    EXPECT_EQ(standin::DebugOutputs().size(), 2u);
    standin::ClearHelpLocations();
    ASSERT_TRUE(session_.Load(standin::DefaultModulePath(), &error));
  }
}

TEST_F(LifecycleTest, ASecondHostTableReplacesTheFirst) {
  struct Row {
    const char* what;
    HostFunctionTable first;
    HostFunctionTable second;
    HostResult result;
  };
  const Row rows[] = {
      {"full, then none", application_.Table(), HostFunctionTable{}, kFunctionMissing},
      {"none, then full", HostFunctionTable{}, application_.Table(), 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(session_.SetImports(row.first), 0);
    EXPECT_EQ(session_.SetImports(row.second), 0);
    EXPECT_EQ(session_.RegisterMenu(), row.result);
  }
  EXPECT_EQ(application_.Registrations().size(), 1u);
}

}  // namespace
}  // namespace shelltest
