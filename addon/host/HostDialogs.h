// The add-on's view of the host's dialog toolkit: event sources, the modal dialog built from
// a dialog resource, its items, the events they send and the observers that receive them.
#pragma once
#include <cstdint>
#include "addon/host/HostApi.h"
#include "addon/host/HostResources.h"
#include "addon/host/HostTypes.h"
#include "addon/host/Win32.h"

class HostDialog;
class HostItem;
class HostButton;
class HostPushRadio;
class HostMultiSelListBox;
class HostObserver;
class HostCompoundItemObserver;
struct HostToolkitAccess;  // the toolkit's own access to the classes' state

// Responses of a closed dialog.
constexpr int16_t kDialogAccept = 1;
constexpr int16_t kDialogCancel = 2;

// List box rows are 16-bit signed numbers from 1.
constexpr int16_t kListMaxItems = 32767;

// ---- Event sources --------------------------------------------------------------------

// Anything observers attach to. Observers are kept in the order they were attached; an
// observer still attached when its source goes is released from it.
class HOST_API HostEventSource {
 public:
  HostEventSource(const HostEventSource&) = delete;
  HostEventSource& operator=(const HostEventSource&) = delete;
  virtual ~HostEventSource();

 protected:
  HostEventSource();
  void AttachObserver(HostObserver* observer);
  void DetachObserver(HostObserver* observer);

 private:
  friend struct HostToolkitAccess;
  struct Observers;
  Observers* observers_;
};

// The panel: a window the user works in; its observers hear of it opening and closing.
class HostPanelObserver;
class HOST_API HostPanel : public HostEventSource {
 public:
  void Attach(HostPanelObserver& observer);
  void Detach(HostPanelObserver& observer);

 protected:
  HostPanel() = default;
};

// A dialog over a dialog resource. Its id is the resource number, or 0 when the resource did
// not load; items bound to a dialog whose resource did not load do nothing.
class HOST_API HostDialog : public HostPanel {
 public:
  ~HostDialog() override;
  int16_t GetId() const;
  // Asks the running dialog to close with `response` (kDialogAccept or kDialogCancel).
  void PostCloseRequest(int16_t response);

 protected:
  HostDialog(int16_t resourceId, int16_t module);

 private:
  friend struct HostToolkitAccess;
  struct Data;
  Data* data_;
};

class HOST_API HostModalDialog : public HostDialog {
 public:
  // `module` is a resource module id, kActiveResourceModule for the active one.
  explicit HostModalDialog(int16_t resourceId, int16_t module = kActiveResourceModule);
  ~HostModalDialog() override;
  // Runs the dialog until it closes; true when it closed with kDialogAccept.
  bool Invoke();
};

// ---- Items ------------------------------------------------------------------------------

// An item of a dialog, bound by its number. Binding an item whose number is missing from
// the dialog's resource, or whose kind there is another, throws HostException.
class HOST_API HostItem : public HostEventSource {
 public:
  ~HostItem() override;
  HostDialog* GetDialog() const;
  int16_t GetItemNumber() const;

 protected:
  HostItem(HostDialog& dialog, int16_t itemNumber, uint16_t kindCode);
  // Attaches or detaches the compound observer as this item's kind of observer, when it is one.
  virtual void AttachCompound(HostCompoundItemObserver& observer) = 0;
  virtual void DetachCompound(HostCompoundItemObserver& observer) = 0;

 private:
  friend class HostCompoundItemObserver;
  friend struct HostToolkitAccess;
  struct Data;
  Data* data_;
};

class HostButtonObserver;
class HOST_API HostButton : public HostItem {
 public:
  HostButton(HostDialog& dialog, int16_t itemNumber);
  void Attach(HostButtonObserver& observer);
  void Detach(HostButtonObserver& observer);

 protected:
  void AttachCompound(HostCompoundItemObserver& observer) override;
  void DetachCompound(HostCompoundItemObserver& observer) override;
};

class HOST_API HostStaticText : public HostItem {
 public:
  HostStaticText(HostDialog& dialog, int16_t itemNumber);
  void SetText(const char* text);
  const char* GetText() const;

 protected:
  void AttachCompound(HostCompoundItemObserver& observer) override;
  void DetachCompound(HostCompoundItemObserver& observer) override;
};

// A push-radio: selecting it clears the other push-radios of its group.
class HostRadioItemObserver;
class HOST_API HostPushRadio : public HostItem {
 public:
  HostPushRadio(HostDialog& dialog, int16_t itemNumber);
  void Select();
  bool IsSelected() const;
  void Attach(HostRadioItemObserver& observer);
  void Detach(HostRadioItemObserver& observer);

 protected:
  void AttachCompound(HostCompoundItemObserver& observer) override;
  void DetachCompound(HostCompoundItemObserver& observer) override;
};

// A list box of rows in columns, several rows selectable. Rows and columns are numbered
// from 1; owner-drawn columns are painted by the list item update event.
class HostListBoxObserver;
class HOST_API HostMultiSelListBox : public HostItem {
 public:
  HostMultiSelListBox(HostDialog& dialog, int16_t itemNumber);

  void SetColumnCount(int16_t count);
  int16_t GetColumnCount() const;
  void SetColumnGeometry(int16_t column, int16_t begin, int16_t end, int16_t justification,
                         int16_t truncation);
  void SetColumnOwnerDrawn(int16_t column, bool ownerDrawn);
  void SetSearchColumn(int16_t column);
  int16_t GetSearchColumn() const;
  int16_t GetItemWidth() const;
  int16_t GetItemHeight() const;

