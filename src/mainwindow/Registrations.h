#pragma once
// Registers the forms and services of every subsystem with the main window's menu table and the
// seams between the subsystems. Called once by the program entry (and by tests that work the menu
// as the program has it).
void RegisterSubsystems();
