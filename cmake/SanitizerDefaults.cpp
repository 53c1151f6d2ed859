// Linked into every sanitized program, so that it behaves alike under CTest and when started by hand.

extern "C" {

// GCC 12's leak checker misreads the thread-local storage of libraries that are loaded late, and hangs.
// The web engine deletes some of its objects with the wrong size.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:new_delete_type_mismatch=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// A leak is excused when one of these is anywhere in its stack. Qt's core, GUI and widget libraries and GLib
// must stay off the list: all of our code runs beneath them.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libQt6WebEngineCore\n"
           "leak:libnss3\n"
           "leak:libnspr4\n"
           "leak:_dri.so\n"
           "leak:libGLX_mesa\n"
           "leak:libEGL_mesa\n"
           "leak:libLLVM\n"
           "leak:libdbus-1\n"
           "leak:libasound\n"
           "leak:libpulse\n";
}

// The OpenGL driver stays loaded: once it is gone, what it keeps looks leaked, and by nobody with a name.
int dlclose(void*) {
    return 0;
}
}
