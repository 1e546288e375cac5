#include "mainwindow/Main.h"

int ProgramMain() { return 0; }
