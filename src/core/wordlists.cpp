// The five word-list loaders. Each reads its file once, on its first call,
// and keeps the text for the rest of the program run; a missing folder or
// file gives the empty text, and that stays so.
#include "core/wordlists.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "framework/errors.h"

namespace wordlists {

namespace {

struct List {
  fw::Text permaText;
  bool loaded = false;
};

List g_CAwords, g_thisexceptions, g_inclusiveTxt, g_LonelyTransitionals, g_FakeTransitionals;
QString g_testFolder;  // when not empty, read from here instead

fw::Text Load(List& list, const char* fileName) {
  if (list.loaded) return list.permaText;
  list.loaded = true;  // before any attempt to read: a failure is not retried

  const QString folder = ResourcesFolder();
  const QFileInfo folderInfo(folder);
  if (folder.isEmpty() || !folderInfo.isDir()) return list.permaText;

  // Aliases (symbolic links) are followed by QFile itself.
  QFile file(QDir(folderInfo.canonicalFilePath()).filePath(QString::fromUtf8(fileName)));
  if (!file.open(QIODevice::ReadOnly)) return list.permaText;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw fw::IOException("The file \"" + std::string(fileName) + "\" could not be read.");
  list.permaText = fw::FromUtf8(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  file.close();
  return list.permaText;
}

}  // namespace

fw::Text CAwords() { return Load(g_CAwords, "CA words.txt"); }
fw::Text thisexceptions() { return Load(g_thisexceptions, "this exceptions.txt"); }
fw::Text inclusiveTxt() { return Load(g_inclusiveTxt, "inclusiveTxt.txt"); }
fw::Text LonelyTransitionals() { return Load(g_LonelyTransitionals, "LonelyTransitionals.txt"); }
fw::Text FakeTransitionals() { return Load(g_FakeTransitionals, "FakeTransitionals.txt"); }

QString ResourcesFolder() {
  if (!g_testFolder.isEmpty()) return g_testFolder;
  if (!QCoreApplication::instance()) throw fw::NilObjectException();
  // The executable's folder's parent, its child "Resources".
  QDir dir(QCoreApplication::applicationDirPath());
  if (!dir.cdUp()) throw fw::NilObjectException();
  return dir.filePath(QStringLiteral("Resources"));
}

void SetResourcesFolderForTests(const QString& folder) {
  g_testFolder = folder;
  ResetForTests();
}

void ResetForTests() {
  for (List* l : {&g_CAwords, &g_thisexceptions, &g_inclusiveTxt, &g_LonelyTransitionals,
                  &g_FakeTransitionals})
    *l = List{};
}

}  // namespace wordlists