  // Appends an empty row; false, with nothing added, when the list holds kListMaxItems rows.
  bool AppendItem();
  bool AppendSeparator();
  int16_t GetItemCount() const;
  bool IsSeparator(int16_t item) const;
  void SetItemText(int16_t item, int16_t column, const char* text);
  // The text of (item, column); empty for a cell without text or out of range.
  const char* GetItemText(int16_t item, int16_t column) const;

  // Drawing is suspended until EnableDraw; Redraw, and EnableDraw itself, repaint the rows in
  // view.
  void DisableDraw();
  void EnableDraw();
  void Redraw();

  void SelectItem(int16_t item);
  void DeselectItem(int16_t item);
  bool IsItemSelected(int16_t item) const;
  int16_t GetSelectedCount() const;
  // Writes up to `maxCount` selected rows, in ascending order, and returns how many it wrote.
  int16_t GetSelectedItems(int16_t* items, int16_t maxCount) const;

  void Attach(HostListBoxObserver& observer);
  void Detach(HostListBoxObserver& observer);

 protected:
  void AttachCompound(HostCompoundItemObserver& observer) override;
  void DetachCompound(HostCompoundItemObserver& observer) override;
};

// ---- Events -------------------------------------------------------------------------------

struct HostPanelOpenEvent {
  HostPanel* source;
};
struct HostPanelCloseEvent {
  HostPanel* source;
  int16_t response;
};
struct HostButtonClickEvent {
  HostButton* source;
};
struct HostRadioItemChangeEvent {
  HostPushRadio* source;
};
struct HostListBoxSelectionEvent {
  HostMultiSelListBox* source;
  int16_t listItem;
};
struct HostListBoxDoubleClickEvent {
  HostMultiSelListBox* source;
  int16_t listItem;
};
struct HostDragEvent {
  HostItem* source;
  int16_t listItem;
};

// One cell of an owner-drawn column to paint. The device context's origin is the cell's
// top-left corner.
class HOST_API HostListBoxItemUpdateEvent {
 public:
  HostListBoxItemUpdateEvent(HostMultiSelListBox* source, int16_t listItem, int16_t column,
                             int16_t width, int16_t height, HDC drawContext);
  HostMultiSelListBox* GetSource() const { return source_; }
  int16_t GetListItem() const { return listItem_; }
  int16_t GetColumn() const { return column_; }
  bool IsSeparator() const;
  int16_t GetWidth() const { return width_; }
  int16_t GetHeight() const { return height_; }
  HDC GetDrawContext() const { return drawContext_; }

 private:
  HostMultiSelListBox* source_;
  int16_t listItem_;
  int16_t column_;
  int16_t width_;
  int16_t height_;
  HDC drawContext_;
};

// ---- Observers ----------------------------------------------------------------------------

// Counts the sources it is attached to: destroying an observer that is still attached is a
// fault of its owner, and the stand-in stops the program there and says so.
class HOST_API HostObserver {
 public:
  HostObserver(const HostObserver&) = delete;
  HostObserver& operator=(const HostObserver&) = delete;
  virtual ~HostObserver();

 protected:
  HostObserver() = default;

 private:
  friend class HostEventSource;
  friend struct HostToolkitAccess;
  int32_t attachments_ = 0;
};

// Every handler's default is the toolkit's own handling: nothing, except that a close
// request from the close box or Escape closes the dialog with kDialogCancel.
class HOST_API HostPanelObserver : public HostObserver {
 public:
  virtual void PanelOpened(const HostPanelOpenEvent& event);
  virtual void PanelCloseRequested(const HostPanelCloseEvent& event);
};

class HOST_API HostButtonObserver : public HostObserver {
 public:
  virtual void ButtonClicked(const HostButtonClickEvent& event);
};

class HOST_API HostListBoxDragSourceObserver {
 public:
  virtual ~HostListBoxDragSourceObserver();
  virtual void ListBoxDragStarting(const HostDragEvent& event);
};
class HOST_API HostListBoxDropTargetObserver {
 public:
  virtual ~HostListBoxDropTargetObserver();
  virtual void ListBoxDropped(const HostDragEvent& event);
};
class HOST_API HostListBoxObserver : public HostObserver,
                                     public HostListBoxDragSourceObserver,
                                     public HostListBoxDropTargetObserver {
 public:
  virtual void ListBoxSelectionChanged(const HostListBoxSelectionEvent& event);
  virtual void ListBoxDoubleClicked(const HostListBoxDoubleClickEvent& event);
  virtual void ListBoxItemUpdate(const HostListBoxItemUpdateEvent& event);
};

class HOST_API HostRadioItemDragSourceObserver {
 public:
  virtual ~HostRadioItemDragSourceObserver();
  virtual void RadioItemDragStarting(const HostDragEvent& event);
};
class HOST_API HostRadioItemDropTargetObserver {
 public:
  virtual ~HostRadioItemDropTargetObserver();
  virtual void RadioItemDropped(const HostDragEvent& event);
};
class HOST_API HostRadioItemObserver : public HostObserver,
                                       public HostRadioItemDragSourceObserver,
                                       public HostRadioItemDropTargetObserver {
 public:
  virtual void RadioItemChanged(const HostRadioItemChangeEvent& event);
};

// Attaches the object it is part of to every item of a dialog whose kind of observer the
// object is (button, list box or radio item observer), and detaches it again.
class HOST_API HostCompoundItemObserver {
 public:
  virtual ~HostCompoundItemObserver();
  void AttachToAllItems(HostDialog& dialog);
  void DetachFromAllItems(HostDialog& dialog);
};
