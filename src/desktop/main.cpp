/*
 * Hands the whole process over to runDesktopApp and returns its status.
 */
#include "desktop/platform/desktop_window.h"

int main() { return desktop::runDesktopApp(); }
