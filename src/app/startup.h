// Start-up: from the process entry to the event loop. Each step is its own
// function so that tests can run the start-up without the event loop.
#pragma once

namespace startup {

// The whole start-up and the event loop; returns the process's exit code.
int _Main();
// Declares the document type, creates the application object with its
// version data and menu bar, and binds its menu commands.
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
// Opens the main window once the framework is ready.
void _LateStartup();
void _MakeDefaultView();

}  // namespace startup
