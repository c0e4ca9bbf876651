// The spelling dictionary of the text areas: nuspell reading the system's
// Hunspell dictionary of the writer's English locale (en_GB for a British
// one), else en_US. Loading takes a while, so it runs once per process on a
// background thread that does nothing else; the loaded dictionary is handed
// to the GUI thread by a queued call and used there only. Without a
// dictionary every word counts as right.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw::spelling {

// Starts loading the dictionary, the first time only; returns at once.
void LoadDictionary();
// Loads the dictionary `ms` milliseconds from now, unless its loading has
// started or is due sooner. The text areas ask for it right after the first
// of them has been drawn (0), so that loading keeps away from the program's
// start, and a second after checking was switched on (1000), drawn or not.
void LoadDictionaryIn(int ms);
// Whether a dictionary is loaded (on the GUI thread).
bool DictionaryReady();
// Whether the dictionary knows the word (UTF-8). False without a dictionary.
bool IsKnown(std::string_view word);
// Run on the GUI thread each time the dictionary in use changes (the loaded
// one comes into use, or a test replaces it).
void SetDictionaryReadyHandler(std::function<void()> handler);

// Starts loading the dictionary where it has not started, and blocks until
// the loading has ended and its dictionary is in use (tests).
void WaitForDictionary();
// Loads the dictionary at once from these folders for this locale name
// ("en_GB"), replacing the one in use; no folder, or none holding an English
// dictionary, leaves no dictionary. With useSystem the system's folders are
// searched and the locale is the writer's, as in the application (tests).
void ReloadDictionaryForTests(bool useSystem, const std::vector<std::string>& folders = {},
                              const std::string& locale = {});
// Whether loading has started and its thread has been joined: at the
// application's end, or once a test waited for it (tests).
bool LoaderJoinedForTests();

}  // namespace fw::spelling
