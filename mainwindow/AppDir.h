// The program's own folder, home of all its files: the folder of the executable, ending
// with its separator. Tests point it at a folder of their own.
#pragma once
#include <string>

const std::string& AppDir();
void SetAppDir(std::string Dir);  // a separator is added when missing; empty: the executable's folder again
