// Tells the leak checker of the sanitize preset which leaks are not ours.

#ifdef __SANITIZE_ADDRESS__

// What the graphics driver, the font libraries and the desktop's bus keep for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:_mesa.so\n"
           "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The sanitizer guesses where a loaded library's thread-local storage ends. Now and then it guesses wrong for the
// graphics driver's, and the leak check at exit crashes on the wild address.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Libraries stay loaded. What an unloaded one had kept would count as leaked, with no name left to tell it by.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
