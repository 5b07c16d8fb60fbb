#pragma once
// Registers the forms and services of every subsystem with the main window's menu table and the
// seams between the subsystems. Called once by the program entry (and by tests that work the menu
// as the program has it).
void RegisterSubsystems();

// The e-invoice of a printed document: the document print writes it through this seam (printing
// sits below accounting). Part of RegisterSubsystems.
void RegisterEInvoicePrint();
