// Observers: attached to a dialog and all its items, the events each receives in the order
// the scripted user causes them, detaching, and the stop for an observer destroyed attached.
#include <string>
#include <vector>

#include "tests/standin/toolkit/ToolkitFixture.h"

namespace testdialogs {
namespace {

using ObserversTest = ToolkitTest;

class Recorder : public HostPanelObserver,
                 public HostButtonObserver,
                 public HostListBoxObserver,
                 public HostRadioItemObserver,
                 public HostCompoundItemObserver {
 public:
  explicit Recorder(HostDialog& dialog) : dialog_(dialog) {
    dialog_.Attach(static_cast<HostPanelObserver&>(*this));
    AttachToAllItems(dialog_);
  }
  void DetachAll() {
    dialog_.Detach(static_cast<HostPanelObserver&>(*this));
    DetachFromAllItems(dialog_);
  }

  void PanelOpened(const HostPanelOpenEvent& event) override {
    log.push_back(event.source == &dialog_ ? "opened" : "opened elsewhere");
  }
  void PanelCloseRequested(const HostPanelCloseEvent& event) override {
    log.push_back("close " + std::to_string(event.response));
  }
  void ButtonClicked(const HostButtonClickEvent& event) override {
    log.push_back("button " + std::to_string(event.source->GetItemNumber()));
    dialog_.PostCloseRequest(event.source->GetItemNumber());
  }
  void RadioItemChanged(const HostRadioItemChangeEvent& event) override {
    log.push_back("radio " + std::to_string(event.source->GetItemNumber()));
  }
  void ListBoxSelectionChanged(const HostListBoxSelectionEvent& event) override {
    log.push_back("row " + std::to_string(event.listItem));
  }

  std::vector<std::string> log;

 private:
  HostDialog& dialog_;
};

TEST_F(ObserversTest, EveryItemKindReachesTheCompoundObserverInScriptOrder) {
  BoundDialog bound;
  bound.list.AppendItem();
  bound.list.AppendItem();
  Recorder recorder(bound.dialog);
  standin::ScriptDialog({standin::ClickRadio(5), standin::SelectRows({2}), standin::PressButton(1),
                         standin::PressButton(2)});
  EXPECT_TRUE(bound.dialog.Invoke());
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"opened", "radio 5", "row 2", "button 1"}));
  EXPECT_TRUE(bound.radioB.IsSelected());
  recorder.DetachAll();
}

TEST_F(ObserversTest, ADetachedObserverHearsNothing) {
  BoundDialog bound;
  Recorder recorder(bound.dialog);
  recorder.DetachAll();
  standin::ScriptDialog({standin::ClickRadio(4), standin::PressButton(1)});
  EXPECT_FALSE(bound.dialog.Invoke());
  EXPECT_TRUE(recorder.log.empty());
  EXPECT_EQ(standin::LastModalDialog().response, kDialogCancel);
}

TEST_F(ObserversTest, TheCloseBoxIsHeardAndClosesWithCancel) {
  BoundDialog bound;
  Recorder recorder(bound.dialog);
  standin::ScriptDialog({standin::CloseBox(), standin::PressButton(1)});
  EXPECT_FALSE(bound.dialog.Invoke());
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"opened", "close 2"}));
  recorder.DetachAll();
}

TEST_F(ObserversTest, DestroyingAnAttachedObserverStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        BoundDialog bound;
        Recorder recorder(bound.dialog);
      },
      "destroyed while attached");
}

}  // namespace
}  // namespace testdialogs
