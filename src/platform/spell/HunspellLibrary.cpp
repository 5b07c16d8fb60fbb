// hunspell opened on first use (platform/os/SharedLibrary.h): a start checks no spelling.
#include <hunspell/hunspell.h>

#include "platform/os/SharedLibrary.h"

// Fixes the library name once for all the forwards below; args repeats the parameter names, in
// order, for the call itself.
#define HUNSPELL_FORWARD(ret, name, params, args) TESSARO_FORWARD("libhunspell-1.7.so.0", ret, name, params, args)

extern "C" {
// Names and signatures have to agree with hunspell.h, which declares the same functions with C
// linkage.
HUNSPELL_FORWARD(Hunhandle*, Hunspell_create, (const char* aff, const char* dic), (aff, dic))
HUNSPELL_FORWARD(void, Hunspell_destroy, (Hunhandle* h), (h))
HUNSPELL_FORWARD(int, Hunspell_spell, (Hunhandle* h, const char* word), (h, word))
HUNSPELL_FORWARD(int, Hunspell_suggest, (Hunhandle* h, char*** list, const char* word), (h, list, word))
HUNSPELL_FORWARD(void, Hunspell_free_list, (Hunhandle* h, char*** list, int n), (h, list, n))
HUNSPELL_FORWARD(int, Hunspell_add, (Hunhandle* h, const char* word), (h, word))
}
