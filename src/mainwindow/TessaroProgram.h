#pragma once
// The Tessaro program: the application object, the subsystems' registrations, the main window
// with its creation sequence and the event loop. The exit code of the program.
int RunTessaro(int argc, char** argv);
