// TEdit: a one-line text field.
//
// Typing inserts at the caret (replacing the selection); Backspace and Delete
// remove; Left/Right (by word with Ctrl), Home and End move the caret, and
// with Shift they extend the selection; Ctrl+A selects everything; Ctrl+C,
// Ctrl+X and Ctrl+V copy, cut and paste through the system clipboard. A press
// puts the caret under the pointer, a drag selects, a double-click selects a
// word. The text scrolls sideways to keep the caret in view.
//
// Positions (CaretPosition, SelStart, SelLength) count characters (code
// points), not bytes. OnChangeTracking follows every change of the text;
// OnChange comes on Enter and when the focus leaves, if the text changed.
//
// The look's parts: "content" (the text area; edit buttons stand at its right
// end), "text" (hidden: its settings are the text's font and colour) and
// "selection" (hidden: its fill colour marks selected text).
#pragma once

#include <string>

#include "fmx/stdctrls/ControlTimer.h"
#include "fmx/styles/StyledControl.h"

namespace fmx {

class TEdit : public TTextControl {
  FMX_CLASS(TEdit, TTextControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TEdit(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;
  bool AccessibleText(TAccessibleText& text) const override;
  bool SetAccessibleSelection(int start, int end) override;

  void SetText(const std::string& t) override;
  // Shown in grey while the edit is empty.
  const std::string& TextPrompt() const { return textPrompt_; }
  void SetTextPrompt(const std::string& p);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool r) { readOnly_ = r; }
  // The most characters the text may hold; 0 for no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int m);

  // ---- caret and selection
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int pos);  // also clears the selection
  int SelStart() const;
  int SelLength() const;
  void SetSelStart(int pos);  // an empty selection at pos
  void SetSelLength(int length);
  std::string SelText() const;
  void SelectAll();

  // ---- editing
  // Replaces the selection with `text` (typing and pasting go through here).
  void InsertText(const std::string& text);
  void DeleteSelection();
  void CopyToClipboard() const;
  void CutToClipboard();
  void PasteFromClipboard();

  TNotifyEvent OnChange;
  TNotifyEvent OnChangeTracking;

  // The text area in the edit's coordinates.
  TRectF TextArea() const;
  // The caret position nearest to a local x.
  int PositionAt(float x) const;
  // Whether the caret is drawn right now (it blinks while focused).
  bool CaretShown() const { return caretShown_ && IsFocused(); }

  static constexpr int BlinkMs = 500;

 protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void DoRealign() override;
  void PaintChildren(TCanvas& canvas) override;
  void DoKeyDown(int& key, char32_t& keyChar, TShiftState shift) override;
  void DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
  void DoMouseMove(TShiftState shift, float x, float y) override;
  void DoMouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
  void DoDblClick() override;
  void DoEnter() override;
  void DoExit() override;
  void CaptureLost() override { selecting_ = false; }

 private:
  std::u32string Chars() const;
  // Puts the caret at `pos`; with `extend` the selection anchor stays.
  void MoveCaret(int pos, bool extend);
  void ReplaceChars(const std::u32string& chars, int caret);
  float XOf(int pos) const;  // offset of a position from the text's start
  float TextOrigin() const;  // local x where the text starts
  void KeepCaretVisible();
  void RestartBlink();
  void RaiseChange();
  int WordStart(int pos) const;
  int WordEnd(int pos) const;

  std::string textPrompt_;
  bool readOnly_ = false;
  int maxLength_ = 0;
  int caret_ = 0;
  int anchor_ = 0;
  float scrollX_ = 0;
  bool selecting_ = false;
  bool modified_ = false;
  bool caretShown_ = true;
  bool changingText_ = false;
  TAlphaColor selectionColor_ = 0x803399FF;
  TControl* content_ = nullptr;
  TControlTimer blink_;
};

}  // namespace fmx
