#pragma once
// The Tessaro program: the application object, the subsystems' registrations, the main window
// with its creation sequence and the event loop. The exit code of the program.
int RunTessaro(int argc, char** argv);

class TpMainfrm;

// What the program does between its application object and the event loop: the message window,
// the registrations, the main window with its creation sequence and the tool picker, shown. Null
// when the start ended on the way (a second instance, no tenant). The acceptance tests start here.
TpMainfrm* OpenTessaroWindow();
