// LeakSanitizer (sanitize preset): fontconfig keeps its configuration and pattern caches for
// the life of the process, so every run that lays out text would report them.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
