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

// Left to follow a library's thread-local block, the address sanitizer guesses the block's bounds from
// the bytes before it whenever the block starts 16 bytes into a page, as an old C library laid it out.
// Ours allocates it elsewhere, so whichever block the allocator happens to place there gets garbage
// bounds, and the leak check at exit crashes reading them. Blocks that are not followed are not scanned,
// which only matters for pointers that nothing but a library's thread-local block holds.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
