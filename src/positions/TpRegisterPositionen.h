#pragma once
// Puts the positions grid into every positions tab and sets the positions services of the
// document forms to it.
void RegisterPositionenForms();
