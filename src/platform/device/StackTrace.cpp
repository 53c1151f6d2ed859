#include "platform/device/StackTrace.h"

#include <array>
#include <cstdio>
#include <dlfcn.h>
#include <execinfo.h>
#include <typeinfo>

namespace zoltary {
namespace {

struct Throw {
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    std::array<void*, 32> calls{};
    int depth = 0;
};

thread_local Throw latest;

/// Neither the module's folder nor its load address says anything on another device.
std::string describeCall(const void* address) {
    Dl_info module{};
    if (!dladdr(address, &module) || !module.dli_fname)
        return "at ?";
    const std::string path = module.dli_fname;
    char offset[24];
    // A return address lies just behind its call.
    std::snprintf(offset, sizeof offset, "+0x%tx",
                  static_cast<const char*>(address) - static_cast<const char*>(module.dli_fbase) - 1);
    return "at " + path.substr(path.rfind('/') + 1) + offset;
}

} // namespace

std::string stackTraceOf(const std::exception& error) {
    if (latest.object != dynamic_cast<const void*>(&error) || *latest.type != typeid(error))
        return {};
    std::string trace;
    for (int call = 1; call < latest.depth; ++call)
        trace += (trace.empty() ? "" : "\n") + describeCall(latest.calls[call]);
    return trace;
}

// The stack is gone by the time an error is caught, so the linker leads every throw through here (--wrap).
extern "C" [[noreturn]] void __real___cxa_throw(void* object, std::type_info* type, void (*destroy)(void*));

extern "C" [[noreturn]] void __wrap___cxa_throw(void* object, std::type_info* type, void (*destroy)(void*)) {
    latest.object = object;
    latest.type = type;
    latest.depth = backtrace(latest.calls.data(), static_cast<int>(latest.calls.size()));
    __real___cxa_throw(object, type, destroy);
}

} // namespace zoltary
