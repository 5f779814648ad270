#include "desktop/desktop_window.h"

int main() { return desktop::runDesktopApp(); }
