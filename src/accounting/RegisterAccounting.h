#pragma once
// The bank import window offers itself to the main window by class name.
void RegisterAccountingForms();
