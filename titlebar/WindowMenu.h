// The window's menu: restore, move, size, minimize, maximize and close.
//
// A right click on the strip's caption and Alt+Space ask the window system
// for its own menu of the window; where it has none (openbox, weston, sway)
// the title bar shows this one, drawn like its other menus: a panel of items
// that the pointer highlights and clicks, Up, Down, Home and End move over,
// Return and Space choose and Escape closes, and that screen readers meet as
// a popup menu of menu items.
//
// Minimize, maximize, restore and close are the caption glyphs' own clicks,
// so the glyph shows what they did. Move and size are handed to the window
// system while a button is held on the item (a press on "Move" and a drag
// move the window); chosen with the keys where the window places itself,
// the arrows move or size it by steps until Return (keep) or Escape (back to
// where it was).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fmx/Accessibility.h"
#include "fmx/Brush.h"
#include "fmx/Form.h"
#include "fmx/shapes/Rectangle.h"
#include "fmx/styles/Label.h"

class TWindowMenu : public fmx::TObject {
 public:
  enum class TCommand { Restore, Move, Size, Minimize, Maximize, Close };

  // How the panel and its items look: the panel's fill and stroke, and an
  // item's brushes with and without the highlight.
  struct TLook {
    const fmx::TRectangle* Panel = nullptr;
    const fmx::TBrush* HighlightFill = nullptr;
    const fmx::TStrokeBrush* HighlightStroke = nullptr;
    const fmx::TBrush* StandardFill = nullptr;
    const fmx::TStrokeBrush* StandardStroke = nullptr;
  };
  // The caption glyphs whose clicks minimize, maximize or restore, and close.
  struct TGlyphs {
    fmx::TControl* Minimize = nullptr;
    fmx::TControl* Maximize = nullptr;
    fmx::TControl* Close = nullptr;
  };

  // `holder` is the strip's frame: the panel is shown among its children,
  // and `strip` is where the keys open the menu (under its left end).
  TWindowMenu(fmx::TCustomForm& form, fmx::TControl& holder, const fmx::TControl& strip,
              const TLook& look, const TGlyphs& glyphs);
  ~TWindowMenu() override;
  TWindowMenu(const TWindowMenu&) = delete;
  TWindowMenu& operator=(const TWindowMenu&) = delete;

  // ---------------------------------------------------------------- entry points
  // The caption's press, move and release (form coordinates): a right
  // button pressed and released without dragging the window opens the menu
  // where it was released.
  void CaptionPressed(fmx::TMouseButton button, fmx::TPointF at);
  void CaptionMoved(fmx::TPointF at);
  void CaptionReleased(fmx::TMouseButton button, fmx::TPointF at);
  // Alt+Space: the menu under the strip's left end, its first item
  // highlighted.
  void OpenFromKeys();
  // The window system's menu at `at`, or this one where it has none.
  void Open(fmx::TPointF at, bool byKeys);
  void Close();
  bool IsOpen() const;
  // A key while the menu is open or the keys move or size the window: true
  // when it was used.
  bool Key(int key, fmx::TShiftState shift);
  // Alt+Space is the window menu's key, wherever the window system leaves
  // it to the program.
  static bool IsMenuKey(int key, fmx::TShiftState shift);

  // ---------------------------------------------------------------- screen readers
  // The panel is a popup menu of menu items under the holder.
  bool Describe(const fmx::TControl& part, fmx::TAccessibleInfo& info) const;
  bool Children(const fmx::TControl& part, std::vector<fmx::TControl*>& children) const;
  bool Parent(const fmx::TControl& part, fmx::TFmxObject*& parent) const;
  std::optional<bool> Action(fmx::TControl& part, fmx::TAccessibleAction action);

  // ---------------------------------------------------------------- what it shows
  fmx::TRectangle* Panel() const { return panel_.get(); }
  fmx::TRectangle* Item(TCommand command) const;
  fmx::TRectangle* Highlighted() const { return highlighted_.Get(); }
  // Whether the command can act on the window as it is now.
  bool Enabled(TCommand command) const;
  // The keys move or size the window (after "Move" or "Size" from the keys).
  bool KeysMoveOrSize() const { return keyMode_.has_value(); }

 private:
  struct TEntry {
    TCommand Command;
    const char* Caption;
    const char* Glyph;  // in the caption glyphs' font
  };
  static const TEntry kEntries[6];

  void Build(const TLook& look);
  void Place(fmx::TPointF at);
  void Refresh();
  void Highlight(fmx::TRectangle* item);
  void Step(int step);
  void Choose(fmx::TRectangle& item, bool byKeys);
  void Run(TCommand command, bool byKeys);
  void ClickGlyph(fmx::TControl* glyph);
  std::optional<TCommand> CommandOf(const fmx::TControl& item) const;
  void ForgetCaptionPress();

  // Slots of the items and the form.
  void ItemEnter(fmx::TObject* sender);
  void ItemLeave(fmx::TObject* sender);
  void ItemDown(fmx::TObject* sender, fmx::TMouseButton button, fmx::TShiftState shift, float x,
                float y);
  void ItemClick(fmx::TObject* sender);
  void FormPress(fmx::TObject* target);

  // The keys' move or size: where it started and what the arrows change.
  struct TKeyMode {
    TCommand Command;
    int Left, Top, Width, Height;
  };
  bool KeyModeKey(int key);
  // Ends the keys' move or size where the window is.
  void EndKeyMode();

  fmx::TCustomForm& form_;
  fmx::TControl& holder_;
  const fmx::TControl& strip_;
  TLook look_;
  TGlyphs glyphs_;
  std::unique_ptr<fmx::TRectangle> panel_;
  std::vector<fmx::TRectangle*> items_;  // in kEntries' order, owned by the panel
  fmx::TWeak<fmx::TRectangle> highlighted_;
  fmx::TWeak<fmx::TControl> focusBefore_;
  std::optional<TKeyMode> keyMode_;
  bool openedByKeys_ = false;
  // The caption's right press that may open the menu at its release.
  std::optional<fmx::TPointF> rightPress_;
};
