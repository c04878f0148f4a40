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

// Libraries stay loaded. What an unloaded one had kept would count as leaked, with no name left to tell it by.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
