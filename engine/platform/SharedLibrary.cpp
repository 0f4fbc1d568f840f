/*
 * Wraps dlopen and dlsym so that failure comes back as a null or false result with a message.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace veyra {

void* OpenSharedLibrary(const std::string& file, std::string& error) {
    // RTLD_NOW resolves undefined functions here, so a missing one fails the open, not a later
    // call.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error = why ? why : "cannot open " + file;
    }
    return library;
}

bool FindFunction(void* library, const char* name, void*& function, std::string& error) {
    dlerror();
    function = library ? dlsym(library, name) : nullptr;
    if (!function) error = std::string("no function ") + name + " in the library";
    return function != nullptr;
}

}  // namespace veyra
