#include "dialogs/docdisplay.h"

std::vector<TDocDisplay> DisplayList;
