// LeakSanitizer (sanitize preset): fontconfig keeps its configuration and pattern caches for
// the life of the process, so every run that lays out text would report them; libdbus keeps
// the session bus connection SDL's video opens (for the screen saver) until the process ends.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
