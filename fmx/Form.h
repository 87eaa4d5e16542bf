// TCustomForm and TForm: a top-level window and the root of its controls.
// The window, layout, styles and painting are in Form.cpp; the pointer's
// dispatch in FormPointer.cpp (the resize band in FormChrome.cpp), the keys'
// in FormKeys.cpp, the focus in FormFocus.cpp and FormTabOrder.cpp, and
// VELMORA_DEBUG_INPUT's trace in InputTrace.cpp.
//
// Pointer dispatch lives in one place, the form. Its guarantees:
//  * The target of a pointer event is the topmost visible, enabled control
//    whose HitTest is true under the event's own point
//    (TControl::ObjectAtPoint), or the control that holds the capture.
//  * When the control under the pointer changes, the old control's leave
//    comes before the new control's enter.
//  * Every move, press, release and double-click first settles the hover at
//    its point: if the control under it is not the hovered one, the hovered
//    control's leave and the new control's enter run before the event is
//    delivered, so a press at rest never goes to a control that has moved
//    away or been hidden.
//  * A press is first shown to the press observers (with the target as
//    sender), then calls the target's OnMouseDown, then consults its
//    AutoCapture.
//    While a control holds the capture, moves and the release go to it and the
//    hovered control does not change.
//  * A release ends the capture, then calls OnMouseUp, then OnClick when the
//    press and the release hit the same control (left button).
//  * The second press of a double-click calls OnMouseDown before OnDblClick.
//  * Slots are read when the event fires. Every callback may hide, move or
//    destroy controls: the form re-checks its weak references after each.
//  * The pointer found over the window without a move (it entered, or the
//    window appeared or changed state under it) settles the hover at its
//    point like a move does, without the move itself; not while a capture
//    holds.
//  * GetHovered() keeps reporting a control that was hidden under the pointer
//    until the next pointer event; the pointer leaving the window raises the
//    leave and clears it.
//  * When the window moves, resizes or changes state, or a control moves
//    while the pointer rests on the window, the hover is settled again at the
//    pointer's place once the current event is done: leave and enter only,
//    no move. Not while a capture holds, and not away from a hidden control.
//  * The resize band of a window that draws its own frame (ChromePartAt) is
//    the frame's, not a control's: while no capture holds and no button is
//    held, the pointer over it hovers no control (the hovered control's
//    leave runs as the pointer reaches the band) and shows the edge's resize
//    cursor. A left press there hands the resize to the window system and
//    reaches nothing, neither the control beneath nor the press observers,
//    and neither does its release. Where the window system has no such
//    resize, and for the other buttons, the press is dispatched as anywhere
//    else.
//  * An exception escaping a handler goes to Application.HandleException.
//
// Key dispatch. A key press passes these steps in order until one of them
// consumes it (sets both key and keyChar to 0):
//  1. the form's OnKeyDown, when the form's KeyPreview is set;
//  2. every shown, enabled control whose KeyPreview is set, in tree order
//     (DoPreviewKeyDown): a frame sees the keys of the whole form;
//  3. the focused control (DoKeyDown);
//  4. the form: Tab and Shift+Tab move the focus by tab order.
// A key release passes steps 1 to 3 (OnKeyUp, DoPreviewKeyUp, DoKeyUp).
//
// Focus. Any control may be given the focus in code (SetFocused); a press
// focuses a CanFocus control that has PressFocus, and Tab visits the shown,
// enabled controls that are CanFocus and TabStop and that a person can see
// (fmx/Seen.h), in the order of FormTabOrder.cpp. Focus observers hear of
// every change. The form remembers whether the focus came by the keys (Tab):
// a control that hides its focus from the pointer still shows it then.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fmx/Accessibility.h"
#include "fmx/Control.h"
#include "fmx/Platform.h"

namespace fmx {

// How a control got the focus: by the keys (Tab), or by a press or code.
enum class TFocusCause { Other, Keys };

class TCustomForm : public TFmxObject, public platform::IFormWindowHost {
  FMX_CLASS(TCustomForm, TFmxObject)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TCustomForm(TComponent* owner = nullptr);
  ~TCustomForm() override;

