#!/usr/bin/env python3
"""Mutation check of the behaviour tests.

Applies one textual change at a time to titlebar/, app/ or the stored
layouts, rebuilds velmora_tests, runs it and reports which tests caught the
change. A change no test notices is a survivor: a behaviour the suite does not
pin. Not part of CI; run it by hand, preferably on a scratch copy of the tree
so that work in the real tree goes on meanwhile:

    tools/mutate.py --scratch build/mutate            # copy HEAD, configure, run all
    tools/mutate.py --scratch build/mutate --only T12 L3
    tools/mutate.py --list

The file is restored after every change, also when the run is interrupted.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

TB = "titlebar/uTitleBar.cpp"
TBH = "titlebar/uTitleBar.h"
MAIN = "app/uMain.cpp"
TBL = "resources/layouts/uTitleBar.fmx"
MS = "titlebar/uTitleBarMenuState.cpp"
ML = "resources/layouts/uMain.fmx"

# (id, file, text as it stands, replacement, the behaviour changed).
# The text must occur exactly once in the file.
MUTATIONS = [
    # ---- construction
    ("C01", TB, "  layMenuBar->SetClipChildren(false);\n", "", "menu bar keeps clipping its children"),
    ("C02", TB, "  titleStyled.Exclude(TStyledSettings::Size);\n", "", "title keeps Size as a styled setting"),
    ("C03", TB, "  lblTitleText->TextSettings().SetSize(c_主题条控制按钮和标题字体大小);\n", "", "title font size not set"),
    ("C04", TBH, "c_主题条背景颜色 = 0xFF000000;", "c_主题条背景颜色 = 0xFF202020;", "strip background colour changed"),
    ("C05", TBH, "c_主题条背景透明度 = 0.3f;", "c_主题条背景透明度 = 0.4f;", "strip background opacity changed"),
    ("C06", TB, "  rectUserImage->SetStyleName(c_用户头像);\n", "", "avatar gets no role tag"),
    ("C07", TB, "  rectUserImage->BringToFront();\n", "", "avatar not brought to the front"),
    ("C08", TB, "  lblTip->SetVisible(false);\n", "", "lblTip left visible"),
    ("C09", TB, "  edtTest->SetVisible(false);\n", "", "edtTest left visible"),
    ("C10", TB, "  btnTest->SetVisible(false);\n", "", "btnTest left visible"),
    ("C11", TB, "  lblMinBtn->SetStyleName(c_最小化按钮);\n  lblMaxBtn->SetStyleName(c_最大化按钮);",
     "  lblMinBtn->SetStyleName(c_最大化按钮);\n  lblMaxBtn->SetStyleName(c_最小化按钮);", "min and max role tags swapped"),
    ("C12", TB, "  rectTitleBarBG->SendToBack();\n", "", "strip background not sent to the back"),
    ("C13", TB, "  layTitleBar->BringToFront();\n", "", "caption strip not brought above the panels"),
    ("C14", TB, "  bar.SetAlign(TAlignLayout::Contents);", "  bar.SetAlign(TAlignLayout::Client);", "highlight bar aligned Client"),
    ("C15", TB, "  bar.Fill().Assign(*f_子菜单高亮背景颜色);\n", "", "highlight bar keeps the default fill"),
    ("C16", TB, "  bar.SetHitTest(false);\n", "", "highlight bar takes the pointer"),
    ("C17", TB, "  bar.SetLocked(true);\n", "", "highlight bar not locked"),
    ("C18", TBH, "c_子菜单项目背景透明度 = 0.2f;", "c_子菜单项目背景透明度 = 0.25f;", "highlight fill alpha changed"),
    ("C19", TBH, "c_子菜单项目边框透明度 = 0.6f;", "c_子菜单项目边框透明度 = 0.5f;", "highlight and panel stroke alpha changed"),
    ("C20", TBH, "c_子菜单项目背景高亮颜色 = 0xFF708090;", "c_子菜单项目背景高亮颜色 = 0xFF708091;", "highlight colour changed"),
    ("C21", TB, "std::make_unique<TBrush>(TBrushKind::None, TAlphaColors::Null);", "std::make_unique<TBrush>(TBrushKind::Solid, TAlphaColors::Null);", "standard fill of kind Solid"),
    ("C22", TB, "std::make_unique<TStrokeBrush>(TBrushKind::None, TAlphaColors::Null);", "std::make_unique<TStrokeBrush>(TBrushKind::Solid, TAlphaColors::Null);", "standard stroke of kind Solid"),
    ("C23", TB, "  panel(rect_SMBG_FileNew, rect_ITEM_FileNew);", "  panel(rect_SMBG_FileNew, rect_ITEM_FileSave);", "New panel linked to Save"),
    ("C24", TB, "  item(rect_ITEM_FileExit);\n", "", "Exit item gets no tag"),
    ("C25", TB, "  panel(rect_SMBG_Help, lblHelp);", "  panel(rect_SMBG_Help, lblEdit);", "Help panel linked to Edit"),
    ("C26", TBH, "c_子菜单项目背板宽度 = 150;", "c_子菜单项目背板宽度 = 140;", "panel width changed"),
    ("C27", TB, "        rect->Padding().SetLeft(2);\n", "", "panel left padding not set"),
    ("C28", TB, "        rect->SetHeight(vHeight + 2 * rect->Padding().Top());", "        rect->SetHeight(vHeight + rect->Padding().Top());", "panel height without the bottom padding"),
    ("C29", TB, "        rect->SetVisible(false);\n      }\n      if (f_StyleN == c_子菜单项目) {", "      }\n      if (f_StyleN == c_子菜单项目) {", "panels left visible after construction"),
    ("C30", TB, "        rect->Padding().SetAll(3);\n", "", "item padding not set"),
    ("C31", TB, "        rect->Fill().Assign(*f_子菜单标准背景颜色);\n        rect->Stroke().Assign(*f_子菜单标准边框颜色);\n        rect->OnMouseEnter",
     "        rect->Stroke().Assign(*f_子菜单标准边框颜色);\n        rect->OnMouseEnter", "items keep their stored fill"),
    ("C32", TB, "        rect->OnClick = TNotifyEvent(this, &TfraTitleBar::__KF_子菜单_OnClick);\n", "", "items get no click handler"),
    ("C33", TB, "        label->SetHitTest(true);\n        label->OnMouseEnter", "        label->OnMouseEnter", "main menu labels not hit-testable"),
    ("C34", TB, "      image->SetLocked(true);\n", "", "icons not locked"),
    ("C35", TB, "        rect->Stroke().SetColor(\n", "        rect->Stroke().SetKind(\n            TBrushKind::Solid);\n        (void)(\n", "panel stroke keeps its stored alpha"),
    ("C36", TB, "  SetHeight(c_主题条默认高度);\n", "", "resize leaves the frame's height"),
    ("C37", TBH, "c_主题条默认高度 = 64;", "c_主题条默认高度 = 60;", "strip height changed"),
    # ---- caption buttons
    ("B01", TB, "      TStyledSettings::Of(TStyledSettings::Style | TStyledSettings::FontColor));", "      TStyledSettings::Of(TStyledSettings::Style));", "caption glyph colour not from the style"),
    ("B02", TB, "  button->TextSettings().SetFamily(c_主题条控制按钮和标题字体名称);\n", "", "caption font family not set"),
    ("B03", TB, "  button->TextSettings().SetHorzAlign(TTextAlign::Center);\n", "", "caption glyph not centred"),
    ("B04", TB, "  button->SetWidth(button->Height());\n", "", "caption buttons not made square"),
    ("B05", TB, "    button->SetText(\"0\");", "    button->SetText(\"1\");", "minimize glyph wrong"),
    ("B06", TB, "    InnerGlowEffect->SetGlowColor(TAlphaColors::Gold);", "    InnerGlowEffect->SetGlowColor(TAlphaColors::Red);", "min/max glow red"),
    ("B07", TB, "  InnerGlowEffect->SetParent(button);\n", "", "glow not moved into the hovered button"),
    ("B08", TB, "  InnerGlowEffect->SetEnabled(true);\n", "", "glow not switched on"),
    ("B09", TB, "    form->SetWindowState(TWindowState::wsMinimized);\n    lblMaxBtn->SetText(\"1\");", "    form->SetWindowState(TWindowState::wsMinimized);", "minimize keeps the restore glyph"),
    ("B10", TB, "      lblMaxBtn->SetText(\"2\");", "      lblMaxBtn->SetText(\"1\");", "maximize shows the maximize glyph"),
    ("B11", TB, "    form->Close();\n", "", "close button does not close"),
    ("B12", TB, "  click(lblMaxBtn);\n", "  (void)click;\n", "double-click does nothing"),
    ("B14", TB, "  InnerGlowEffect->SetEnabled(false);\n}\n\nvoid TfraTitleBar::__KF_Label_MinMaxClose_OnClick",
     "}\n\nvoid TfraTitleBar::__KF_Label_MinMaxClose_OnClick", "glow stays on after leaving"),
    ("B13", TB, "  button->SetAutoSize(false);\n", "", "caption buttons keep AutoSize"),
    # ---- dragging
    ("D01", TB, "    layTitleBar->SetCursor(crSizeAll);\n", "", "no move cursor while dragging"),
    ("D02", TB, "  layTitleBar->SetAutoCapture(true);\n", "", "drag never captures the pointer"),
    ("D03", TB, "TruncToInt(X) - TruncToInt(f_MouseDownPosition.X)", "TruncToInt(X - f_MouseDownPosition.X)", "offset truncated after subtracting"),
    ("D04", TB, "  layTitleBar->SetCursor(crDefault);\n", "", "cursor not reset on release"),
    ("D05", TB, "  f_MouseDownPosition = TPointF(X, Y);\n", "  (void)X;\n  (void)Y;\n", "press point not recorded"),
    ("D06", TB, "  if (form && form->WindowState() == TWindowState::wsNormal) {", "  if (form) {", "dragging while maximized"),
    # ---- menu opening and hover
    ("O01", TB, "  if (f_子菜单显示) {\n    CloseMenus();\n    return;\n  }\n", "", "press never closes"),
    ("O02", MS, "  PlacePanel(panel, &label, 0, label.Height() + label.Position().Y());",
     "  PlacePanel(panel, &label, 1, label.Height() + label.Position().Y());", "first-level panel placed 1 px right"),
    ("O03", MS, "        return __KF_遍历子菜单背板中全部子菜单项目(&panel);", "        return true;", "press makes no arrow markers"),
    ("O04", MS, "  if (complete) StartWatch();\n}", "  (void)complete;\n}", "press does not start the watch"),
    ("O05", MS, "  __KF_隐藏全部子菜单();\n  // Items highlighted", "  // Items highlighted", "entering a label hides nothing"),
    ("O06", MS, "  f_主菜单高亮显示条->SetVisible(true);\n", "", "highlight bar not shown on enter"),
    ("O07", MS, "  item.Fill().Assign(highlighted ? *f_子菜单高亮背景颜色 : *f_子菜单标准背景颜色);", "  item.Fill().Assign(*f_子菜单标准背景颜色);", "item highlight fill replaced by the standard one"),
    ("O08", MS, "  item.Stroke().Assign(highlighted ? *f_子菜单高亮边框颜色 : *f_子菜单标准边框颜色);", "  item.Stroke().Assign(*f_子菜单标准边框颜色);", "item highlight stroke replaced by the standard one"),
    ("O09", MS, "      sibling->AsControl()->SetVisible(false);", "      (void)sibling;", "sibling panels not hidden"),
    ("O10", MS, "item.Width() + item.Position().X() - 1,", "item.Width() + item.Position().X(),", "next-level panel without the 1 px overlap"),
    ("O11", TB, "  f_MouseLeave = true;\n", "", "leave does not set the flag"),
    ("O12", TB, "    if (f_StyleN == c_主菜单项目 && !f_子菜单显示 && !barHasKeys_) UnmarkLabel();", "", "highlight bar kept on leave while closed"),
    ("O13", TB, "  if (auto* item = dynamic_cast<TRectangle*>(Sender); item && f_StyleN == c_子菜单项目)\n    RestoreItem(*item);", "", "leave keeps the highlight"),
    ("O14", TB, "  arrow->TextSettings().SetFamily(c_主题条控制按钮和标题字体名称);\n", "", "arrow marker font family not set"),
    ("O15", TB, "  arrow->SetText(\"4\");", "  arrow->SetText(\"5\");", "arrow marker glyph wrong"),
    ("O16", TB, "  arrow->SetHitTest(false);\n", "", "arrow marker takes the pointer"),
    ("O17", TB, "  arrow->SetAlign(TAlignLayout::MostRight);", "  arrow->SetAlign(TAlignLayout::Right);", "arrow marker aligned Right"),
    ("O18", TB, "      arrow->SetVisible(true);\n      return true;", "      (void)arrow;\n      return true;", "found arrow not made visible"),
    ("O19", MS, "          __KF_遍历子菜单背板中全部子菜单项目(&panel);\n          return false;", "          return false;", "entering a label while open makes no markers"),
    ("O20", TB, "  arrow->TextSettings().SetFontColor(TAlphaColors::White);", "  arrow->TextSettings().SetFontColor(TAlphaColors::Black);", "arrow marker colour swapped"),
    # ---- closing and click routing
    ("X01", TB, "  if (__KF_查找当前对象中是否存在指定的类<TText>(Sender)) return;\n", "  (void)__KF_查找当前对象中是否存在指定的类<TText>(Sender);\n", "opener click closes the menus"),
    ("X02", TB, "  __KF_隐藏全部子菜单();\n  f_子菜单显示 = false;\n  UnmarkLabel();", "  f_子菜单显示 = false;\n  UnmarkLabel();", "leaf click hides no panel"),
    ("X03", TB, "  __KF_隐藏全部子菜单();\n  f_子菜单显示 = false;\n  UnmarkLabel();", "  __KF_隐藏全部子菜单();\n  UnmarkLabel();", "leaf click keeps the flag"),
    ("X04", TB, "  if (HasRoleTag(*H, c_主菜单项目) || HasRoleTag(*H, c_子菜单项目背板) ||", "  if (HasRoleTag(*H, c_子菜单项目背板) ||", "tick captures main menu labels"),
    ("X05", TB, "      HasRoleTag(*H, c_子菜单项目分隔) || vTF)", "      HasRoleTag(*H, c_子菜单项目分隔) || (vTF && false))", "tick captures openers"),
    ("X06", MS, "  capturing_ = true;\n  tmrMenu->SetEnabled(false);", "  capturing_ = true;", "capture leaves the watch running"),
    ("X07", TB, "  if (!f_子菜单显示 || !tmrMenu->Enabled()) return;", "  if (!tmrMenu->Enabled()) return;", "press captures while the menus are closed"),
    ("X08", TB, "  tmrMenu->SetEnabled(false);\n  __KF_隐藏全部子菜单();\n  ReleaseHoverCapture();", "  __KF_隐藏全部子菜单();\n  ReleaseHoverCapture();", "hooked click leaves the watch"),
    ("X09", TB, "  __KF_隐藏全部子菜单();\n  ReleaseHoverCapture();", "  ReleaseHoverCapture();", "hooked click hides no panel"),
    ("X10", TB, "  ReleaseHoverCapture();\n  f_子菜单显示 = false;", "  ReleaseHoverCapture();", "hooked click keeps the flag"),
    ("X11", TB, "  f_子菜单显示 = false;\n  UnmarkLabel();\n  MenusClosed();\n  if (!self) return;", "  f_子菜单显示 = false;\n  MenusClosed();\n  if (!self) return;", "highlight bar left shown after a hooked click"),
    ("X12", TB, "    leave(sender);\n", "    (void)leave;\n", "hooked click skips the own leave"),
    ("X13", TB, "    click(sender);\n", "    (void)click;\n", "hooked click skips the own click"),
    ("X14", TB, "    if (self) __KF_重画窗体清除多级菜单的残影();", "", "hooked click does not repaint"),
    ("X15", TB, "  if (auto* item = dynamic_cast<TRectangle*>(sender); item && RoleTag(*item) == c_子菜单项目)\n    RestoreItem(*item);", "", "hooked leave keeps the item highlighted"),
    ("X16", TB, "  tmrMenu->SetEnabled(f_子菜单显示);", "  tmrMenu->SetEnabled(true);", "hooked leave always resumes the watch"),
    ("X17", MS, "    captured->OnMouseLeave = f_SavedMouseLeaveEvent;\n  }\n}", "  }\n}", "release keeps the hooked leave"),
    ("X19", TB, "    form->AddPressObserver(TNotifyEvent(this, &TfraTitleBar::MenuPress));", "    (void)form;",
     "a press does not capture (quick click outside leaves the menus open)"),
    ("X18", MS, "  f_SavedClickEvent = H.OnClick;\n", "", "capture saves no click"),
    # ---- hiding and repaint
    ("H01", TB, "      if (f_StyleN == c_子菜单项目背板) rect->SetVisible(false);\n    }\n  }\n  ForgetLevelsFrom(0);",
     "    }\n  }\n  ForgetLevelsFrom(0);", "hide-all hides nothing"),
    ("H02", TB, "  ForgetLevelsFrom(0);\n  __KF_重画窗体清除多级菜单的残影();\n}", "  ForgetLevelsFrom(0);\n}", "hide-all does not repaint"),
    ("H03", TB, "  if (auto* first = dynamic_cast<TControl*>(form->Child(0))) first->Repaint();",
     "  Repaint();", "repaint aimed at the frame instead of the window"),
    ("H04", TB, "  const TFinally repaint([this] { __KF_重画窗体清除多级菜单的残影(); });\n  auto* label", "  auto* label", "opening press does not repaint"),
    # ---- main form
    ("M01", MAIN, "  SetStyleBook(nullptr);\n", "", "btn1 keeps the style book"),
    ("M02", MAIN, "  dialog->SetFilter(\"Style Files|*.style\");", "  dialog->SetFilter(\"*.style\");", "open dialog filter changed"),
    ("M03", MAIN, "  dialog->SetInitialDir(\"C:\\\\styles\\\\Fmx\");\n", "", "open dialog without initial folder"),
    ("M04", MAIN, "    TStyleManager::SetStyleFromFile(dialog->FileName());\n", "", "chosen style never loaded"),
    ("M05", MAIN, "  if (auto* first = dynamic_cast<TControl*>(Child(0))) first->Repaint();", "", "btn3Click made a no-op"),
    ("M06", MAIN, "  if (auto* first = dynamic_cast<TControl*>(Child(0))) first->Repaint();", "  btn3->Repaint();", "btn3 repaints itself instead of the window"),
    ("M07", MAIN, "std::string(10, ' ')", "std::string(9, ' ')", "btn4 indents by nine"),
    ("M08", MAIN, "  lbl1->Scale().SetY(0.5f);\n", "", "btn4 leaves the vertical scale"),
    ("M09", MAIN, "  lbl1->Scale().SetY(4);\n", "", "btn5 leaves the vertical scale"),
    ("M10", MAIN, "  ShowMessage(\" Open File \");", "  ShowMessage(\"Open File\");", "message text trimmed"),
    ("M11", MAIN, "+ Trim(lbl1->Text())", "+ lbl1->Text()", "btn4 does not trim"),
    # ---- stored layouts
    ("L01", ML, "      Position.Y = 678\n      Size.Width = 145", "      Position.Y = 678\n      Size.Width = 146", "pnl2 stored width changed"),
    ("L02", ML, "  Caption = 'Form1'", "  Caption = 'Form 1'", "form caption changed"),
    ("L03", ML, "      TextSettings.FontColorForState.Hot = claYellow", "      TextSettings.FontColorForState.Hot = claGold", "btn1 hot colour changed"),
    ("L04", ML, "        TextSettings.FontColor = claMediumvioletred", "        TextSettings.FontColor = claMediumorchid", "lbl1 colour changed"),
    ("L05", ML, "      Size.Width = 109\n      Size.Height = 49", "      Size.Width = 108\n      Size.Height = 49", "btn5 width changed"),
    ("L06", ML, "      GripSize = 6", "      GripSize = 7", "slctn1 grip size changed"),
    ("L07", ML, "      CalloutWidth = 23", "      CalloutWidth = 22", "callout width changed"),
    ("L08", ML, "      Position.X = 384\n      Position.Y = 702", "      Position.X = 385\n      Position.Y = 702", "Expander1 moved"),
    ("L09", ML, "            Position.X = 828", "            Position.X = 827", "host override of the close button moved"),
    ("L10", ML, "            Size.Width = 796", "            Size.Width = 795", "host override of the menu bar width"),
    ("L11", ML, "            Bitmap = 'icons/28/tools-check-spelling.png'", "            Bitmap = 'icons/28/preferences.png'", "host icon of New-Cut"),
    ("L12", ML, "      TabOrder = 22", "      TabOrder = 21", "list box tab order"),
    ("L13", ML, "          Margins.Right = 9", "          Margins.Right = 8", "img1 right margin"),
    ("L14", ML, "      ItemHeight = 28", "      ItemHeight = 27", "list box item height"),
    ("L15", ML, "      SmallChange = 0", "      SmallChange = 1", "scroll bar small change"),
    ("L16", ML, "      Text = 'AddList'", "      Text = 'Add List'", "btn2 text"),
    ("F01", TBL, "          Softness = 0.4", "          Softness = 0.5", "avatar glow softness"),
    ("F02", TBL, "          GlowColor = claGold", "          GlowColor = claYellow", "avatar glow colour"),
    ("F03", TBL, "        Text = 'Velmora'", "        Text = 'Velmora '", "title text"),
    ("F04", TBL, "      Stroke.Color = claAliceblue", "      Stroke.Color = claWhite", "separator stroke colour"),
    ("F05", TBL, "      Opacity = 0.1", "      Opacity = 0.2", "separator opacity"),
    ("F06", TBL, "      Sides = [Bottom]", "      Sides = [Top]", "separator side"),
    ("F07", TBL, "    GlowColor = claDarkred", "    GlowColor = claRed", "inner glow stored colour"),
    ("F08", TBL, "    Interval = 100", "    Interval = 150", "timer period"),
    ("F09", TBL, "        XRadius = 9", "        XRadius = 8", "avatar corner radius"),
    ("F10", TBL, "        Margins.Right = 12", "        Margins.Right = 11", "btnTest right margin"),
    ("F11", TBL, "          Text = '文件'", "          Text = '文 件'", "File label text"),
    ("F12", TBL, "    Stroke.Color = claLightsteelblue\n    object rect_ITEM_FileOpen", "    Stroke.Color = claLightblue\n    object rect_ITEM_FileOpen", "File panel stroke colour"),
    ("F13", TBL, "        Text = '打开-复制'", "        Text = '打开复制'", "Open-Copy caption"),
    ("F14", TBL, "        Bitmap = 'icons/28/go-next.png'", "        Bitmap = 'icons/28/bell.png'", "Open-Copy icon"),
    ("F15", TBL, "          Trigger = 'IsMouseOver=true'", "          Trigger = 'IsPressed=true'", "avatar glow trigger"),
    ("F16", TBL, "        Touch.InteractiveGestures = [LongTap, DoubleTap]", "        Touch.InteractiveGestures = [LongTap]", "edit gestures"),
    ("F17", TBL, "          Cursor = crArrow", "          Cursor = crHandPoint", "search button cursor"),
]


def run(cmd, cwd, env=None, timeout=None):
    return subprocess.run(cmd, cwd=cwd, env=env, timeout=timeout,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def test_env(src):
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen:configfile=" + os.path.join(src, "tests/support/offscreen.json")
    env["QT_QPA_FONTDIR"] = "/usr/share/fonts"
    env["LC_ALL"] = "C.UTF-8"
    return env


def prepare_scratch(scratch):
    """A copy of the committed tree (plus the working tree's tests) to mutate."""
    os.makedirs(scratch, exist_ok=True)
    archive = subprocess.run(["git", "archive", "HEAD"], cwd=ROOT, stdout=subprocess.PIPE, check=True)
    subprocess.run(["tar", "-x", "-C", scratch], input=archive.stdout, check=True)
    # Tests may be ahead of the last commit while they are being written.
    shutil.copytree(os.path.join(ROOT, "tests"), os.path.join(scratch, "tests"), dirs_exist_ok=True)


def build(src, builddir):
    if not os.path.exists(os.path.join(builddir, "build.ninja")):
        r = run(["cmake", "-S", src, "-B", builddir, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                 "-DVELMORA_BENCHMARKS=OFF"], src)
        if r.returncode:
            sys.exit("configure failed:\n" + r.stdout)
    return run(["nice", "cmake", "--build", builddir, "--target", "velmora_tests", "-j2"], src)


def run_tests(src, builddir):
    exe = os.path.join(builddir, "tests", "velmora_tests")
    try:
        r = run(["nice", exe], os.path.join(builddir, "tests"), env=test_env(src), timeout=600)
    except subprocess.TimeoutExpired:
        return None, ["(timeout)"]
    failed = sorted(set(re.findall(r"^\[  FAILED  \] (\S+?)(?:,| \(|$)", r.stdout, re.M)))
    if r.returncode and not failed:
        failed = ["(crash: exit %d)" % r.returncode]
    return r.returncode, failed


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--scratch", help="copy HEAD here and mutate the copy (default: this tree)")
    ap.add_argument("--only", nargs="*", help="ids to run")
    ap.add_argument("--list", action="store_true")
    args = ap.parse_args()

    by_id = {m[0]: m for m in MUTATIONS}
    chosen = [by_id[i] for i in args.only if i in by_id] if args.only else MUTATIONS
    if args.list:
        for m in chosen:
            print("%s  %-28s %s" % (m[0], m[1], m[4]))
        return

    src = ROOT
    if args.scratch:
        src = os.path.abspath(args.scratch)
        prepare_scratch(src)
    builddir = os.path.join(src, "build", "release")

    r = build(src, builddir)
    if r.returncode:
        sys.exit("the unchanged tree does not build:\n" + r.stdout[-3000:])
    code, failed = run_tests(src, builddir)
    if code:
        sys.exit("the unchanged tree fails: %s" % failed)

    results = []
    for mid, rel, old, new, what in chosen:
        path = os.path.join(src, rel)
        with open(path, encoding="utf-8") as f:
            original = f.read()
        n = original.count(old)
        if n != 1:
            results.append((mid, what, "NOT APPLIED (text found %d times)" % n))
            print(results[-1], flush=True)
            continue
        started = time.time()
        try:
            with open(path, "w", encoding="utf-8") as f:
                f.write(original.replace(old, new))
            r = build(src, builddir)
            if r.returncode:
                outcome = "does not build"
            else:
                code, failed = run_tests(src, builddir)
                outcome = ", ".join(failed) if failed else "SURVIVED"
        finally:
            with open(path, "w", encoding="utf-8") as f:
                f.write(original)
        results.append((mid, what, outcome))
        print("%s %-50s %s (%.0fs)" % (mid, what, outcome, time.time() - started), flush=True)

    build(src, builddir)  # leave the build matching the sources
    print("\n| id | change | caught by |\n|---|---|---|")
    for mid, what, outcome in results:
        print("| %s | %s | %s |" % (mid, what, outcome))
    survivors = [r for r in results if r[2] == "SURVIVED"]
    print("\n%d changes, %d survived" % (len(results), len(survivors)))


if __name__ == "__main__":
    main()
