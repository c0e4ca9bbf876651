// Placeholder until text preparation lands.
#include "core/window1.h"

Text Window1::cleanthetext() { return U" " + inputtext->GetText(); }
