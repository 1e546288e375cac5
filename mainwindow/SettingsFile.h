// What "defualt.ini" holds, read and written without any window: the options and window
// size of [default], the document history of [docs] and the display-name list of
// [display]. The main window applies what is read (mainwindow/MainPersistence.cpp).
#pragma once
#include <string>
#include <vector>

#include "dialogs/docdisplay.h"

namespace zl { class IniFile; class StringList; }
struct TMyDoc;

inline constexpr const char* SettingsFileName = "defualt.ini";  // so spelled, always
inline constexpr int HistoryLoadLimit = 10000;  // stored documents read at start
inline constexpr int DisplayLoadLimit = 2001;   // display names read at start

// [default], with the value each key reads as when missing.
struct StoredOptions {
  bool RunSelectDoc = false;
  bool CbRefresh = true;
  bool QueryAutoRunDoc = false;
  int ActivePageIndex = 0;
  int ControlIndex = 0;
  int CheckDocInterval = 10;
  bool ShowFavEdit = true;
  int Width = 620;
  int Height = 380;
};
StoredOptions ReadOptions(const zl::IniFile& Ini);
void WriteOptions(zl::IniFile& Ini, const StoredOptions& Options);  // in the file's key order

// One document of [docs], as stored: a file or folder as its backslash path.
struct StoredDoc {
  std::string Path;  // trimmed
  std::string Name;  // as stored
  std::string Date;  // trimmed
  int DocType = 1;
  bool Selected = false;  // written, never read
};
// The stored documents, oldest first, up to the first number without a path. When more
// than Limit are stored, the newest Limit of them: the history is written oldest first,
// so the ones dropped are those the user has not seen for longest.
std::vector<StoredDoc> ReadStoredDocs(const zl::IniFile& Ini, int Limit = HistoryLoadLimit);
// Replaces [docs] with Docs, numbered from 0; a document whose name is blank is left out.
// The history itself (TMyDoc) is written the same way as its stored form.
void WriteStoredDocs(zl::IniFile& Ini, const std::vector<StoredDoc>& Docs);
void WriteStoredDocs(zl::IniFile& Ini, const std::vector<TMyDoc>& Docs);

std::vector<TDocDisplay> ReadDisplayList(const zl::IniFile& Ini);
void WriteDisplayList(zl::IniFile& Ini, const std::vector<TDocDisplay>& List);
