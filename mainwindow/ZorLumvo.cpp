// The program's entry: everything else lives in the library, so tests can reach it.
#include <windows.h>
#include "mainwindow/Main.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return ProgramMain(); }
