// What a user would pick instead: a frameless Qt Widgets window of the main
// window's size with a 64-pixel strip holding a title, a menu bar whose
// menus cascade (文件 → 打开 → 打开-剪切), three caption buttons, and a few
// standard widgets below. Like any frameless window it resizes from a band
// along its edges: a press there hands the resize to the window system.
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "BaselineHooks.h"

namespace {

// The top-level window: a column of the fixed strip and the sandbox. Child widgets and layouts
// belong to their Qt parents, so nothing here is deleted by hand.
class TMainWindow final : public QWidget {
 public:
  explicit TMainWindow(bool exitAfterFirstFrame)
      : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), exit_(exitAfterFirstFrame) {
    setWindowTitle(QStringLiteral("baseline-widgets"));
    resize(860, 385);
    setAutoFillBackground(true);
    QPalette body = palette();
    body.setColor(QPalette::Window, baseline::kBody);
    setPalette(body);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* strip = new QWidget(this);
    strip->setFixedHeight(64);
    // A child widget lets its parent's background show through unless it fills its own; without
    // this the strip would have the body's colour.
    strip->setAutoFillBackground(true);
    QPalette dark = strip->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
      dark.setColor(role, baseline::kStrip);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    // The widgets made inside the strip below inherit these colours, so the label, menu bar and
    // buttons need no palette of their own.
    strip->setPalette(dark);
    auto* bar = new QHBoxLayout(strip);
    // No margin on the right, so the last caption button reaches the window's edge.
    bar->setContentsMargins(16, 0, 0, 0);
    bar->setSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("baseline-widgets"), strip));
    auto* menus = new QMenuBar(strip);
    // Keeps the menu bar inside the strip on platforms that would otherwise move it to a
    // system-wide bar.
    menus->setNativeMenuBar(false);
    menus->setAutoFillBackground(false);
    BuildMenus(*menus);
    bar->addWidget(menus, 0, Qt::AlignVCenter);
    // Takes up the free width and so pushes the caption buttons to the right.
    bar->addStretch(1);
    for (const char* glyph : {"\u2013", "\u25A1", "\u00D7"}) {
      auto* button = new QToolButton(strip);
      button->setText(QString::fromUtf8(glyph));
      button->setAutoRaise(true);
      button->setFixedSize(46, 64);
      bar->addWidget(button);
    }
    root->addWidget(strip);

    auto* sandbox = new QWidget(this);
    auto* column = new QVBoxLayout(sandbox);
    column->setContentsMargins(16, 16, 16, 16);
    // Made without a parent; addLayout below hands it to the column.
    auto* row = new QHBoxLayout;
    row->addWidget(new QPushButton(QStringLiteral("打开新样式"), sandbox));
    auto* check = new QCheckBox(QStringLiteral("chk1"), sandbox);
    check->setChecked(true);
    row->addWidget(check);
    row->addWidget(new QRadioButton(QStringLiteral("RadioButton1"), sandbox));
    row->addStretch(1);
    column->addLayout(row);
    auto* slider = new QSlider(Qt::Horizontal, sandbox);
    slider->setValue(40);
    column->addWidget(slider);
    auto* progress = new QProgressBar(sandbox);
    progress->setValue(60);
    column->addWidget(progress);
    column->addStretch(1);
    // With the strip's height fixed, the stretch gives the sandbox the rest: 385 - 64 = 321 pixels
    // at the starting size.
    root->addWidget(sandbox, 1);
  }

 protected:
  // Receives the presses that no child widget accepts, so a button lying in the band keeps its
  // clicks.
  void mousePressEvent(QMouseEvent* e) override {
    constexpr int band = 6;
    const QPoint p = e->position().toPoint();
    // Two edges can be set at once, which makes a corner: at 860 x 385, a press at (3, 380) gives
    // left and bottom, since 3 < 6 and 380 >= 379.
    Qt::Edges edges;
    if (p.x() < band) edges |= Qt::LeftEdge;
    if (p.x() >= width() - band) edges |= Qt::RightEdge;
    if (p.y() < band) edges |= Qt::TopEdge;
    if (p.y() >= height() - band) edges |= Qt::BottomEdge;
    // startSystemResize returns false where the platform cannot do it; the press then gets the
    // default handling.
    if (e->button() == Qt::LeftButton && edges && windowHandle()->startSystemResize(edges)) return;
    QWidget::mousePressEvent(e);
  }

  void paintEvent(QPaintEvent* e) override {
    QWidget::paintEvent(e);
    // Asks for the exit at the first paint only, so further paints before the process ends queue
    // no second timer. The request merely starts a zero timer, which leaves this frame time to
    // finish.
    if (exit_ && !painted_) baseline::ExitOnceFlushed();
    painted_ = true;
  }

 private:
  static void BuildMenus(QMenuBar& menus) {
    QMenu* file = menus.addMenu(QStringLiteral("文件"));
    QMenu* open = file->addMenu(QStringLiteral("打开"));
    open->addAction(QStringLiteral("打开-复制"));
    // addMenu returns the new submenu, so the action lands one level deeper, in the third menu of
    // the cascade.
    open->addMenu(QStringLiteral("打开-剪切"))->addAction(QStringLiteral("剪切-关于"));
    open->addMenu(QStringLiteral("打开-删除"))->addAction(QStringLiteral("删除-关于"));
    QMenu* create = file->addMenu(QStringLiteral("新建"));
    create->addAction(QStringLiteral("新建-复制"));
    create->addAction(QStringLiteral("新建-剪切"));
    file->addAction(QStringLiteral("保存"));
    file->addAction(QStringLiteral("退出"));
    QMenu* edit = menus.addMenu(QStringLiteral("编辑"));
    edit->addAction(QStringLiteral("复制"));
    edit->addAction(QStringLiteral("剪切"));
    edit->addAction(QStringLiteral("全选"));
    menus.addMenu(QStringLiteral("帮助"))->addAction(QStringLiteral("关于"));
  }

  bool exit_;
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // QApplication takes argc by reference and removes the options Qt itself handles, so the switch
  // is looked for among those left.
  TMainWindow window(baseline::ExitAfterFirstFrameAsked(argc, argv));
  window.show();
  return app.exec();
}
