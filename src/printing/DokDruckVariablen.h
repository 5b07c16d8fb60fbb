#pragma once
// The declarations of the offer, order and invoice layouts (Devis.lst, Devis_Quer.lst): the page
// variables and the table fields, with the settings' values or sample values. The designer, the
// printer set-up and the print run call them in the same order and get the same lists.
#include "platform/report/core/Engine.h"
#include "printing/DokDruckSchalter.h"

// Page, table, font, header and text-block variables (and a few table fields).
void Devis_DefineVariablen(report::Engine& ll, const DokDruckSchalter& s);
// The fields of the positions table.
void Devis_DefinePositionen(report::Engine& ll, const DokDruckSchalter& s);

// A settings text chosen by the print language: key, key + "-fr", key + "-it".
std::string DokDruckSprachSchluessel(const std::string& key, int sprache);
// The text lower-cased when the print's lower-case switch is 1.
std::string DokDruckKlein(const std::string& text, int kleinschrift);
