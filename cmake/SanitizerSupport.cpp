// Linked into every program of the sanitized build.

// The graphics and desktop libraries are loaded on demand and keep caches for good. Unloading them would
// take away the pointers to those caches, which would then be reported as leaks of an unknown module.
extern "C" int dlclose(void*) {
    return 0;
}

// What those libraries really lose when they shut down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
