// The scripted user of modal dialogs: what happens, in order, once the next modal dialog has
// opened; and the report of the last modal dialog that ran. Alerts are answered through
// standin::AnswerAlert.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "addon/host/HostApi.h"
#include "addon/host/Win32.h"

namespace standin {

struct DialogAction {
  enum Kind {
    kClickRadio,       // item
    kSelectRows,       // rows, added to the selection
    kSelectRowsNamed,  // names: the first row whose searched column holds each text
    kSelectAllRows,
    kDeselectRows,     // rows
    kDeselectAllRows,
    kScrollList,       // rows: the one row to bring to the top of the view
    kPressButton,      // item
    kCloseBox,
  };
  Kind kind;
  int16_t item = 0;
  std::vector<int16_t> rows;
  std::vector<std::string> names;  // code page 1251
};

HOST_API DialogAction ClickRadio(int16_t item);
HOST_API DialogAction SelectRows(std::vector<int16_t> rows);
HOST_API DialogAction SelectRowsNamed(std::vector<std::string> names);
HOST_API DialogAction SelectAllRows();
HOST_API DialogAction DeselectRows(std::vector<int16_t> rows);
HOST_API DialogAction DeselectAllRows();
HOST_API DialogAction ScrollList(int16_t topRow);
HOST_API DialogAction PressButton(int16_t item);
HOST_API DialogAction CloseBox();

// The actions for the next modal dialog, which takes them all. When they run out with the
// dialog still open, the dialog is closed as its close box would close it.
HOST_API void ScriptDialog(std::vector<DialogAction> actions);
HOST_API void ClearDialogScript();

// A row as the dialog left it. Its swatch is painted afresh for the report, whether the row
// was ever in view or not.
struct DialogRowReport {
  std::string text;                // the text of the row's searched column
  // The colour painted at the centre of its first owner-drawn cell at the close; none when
  // nothing was painted there (no such column, or the add-on filled no swatch, as when its
  // brush could not be made), never the background shown through.
  std::optional<COLORREF> swatch;
};

// One column of the list box as the dialog left it set up.
struct DialogColumnReport {
  int16_t begin = 0;
  int16_t end = 0;
  int16_t justification = 0;
  int16_t truncation = 0;
  bool ownerDrawn = false;
};

struct DialogReport {
  bool shown = false;  // false when the dialog resource did not load
  int16_t resourceId = 0;
  std::vector<std::string> itemTexts;   // by item number from 1: each item's text at the close
  std::vector<DialogColumnReport> columns;  // of the dialog's first list box
  std::vector<DialogRowReport> rows;    // of the dialog's first list box
  std::vector<int16_t> selectedRows;
  std::vector<std::string> unmatchedNames;  // names of kSelectRowsNamed that no row held
  int16_t response = 0;
};

// How many modal dialogs were asked to run since the last ClearDialogReports, and the last.
HOST_API int32_t ModalDialogsRun();
HOST_API const DialogReport& LastModalDialog();
// The last report itself, moved out, so that a host keeping it copies no row; what stays is
// the report of a dialog not shown.
HOST_API DialogReport TakeLastModalDialog();
HOST_API void ClearDialogReports();

}  // namespace standin
