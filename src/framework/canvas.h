// A canvas control and the simple drawing it offers: drawing colour, pen
// width, filled and outlined (rounded) rectangles, lines and a line of text
// drawn at its baseline.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/controls.h"

class QPainter;

namespace fw {

// Drawing context handed to a canvas's Paint callback. Rounded corners take
// the arc width and height (the size of the corner's ellipse, as the program
// states them). Every operation is also recorded while a recording is on
// (Canvas::Record), so tests can read what was drawn.
class Graphics {
 public:
  explicit Graphics(QPainter& p);

  QPainter& Painter() { return p_; }

  void SetDrawingColor(uint32_t rgb);
  uint32_t DrawingColor() const { return color_; }
  void SetPenWidth(double w);
  void SetFontName(const Text& name);
  // The text size in points (0 = the platform's default size).
  void SetFontSize(double points);
  void SetBold(bool on);

  void FillRectangle(double x, double y, double w, double h);
  void DrawRectangle(double x, double y, double w, double h);
  void FillRoundRectangle(double x, double y, double w, double h, double arcW, double arcH);
  void DrawRoundRectangle(double x, double y, double w, double h, double arcW, double arcH);
  void DrawLine(double x1, double y1, double x2, double y2);
  // One line of text; y is its baseline.
  void DrawText(const Text& t, double x, double y);

  // One recorded drawing operation.
  struct Op {
    std::string kind;  // "FillRect", "Rect", "FillRoundRect", "RoundRect", "Line", "Text"
    double x = 0, y = 0, w = 0, h = 0;  // for a line: x, y to w, h
    double arcW = 0, arcH = 0;
    uint32_t color = 0;
    double penWidth = 1;
    Text text;
    Text fontName;
    double fontSize = 0;
    bool bold = false;
  };

 private:
  void Record(Op op);
  void ApplyPen();
  QPainter& p_;
  uint32_t color_ = 0;
  double pen_ = 1;
  Text fontName_;
  double fontSize_ = 0;
  bool bold_ = false;
};

class Canvas : public Control {
 public:
  explicit Canvas(QWidget* parent);

  // Draws the whole canvas; the context belongs to this paint only.
  std::function<void(Graphics&)> Paint;
  // Mouse button pressed on the canvas (canvas coordinates); true takes it.
  std::function<bool(int x, int y)> MouseDown;

  // A transparent canvas shows what lies behind it where it draws nothing.
  void SetTransparent(bool on);
  bool Transparent() const;

  // Runs Paint on an off-screen image of the canvas's size and returns what
  // it drew (tests).
  std::vector<Graphics::Op> Record();
};

}  // namespace fw
