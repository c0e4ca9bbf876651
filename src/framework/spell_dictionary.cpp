#include "framework/spell_dictionary.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QObject>
#include <QTimer>

#include <nuspell/dictionary.hxx>
#include <nuspell/finder.hxx>

#include <filesystem>
#include <memory>
#include <thread>
#include <utility>

namespace fw::spelling {

namespace {

using Dictionary = std::shared_ptr<const nuspell::Dictionary>;
using Folders = std::vector<std::filesystem::path>;

// Everything here is touched on the GUI thread only; the loading thread gets
// its inputs by value and gives its dictionary back through a queued call.
struct State {
  Dictionary dictionary;
  std::function<void()> onReady;
  bool started = false;
  std::thread loader;
  // Lives on the GUI thread until the application's end: the queued call
  // goes to it, and it owns the timer that loads the dictionary when due.
  QObject* receiver = nullptr;
  QTimer* due = nullptr;
};

State& S() {
  static auto* s = new State;  // lives as long as the process
  return *s;
}

// The name of the writer's English locale ("en_GB"), or empty when the
// locale is not an English one.
std::string WritersEnglish() {
  const QLocale l = QLocale::system();
  return l.language() == QLocale::English ? l.name().toStdString() : std::string();
}

Folders SystemFolders() {
  Folders folders;
  nuspell::append_default_dir_paths(folders);
  return folders;
}

// The dictionary of the locale's English in the folders, else the American
// one; null when neither is there or it cannot be read.
Dictionary Load(const Folders& folders, const std::string& locale) noexcept {
  try {
    std::filesystem::path aff;
    if (!locale.empty()) aff = nuspell::search_dirs_for_one_dict(folders, locale);
    if (aff.empty()) aff = nuspell::search_dirs_for_one_dict(folders, "en_US");
    if (aff.empty()) return nullptr;
    auto d = std::make_shared<nuspell::Dictionary>();
    d->load_aff_dic(aff);
    return d;
  } catch (...) {
    return nullptr;  // a broken dictionary is no dictionary
  }
}

void Use(Dictionary d) {
  State& s = S();
  const bool had = static_cast<bool>(s.dictionary);
  s.dictionary = std::move(d);
  if ((had || s.dictionary) && s.onReady) s.onReady();
}

// At the application's end: the loading thread must not outlive the object
// its result is posted to.
void JoinLoader() {
  State& s = S();
  if (s.loader.joinable()) s.loader.join();
  delete s.receiver;
  s.receiver = nullptr;
  s.due = nullptr;
}

QObject* Receiver() {
  State& s = S();
  if (!s.receiver) {
    s.receiver = new QObject;
    qAddPostRoutine(JoinLoader);
  }
  return s.receiver;
}

}  // namespace

void LoadDictionary() {
  State& s = S();
  if (s.started || !QCoreApplication::instance()) return;
  s.started = true;
  if (s.due) s.due->stop();
  s.loader = std::thread([folders = SystemFolders(), locale = WritersEnglish(), to = Receiver()] {
    Dictionary d = Load(folders, locale);
    QMetaObject::invokeMethod(to, [d = std::move(d)]() mutable { Use(std::move(d)); }, Qt::QueuedConnection);
  });
}

void LoadDictionaryIn(int ms) {
  State& s = S();
  if (s.started || !QCoreApplication::instance()) return;
  if (!s.due) {
    s.due = new QTimer(Receiver());
    s.due->setSingleShot(true);
    QObject::connect(s.due, &QTimer::timeout, [] { LoadDictionary(); });
  }
  if (!s.due->isActive() || s.due->remainingTime() > ms) s.due->start(ms);
}

bool DictionaryReady() { return static_cast<bool>(S().dictionary); }

bool IsKnown(std::string_view word) {
  const State& s = S();
  return s.dictionary && s.dictionary->spell(word);
}

void SetDictionaryReadyHandler(std::function<void()> handler) { S().onReady = std::move(handler); }

void WaitForDictionary() {
  LoadDictionary();
  State& s = S();
  if (!s.loader.joinable()) return;
  s.loader.join();
  QCoreApplication::sendPostedEvents(s.receiver, QEvent::MetaCall);
}

bool LoaderJoinedForTests() {
  const State& s = S();
  return s.started && !s.loader.joinable();
}

void ReloadDictionaryForTests(bool useSystem, const std::vector<std::string>& folders, const std::string& locale) {
  WaitForDictionary();
  S().started = true;  // no later loading replaces this one
  if (useSystem) {
    Use(Load(SystemFolders(), WritersEnglish()));
  } else {
    Use(Load(Folders(folders.begin(), folders.end()), locale));
  }
}

}  // namespace fw::spelling
