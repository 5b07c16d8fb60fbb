#pragma once
// Logos of the first and the following pages, the footer logo and the watermark switches of the
// document print.
#include "platform/report/core/Engine.h"
#include "printing/DokDruckSchalter.h"

void Devis_FillLogoS1(report::Engine& ll);
void Devis_FillLogoS2(report::Engine& ll);
void Devis_FillFussLogo(report::Engine& ll, const DokDruckSchalter& s);
void Devis_Wasserzeichen(report::Engine& ll);
