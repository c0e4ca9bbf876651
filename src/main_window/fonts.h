// The "Consolas" font of the main window's controls, asked for by name with
// a monospace fallback where it is not installed.
#pragma once

namespace fw {
class Control;
class Graphics;
}

namespace mainwindow {

// Makes "Consolas" resolve to an installed monospace font where it is
// missing (controls and canvas drawing alike). Safe to call repeatedly.
void InstallConsolasFallback();

// Gives the control the "Consolas" font at the platform's default size.
void UseConsolas(fw::Control* control);

// After the drawing asked for "Consolas" at a size in points: a point is one
// unit of the canvas, as on the platform the drawings were designed for, and
// a wider fallback font is narrowed to the width of "Consolas", so that the
// text fits the shapes drawn around it.
void FitCanvasFont(fw::Graphics& g, double points);

}  // namespace mainwindow
