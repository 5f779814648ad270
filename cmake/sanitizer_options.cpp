// The sanitizers' options, for every program a sanitizer build makes: the tests, the exerciser,
// the fuzz targets and the app itself read them from here, wherever they are started from. A
// setting in ASAN_OPTIONS or UBSAN_OPTIONS still wins over these.
extern "C" {

// Leaks are findings too.
__attribute__((used, visibility("default"))) const char* __asan_default_options() { return "detect_leaks=1"; }

// Where undefined behaviour happened, and no run past it.
__attribute__((used, visibility("default"))) const char* __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1";
}
}
