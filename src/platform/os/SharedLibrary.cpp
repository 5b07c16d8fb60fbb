/*
 * Finds a named symbol in a shared library, opening that library on first request and keeping its
 * handle in a map guarded by one mutex.
 */
#include "platform/os/SharedLibrary.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <stdexcept>

namespace os {

void* librarySymbol(const std::string& library, const char* name) {
    // Never destroyed: an object destroyed at exit may still make its library's first call.
    static std::mutex* const mutex = new std::mutex;
    static std::map<std::string, void*>* const opened = new std::map<std::string, void*>;
    const std::lock_guard<std::mutex> lock(*mutex);
    // A new name gets a null handle here. A failed dlopen leaves it null, so the next call tries
    // again.
    void*& handle = (*opened)[library];
    if (!handle) {
        handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            throw std::runtime_error("cannot load " + library + (why ? std::string(": ") + why : std::string()));
        }
    }
    void* symbol = dlsym(handle, name);
    if (!symbol) throw std::runtime_error(library + " lacks " + name);
    return symbol;
}

}  // namespace os
