/*
 * Passes the command line to RunTessaro and exits with its result.
 */
#include "mainwindow/TessaroProgram.h"

int main(int argc, char** argv) { return RunTessaro(argc, argv); }
