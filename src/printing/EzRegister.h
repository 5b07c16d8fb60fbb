#pragma once
// The slip forms offer themselves to the main window by class name.
void RegisterEzForms();
