/*
 * Holds the single record of print callbacks, built at first use.
 */
#include "printing/DruckDatenAnschluss.h"

DruckDatenAnschluss& DruckDaten() {
    static DruckDatenAnschluss anschluss;
    return anschluss;
}
