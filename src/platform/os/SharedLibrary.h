#pragma once
// Outside libraries opened on first use instead of at program start: each one linked at start
// costs the start its loading and relocation, and some bring dozens of libraries of their own.
// A library, once opened, stays open for the rest of the program.
#include <string>

namespace os {

// The function or object of that name in the library file (a soname such as "libzip.so.4").
// Throws std::runtime_error naming the library and the reason when it cannot be loaded or lacks
// the name.
void* librarySymbol(const std::string& library, const char* name);

}  // namespace os

// Defines an outside library's function as a forwarder to the library opened on its first call,
// so that the code calling it stays as it is and only the library's headers are needed at build
// time. The declaration from the library's header checks the signature.
//   TESSARO_FORWARD("libzip.so.4", int, zip_close, (zip_t* z), (z))
#define TESSARO_FORWARD(library, ret, name, params, args)                                      \
    ret name params {                                                                          \
        static const auto fn = reinterpret_cast<ret(*) params>(::os::librarySymbol(library, #name)); \
        return fn args;                                                                        \
    }
