/*
 * Keeps two static pointers, to the print run now going and to the current document, for others to
 * ask for. The holder classes set a pointer when made and put back the one before when dropped, so
 * they may nest but must end in reverse order.
 */
#include "printing/DruckLauf.h"

namespace {
DruckLauf*& laufend() {
    static DruckLauf* lauf = nullptr;
    return lauf;
}
DruckDokument*& aktuell() {
    static DruckDokument* dokument = nullptr;
    return dokument;
}
}  // namespace

DruckVorschlag DruckVorschlagFuer(int dokTypBS, int bank, int banken, bool zkDrucken, const std::string& zahlKond,
                                  bool brief) {
    DruckVorschlag v;
    v.DokTypBS = dokTypBS;
    // `banken` counts the "none" entry too: with 3 entries, banks 1 and 2 give a slip, 0 and 3 do
    // not.
    v.Zahlteil = dokTypBS == 2 && bank >= 1 && bank < banken;
    v.ZahlKond = zkDrucken && dokTypBS == 2 && !brief;
    v.EsrPlus = zahlKond.find(',') != std::string::npos;
    return v;
}

DruckWahl DruckWahlAus(bool box, bool vorschlag) {
    DruckWahl w;
    // Without a value when box and proposal agree, so that fuer() follows each document's own
    // proposal.
    if (box != vorschlag) w.wert = box;
    return w;
}

DruckDokument* AktuellesDruckDokument() { return aktuell(); }

const DruckDokument& GedrucktesDokument() {
    static const DruckDokument keines;
    const DruckDokument* d = aktuell();
    return d ? *d : keines;
}

DruckDokumentHalter::DruckDokumentHalter(DruckDokument& dokument) : vorher_(aktuell()) { aktuell() = &dokument; }

DruckDokumentHalter::~DruckDokumentHalter() { aktuell() = vorher_; }

DruckLauf* LaufenderDruck() { return laufend(); }

bool ErstesMalImLauf(const std::string& key) {
    DruckLauf* l = laufend();
    return !l || l->gesagt.insert(key).second;
}

DruckLaufHalter::DruckLaufHalter() : vorher_(laufend()) { laufend() = &lauf_; }

DruckLaufHalter::~DruckLaufHalter() { laufend() = vorher_; }
