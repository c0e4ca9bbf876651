// Placeholder until rendering lands.
#include "core/window1.h"

void Window1::goresults() {}
void Window1::Bolding() {}
