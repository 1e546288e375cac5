// The display-name list: names under which documents may be shown. It is read from the
// settings file at start and written back at shutdown; the display-name window lists it.
#pragma once
#include <string>
#include <vector>

struct TDocDisplay {
  std::string DisplayName;
  std::string Path;
};

extern std::vector<TDocDisplay> DisplayList;