  // ================================================================ window
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  TFmxFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFmxFormBorderStyle b);
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  void SetClientWidth(int w) { SetClientSize(w, clientHeight_); }
  void SetClientHeight(int h) { SetClientSize(clientWidth_, h); }
  void SetClientSize(int w, int h);
  // The client area never gets smaller than this, by the program or by the
  // user (the window system is told too).
  int MinClientWidth() const { return minClientWidth_; }
  int MinClientHeight() const { return minClientHeight_; }
  void SetMinClientSize(int w, int h);
  // The window's place on the screen. Until the window is first shown the
  // system places it; Left and Top set before then are not applied.
  int Left() const { return left_; }
  int Top() const { return top_; }
  void SetLeft(int l);
  void SetTop(int t);
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState s);
  void SetIcon(const std::string& resourcePath);
  void Show();
  void Hide();
  bool Visible() const;
  // Shows the form as a dialog over the application's main form and handles
  // events until it is closed; the program's other windows take no input
  // meanwhile.
  void ShowModal();
  // Closes the window; closing the main form ends the program.
  void Close();
  bool IsClosed() const { return closed_; }
  platform::IFormWindow& Window() { return *window_; }

  // ================================================================ the window's own frame
  // A form whose window has no system frame may draw its own: whoever draws
  // the caption strip (a title bar frame) sets itself here while it lives
  // and tells what lies where on it. While one is set and the window is in
  // its normal state, a band along the window's edges resizes it (thinner
  // where it crosses the caption, and never over the caption's buttons or
  // controls).
  void SetWindowChrome(IWindowChrome* chrome) { chrome_ = chrome; }
  IWindowChrome* WindowChrome() const { return chrome_; }
  // What the point of the client area is to the window system.
  TChromePart ChromePartAt(TPointF p) const;
  static constexpr TResizeBand kResizeBand{6, 16};
  static constexpr TResizeBand kCaptionResizeBand{3, 16};

  // ================================================================ styles
  // The looks come from the styler the styles module installs
  // (fmx/FormStyler.h). The style book, a TStyleBook of that module, is
  // where the form's looks are found first.
  TComponent* StyleBook() const { return styleBook_.Get(); }
  void SetStyleBook(TComponent* book);
  // Re-applies the style of every styled control (a new style book or a new
  // application style).
  void Restyle();
  // Applies styles still missing and keeps the background object first.
  void EnsureStyled();
  // The object built from "backgroundstyle", or none before the first paint.
  TControl* BackgroundObject() const { return background_.Get(); }

  // ================================================================ dispatch
  // Entry points that platform input takes (and tests drive). Client
  // coordinates.
  void MouseMove(TShiftState shift, float x, float y);
  void MouseDown(TMouseButton button, TShiftState shift, float x, float y,
                 bool doubleClick = false);
  void MouseUp(TMouseButton button, TShiftState shift, float x, float y);
  void MouseLeave();
  void PointerAt(float x, float y);
  void MouseWheel(TShiftState shift, float x, float y, int delta);
  void KeyDown(int& key, char32_t& keyChar, TShiftState shift);
  void KeyUp(int& key, char32_t& keyChar, TShiftState shift);
  // Step 1 of key dispatch: the form's own key events see keys first.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool k) { keyPreview_ = k; }
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;

  // Observers see every press that has a target before the target does,
  // with the target as sender, in the order they were added: a popup that
  // must close on a press outside it, whatever the press hits.
  void AddPressObserver(const TNotifyEvent& observer);
  void RemovePressObserver(const TNotifyEvent& observer);

  TControl* GetHovered() const { return hovered_.Get(); }
  TControl* Captured() const { return captured_.Get(); }
  TControl* Focused() const { return focused_.Get(); }
  void SetCaptured(TControl* c);
  void ReleaseCapture();
  void SetFocused(TControl* c, TFocusCause cause = TFocusCause::Other);
  // How the focused control got the focus.
  TFocusCause FocusCause() const { return focusCause_; }
  // Moves the focus to the next (or previous) focusable control by tab order.
  void FocusNext(bool backward = false);
  // The controls Tab visits, in tab order (none wholly outside the client
  // area).
  std::vector<TControl*> TabOrderList() const;
  // Observers hear of every change of the focused control, after it, with
  // the newly focused control as sender (none when the focus is cleared), in
  // the order they were added.
  void AddFocusObserver(const TNotifyEvent& observer);
  void RemoveFocusObserver(const TNotifyEvent& observer);
  // Whether the window has the keyboard. Observers hear of every change,
  // with the form as sender: a window that loses the keyboard does not see
  // the release of the keys held then (a window manager that takes
  // Alt+Space keeps the Alt's release).
  bool Active() const { return active_; }
  void AddActivationObserver(const TNotifyEvent& observer);
  void RemoveActivationObserver(const TNotifyEvent& observer);
  // A click without the pointer (keyboard): the control's OnClick runs
  // through the same guard as a pointer click. Hidden or disabled controls
  // ignore it.
  void PerformClick(TControl& control);
  // The pointer's input on a control without the pointer (accessibility,
  // keys): the press, the release and the click a pointer would make at the
  // control's centre, through the same steps as a real one (press observers,
  // PressFocus, AutoCapture, guards), and its arrival on the control (the
  // hovered control's leave, then this one's enter). The pointer's own place
  // stays; its next move settles the hover there again. Hidden or disabled
  // controls, and those of another form, ignore them.
  void PressControl(TControl& control, TMouseButton button = TMouseButton::mbLeft);
  void ReleaseControl(TControl& control, TMouseButton button = TMouseButton::mbLeft);
  void ClickControl(TControl& control);
  void HoverControl(TControl& control);
  TControl* ObjectAtPoint(TPointF p) const;
  TPointF MousePos() const { return mousePos_; }
  // Called by a control whose place on the form changed: the hover is
  // settled again at the resting pointer once the current event is done.
  void ControlGeometryChanged();
  // Shows the cursor of the control under the pointer (or the captured one).
  void RefreshCursor();

  // ================================================================ painting
  // Paints the whole client area (styles are applied first).
  void PaintTo(TCanvas& canvas);
  void InvalidateRect(const TRectF& r);
  void Invalidate() { InvalidateRect({0, 0, float(clientWidth_), float(clientHeight_)}); }
  // Repaint requests since creation, and the area of the latest (tests read
  // them).
  long long InvalidateCount() const { return invalidateCount_; }
  TRectF LastInvalidatedRect() const { return lastInvalidated_; }
  // The union of the areas asked for since the last call; the call starts
  // the next collection (tests read what an action repaints).
  TRectF TakeInvalidatedArea();
  // Paints the form into a new picture of its client size.
  TBitmap MakeScreenshot();

  // What screen readers take the window for: a window, or an alert that they
  // read out as soon as it shows.
  virtual TAccessibleRole AccessibleRole() const { return TAccessibleRole::Window; }

  // ================================================================ events
  TNotifyEvent OnCreate;
  TNotifyEvent OnResize;
  TNotifyEvent OnClose;
  TNotifyEvent OnActivate;

  // Lays out the form's controls over the client area.
  void Realign();

  // ---- IFormWindowHost
  void HostPaint(TCanvas& canvas, const TRectF& dirty) override;
  void HostResized(int clientWidth, int clientHeight) override;
  void HostMoved(int left, int top) override;
  void HostWindowStateChanged(TWindowState state) override;
  void HostMouseMove(TShiftState shift, float x, float y) override;
  void HostMouseDown(TMouseButton button, TShiftState shift, float x, float y,
                     bool doubleClick) override;
  void HostMouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
  void HostMouseLeave() override;
  void HostPointerAt(float x, float y) override;
  void HostMouseWheel(TShiftState shift, float x, float y, int delta) override;
  void HostKeyDown(int key, char32_t keyChar, TShiftState shift) override;
  void HostKeyUp(int key, char32_t keyChar, TShiftState shift) override;
  bool HostCloseQuery() override;
  void HostFocusChanged(bool active) override;
  TChromePart HostChromePartAt(float x, float y) override;

 protected:
  void Loaded() override;
  void ChildrenChanged() override;
  // Runs each time the form is about to be shown.
  virtual void DoShow() {}
  // Reads the form's stored layout from a resource (a form class calls it in
  // its constructor after publishing its fields and methods).
  void ReadLayout(const std::string& resourcePath);

 private:
  void SetHovered(TControl* c);
  void UpdateHover(TPointF p);
  // A pointer event at `p`: records the point and settles the hover there.
  void SettlePointer(TPointF p);
  // Runs the hit test again at the resting pointer after the window or a
  // control moved (enter and leave only, no move).
  void ResettleHover();
  // What a press or release at the pointer goes to: the captured control, or
  // the topmost one under the point.
  TControl* PointerTarget() const;
  // A press and a release at `at` (form coordinates) once their target is
  // known: the steps a pointer's and a pointerless one share.
  void DeliverPress(TControl* target, TMouseButton button, TShiftState shift, TPointF at,
                    bool doubleClick);
  void DeliverRelease(TControl* target, TMouseButton button, TShiftState shift, TPointF at);
  bool TakesInputWithoutPointer(const TControl& control) const;
  // The window's own frame in dispatch (FormChrome.cpp): the resize part at
  // `p` while the band may take the pointer, a left press there handed to
  // the window system (true when it took it), and that press's release.
  TChromePart FrameEdgeAt(TPointF p) const;
  bool PressOnFrame(TMouseButton button, TPointF p);
  bool ReleaseOnFrame(TMouseButton button, TPointF p);
  // Step 2 of key dispatch; true when a previewing control consumed the key.
  bool PreviewKey(int& key, char32_t& keyChar, TShiftState shift, bool down);
  void NotifyFocusObservers();

  std::unique_ptr<platform::IFormWindow> window_;
  IWindowChrome* chrome_ = nullptr;
  std::string caption_;
  TFmxFormBorderStyle borderStyle_ = TFmxFormBorderStyle::Sizeable;
  int clientWidth_ = 640;
  int clientHeight_ = 480;
  int minClientWidth_ = 0;
  int minClientHeight_ = 0;
  int left_ = 0;
  int top_ = 0;
  TWindowState windowState_ = TWindowState::wsNormal;
  bool closed_ = false;
  bool shown_ = false;  // placed by the system: Left and Top apply from now on

  TWeak<TComponent> styleBook_;
  TWeak<TControl> background_;
  TWeak<TControl> hovered_;
  TWeak<TControl> captured_;
  TWeak<TControl> focused_;
  TFocusCause focusCause_ = TFocusCause::Other;
  TWeak<TControl> pressed_;
  std::vector<TNotifyEvent> pressObservers_;
  TPointF mousePos_{-1, -1};
  bool mouseInside_ = false;
  // A button is held, as the latest pointer event told: a drag that started
  // inside keeps its hover when it crosses the band.
  bool buttonHeld_ = false;
  // The resize part of the frame under the pointer, and whether a press on
  // it was handed to the window system (until its release comes back).
  TChromePart frameEdge_ = TChromePart::Client;
  bool frameResizing_ = false;
  // Where the pointer was last seen, in screen coordinates, and the window's
  // origin as the platform last reported it (not as Left/Top were asked for).
  TPointF pointerOnScreen_{-1, -1};
  int windowLeft_ = 0;
  int windowTop_ = 0;
  // A control moved while the pointer rested on the window.
  bool hoverStale_ = false;
  long long invalidateCount_ = 0;
  TRectF lastInvalidated_;
  TRectF invalidated_;
  bool aligning_ = false;
  bool keyPreview_ = false;
  std::vector<TNotifyEvent> focusObservers_;
  std::vector<TNotifyEvent> activationObservers_;
  bool active_ = false;
};

class TForm : public TCustomForm {
  FMX_CLASS(TForm, TCustomForm)
 public:
  using TCustomForm::TCustomForm;
};

// A reusable group of controls with its own stored layout. A frame class
// reads its layout in its constructor (ReadLayout) before anything else.
class TFrame : public TControl {
  FMX_CLASS(TFrame, TControl)
 public:
  explicit TFrame(TComponent* owner = nullptr);

 protected:
  void ReadLayout(const std::string& resourcePath);
};

}  // namespace fmx
