// A program for the spelling tests that need a process of their own (the
// dictionary is loaded once per process).
//   spelling_probe locale   loads the dictionary as the application does and
//                           prints "colour K color K", K 1 where it knows
//                           the word, else 0
//   spelling_probe join     starts loading the dictionary and ends the
//                           application at once; prints "joined 1" where the
//                           loading thread had been joined by then, else
//                           "joined 0"
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/spell_dictionary.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc < 2) return 2;
  auto* app = new QApplication(argc, argv);
  if (std::strcmp(argv[1], "locale") == 0) {
    fw::spelling::WaitForDictionary();
    std::printf("colour %d color %d\n", fw::spelling::IsKnown("colour") ? 1 : 0,
                fw::spelling::IsKnown("color") ? 1 : 0);
    delete app;
    return 0;
  }
  if (std::strcmp(argv[1], "join") == 0) {
    fw::spelling::LoadDictionary();
    delete app;
    std::printf("joined %d\n", fw::spelling::LoaderJoinedForTests() ? 1 : 0);
    return 0;
  }
  return 2;
}
