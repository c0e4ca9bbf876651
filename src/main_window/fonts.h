// The "Consolas" font of the main window's controls, asked for by name with
// a monospace fallback where it is not installed.
#pragma once

namespace fw {
class Control;
}

namespace mainwindow {

// Makes "Consolas" resolve to an installed monospace font where it is
// missing (controls and canvas drawing alike). Safe to call repeatedly.
void InstallConsolasFallback();

// Gives the control the "Consolas" font at the platform's default size.
void UseConsolas(fw::Control* control);

}  // namespace mainwindow
