/*
 * Wraps a Qt widget as a canvas whose Paint callback draws through a Graphics context. Each
 * Graphics call paints on the QPainter and, while Canvas::Record has pointed the shared recording
 * list at its own vector, also appends an Op holding the current colour, pen width and font
 * settings. Mouse presses go to MouseDown. Both callbacks run inside Guarded.
 */
#include "framework/canvas.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "framework/scheduler.h"

namespace fw {

namespace {

// Null except during Canvas::Record, so ordinary paints record nothing; Record restores the
// previous value afterwards, so a nested recording hands back to the outer list.
std::vector<Graphics::Op>* g_recording = nullptr;

// Alpha is forced to opaque: 0x336699 becomes 0xFF336699, so any high byte passed in is ignored.
QColor ToColor(uint32_t rgb) { return QColor(QRgb(rgb | 0xFF000000u)); }

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(QWidget* parent, Canvas* c) : QWidget(parent), c_(c) { setFocusPolicy(Qt::NoFocus); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!c_->Paint) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    Graphics g(p);
    Guarded([&] { c_->Paint(g); });
  }
  void mousePressEvent(QMouseEvent* e) override {
    bool taken = false;
    if (c_->MouseDown) {
      const QPoint pt = e->position().toPoint();
      Guarded([&] { taken = c_->MouseDown(pt.x(), pt.y()); });
    }
    // A press with no MouseDown callback, or one the callback did not take, goes on to QWidget's
    // default handling.
    if (!taken) QWidget::mousePressEvent(e);
  }

 private:
  Canvas* c_;
};

}  // namespace

// ---- Graphics ----

Graphics::Graphics(QPainter& p) : p_(p) { ApplyPen(); }

void Graphics::ApplyPen() {
  QPen pen(ToColor(color_));
  pen.setWidthF(pen_);
  p_.setPen(pen);
}

void Graphics::Record(Op op) {
  if (!g_recording) return;
  op.color = color_;
  op.penWidth = pen_;
  op.fontName = fontName_;
  op.fontSize = fontSize_;
  op.bold = bold_;
  g_recording->push_back(std::move(op));
}

void Graphics::SetDrawingColor(uint32_t rgb) {
  // Only the low 24 bits are kept, so the stored and recorded colour never carries an alpha byte.
  color_ = rgb & 0xFFFFFFu;
  ApplyPen();
}
void Graphics::SetPenWidth(double w) {
  pen_ = w;
  ApplyPen();
}
void Graphics::SetFontName(const Text& name) {
  fontName_ = name;
  QFont f = p_.font();
  f.setFamily(ToQ(name));
  p_.setFont(f);
}
void Graphics::SetFontSize(double points) {
  fontSize_ = points;
  QFont f = p_.font();
  // A size of zero or below falls back to the application's default font size.
  f.setPointSizeF(points > 0 ? points : QApplication::font().pointSizeF());
  p_.setFont(f);
}
void Graphics::SetBold(bool on) {
  bold_ = on;
  QFont f = p_.font();
  f.setBold(on);
  p_.setFont(f);
}

void Graphics::FillRectangle(double x, double y, double w, double h) {
  p_.fillRect(QRectF(x, y, w, h), ToColor(color_));
  Record({"FillRect", x, y, w, h});
}
void Graphics::DrawRectangle(double x, double y, double w, double h) {
  // Clearing the brush keeps the outline from being filled by a brush left on the painter.
  p_.setBrush(Qt::NoBrush);
  p_.drawRect(QRectF(x, y, w, h));
  Record({"Rect", x, y, w, h});
}
void Graphics::FillRoundRectangle(double x, double y, double w, double h, double arcW, double arcH) {
  QPainterPath path;
  // Qt takes corner radii, hence half the arc width and height: an arc of 20 gives a radius of 10.
  path.addRoundedRect(QRectF(x, y, w, h), arcW / 2, arcH / 2);
  p_.fillPath(path, ToColor(color_));
  Record({"FillRoundRect", x, y, w, h, arcW, arcH});
}
void Graphics::DrawRoundRectangle(double x, double y, double w, double h, double arcW, double arcH) {
  p_.setBrush(Qt::NoBrush);
  p_.drawRoundedRect(QRectF(x, y, w, h), arcW / 2, arcH / 2);
  Record({"RoundRect", x, y, w, h, arcW, arcH});
}
void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
  p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  Record({"Line", x1, y1, x2, y2});
}
void Graphics::DrawText(const Text& t, double x, double y) {
  p_.drawText(QPointF(x, y), ToQ(t));
  Op op{"Text", x, y};
  op.text = t;
  Record(std::move(op));
}

// ---- Canvas ----

Canvas::Canvas(QWidget* parent) : Control(nullptr) {
  w_ = new CanvasWidget(parent, this);
  SetTransparent(false);
}

void Canvas::SetTransparent(bool on) {
  w_->setAutoFillBackground(!on);
  w_->setAttribute(Qt::WA_OpaquePaintEvent, false);
}
bool Canvas::Transparent() const { return !w_->autoFillBackground(); }

std::vector<Graphics::Op> Canvas::Record() {
  std::vector<Graphics::Op> ops;
  if (!Paint) return ops;
  // The image is at least 1 by 1, so a canvas of zero size still gets a painter to draw on.
  QImage img(std::max(1, Width()), std::max(1, Height()), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  std::vector<Graphics::Op>* saved = g_recording;
  g_recording = &ops;
  {
    Graphics g(p);
    Guarded([&] { Paint(g); });
  }
  g_recording = saved;
  return ops;
}

}  // namespace fw
