#pragma once

#include <dlfcn.h>

// A library that the game does without until a player first needs it: it is opened then, not at start-up,
// because every library linked in makes each start slower. It stays open for the rest of the process.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {}
    SharedLibrary(const SharedLibrary&) = delete;

    // Null when the library or the function is missing.
    template <class Function>
    Function* Find(const char* name) const {
        return handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
    }

private:
    void* handle_;
};
