/*
 * Keeps the one registered application object in a file-level pointer. App() raises when none
 * exists, and CreateApplicationObject makes one only when none exists.
 */
#include "app/quillora.h"

#include <QCoreApplication>

#include "framework/errors.h"
#include "framework/scheduler.h"

namespace {
Quillora* g_app = nullptr;
}

Quillora::Quillora() = default;

Quillora* App() {
  if (!g_app) throw fw::NilObjectException("There is no application object.");
  return g_app;
}

// Replaces any earlier registration without deleting it.
void RegisterApplicationObject(Quillora* app) { g_app = app; }

Quillora* CreateApplicationObject() {
  if (!g_app) g_app = new Quillora;
  return g_app;
}

void Quillora::SleepCurrentThread(int64_t ms) { fw::Sleep(ms); }

QString Quillora::ExecutableFile() const { return QCoreApplication::applicationFilePath(); }
