#include "support/DropHandle.h"

#include <shlobj.h>

#include <cstring>

namespace zltest {

HDROP MakeDropHandle(const std::vector<std::string>& paths, POINT pt) {
  // Each name ends with a zero and the list with one more (DROPFILES documentation).
  size_t bytes = sizeof(DROPFILES) + 1;
  for (const std::string& p : paths) bytes += p.size() + 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  if (!block) return nullptr;
  auto* header = static_cast<DROPFILES*>(GlobalLock(block));
  header->pFiles = sizeof(DROPFILES);
  header->pt = pt;
  header->fNC = FALSE;
  header->fWide = FALSE;
  char* name = reinterpret_cast<char*>(header + 1);
  for (const std::string& p : paths) {
    std::memcpy(name, p.data(), p.size());
    name += p.size() + 1;
  }
  GlobalUnlock(block);
  return static_cast<HDROP>(block);
}

}  // namespace zltest
