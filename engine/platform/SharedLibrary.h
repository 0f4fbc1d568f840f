#pragma once
/// Libraries opened on first use instead of at start: the program does not link them, so a
/// start that never needs them (headless runs, a title without sound or picture files)
/// never loads them and the many libraries they bring.

#include <string>

namespace veyra {

/// Opens the shared library `file` (a path, or a name the system's search finds) and
/// keeps it open for the life of the process. Null, with `error` set, when it can't.
void* OpenSharedLibrary(const std::string& file, std::string& error);

/// Finds the function `name` in `library` and stores it in `function`. False, with
/// `error` set, when it is not there.
bool FindFunction(void* library, const char* name, void*& function, std::string& error);

template <class F>
bool FindFunction(void* library, const char* name, F*& function, std::string& error) {
    void* found = nullptr;
    if (!FindFunction(library, name, found, error)) return false;
    function = reinterpret_cast<F*>(found);
    return true;
}

}  // namespace veyra
