#include "support/DropHandle.h"

#include <shlobj.h>

#include <cstring>

namespace zltest {

namespace {

template <class Char>
HDROP MakeBlock(const std::vector<std::basic_string<Char>>& paths, POINT pt) {
  // Each name ends with a zero and the list with one more (DROPFILES documentation).
  size_t chars = 1;
  for (const auto& p : paths) chars += p.size() + 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + chars * sizeof(Char));
  if (!block) return nullptr;
  auto* header = static_cast<DROPFILES*>(GlobalLock(block));
  header->pFiles = sizeof(DROPFILES);
  header->pt = pt;
  header->fNC = FALSE;
  header->fWide = sizeof(Char) == sizeof(wchar_t);
  Char* name = reinterpret_cast<Char*>(header + 1);
  for (const auto& p : paths) {
    std::memcpy(name, p.data(), p.size() * sizeof(Char));
    name += p.size() + 1;
  }
  GlobalUnlock(block);
  return static_cast<HDROP>(block);
}

}  // namespace

HDROP MakeDropHandle(const std::vector<std::string>& paths, POINT pt) { return MakeBlock(paths, pt); }
HDROP MakeWideDropHandle(const std::vector<std::wstring>& paths, POINT pt) { return MakeBlock(paths, pt); }

}  // namespace zltest
