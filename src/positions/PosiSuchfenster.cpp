/*
 * Hands out one shared Suchfenster, created empty at first use.
 */
#include "positions/PosiSuchfenster.h"

namespace posi {

Suchfenster& ArtikelSuchfenster() {
    static Suchfenster s;
    return s;
}

}  // namespace posi
