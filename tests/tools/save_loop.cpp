// Saves "saved.dat" in its current folder over and over through the program's safe
// replace, each time whole and of one letter per round, until it is killed. A test kills
// it at unforeseen moments and looks at what each kill left.
#include <string>

#include "platform/base/StringList.h"

constexpr size_t kSavedSize = 2u << 20;

int main() {
  for (unsigned round = 0;; ++round)
    zl::SaveFileSafely("saved.dat", std::string(kSavedSize, static_cast<char>('a' + round % 26)));
}
