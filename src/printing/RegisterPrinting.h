#pragma once
// The print forms under their class names, for the main window's print button and menu.
void RegisterPrintingForms();
