#pragma once

#include <dlfcn.h>

// A library that the game does without until a player first needs it: it is opened then, not at start-up,
// because every library linked in makes each start slower. It stays open for the rest of the process.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {}
    SharedLibrary(const SharedLibrary&) = delete;

    // Fills in `function`, which is null when the library or the function is missing, and then it says false.
    template <class Function>
    bool Find(Function*& function, const char* name) const {
        function = handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
        return function != nullptr;
    }

private:
    void* handle_;
};
