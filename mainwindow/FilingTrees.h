// Filing one document into the history and the four document trees, on the trees
// alone, so that it can be exercised without the whole main window. The main window's
// AddDoc hands over its trees, its program icons and its recent list.
#pragma once
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace zl { class ListBox; class StringList; class TreeView; }

struct DocTrees {
  zl::TreeView* All = nullptr;       // TVDocs: every group, program and document
  zl::TreeView* Programs = nullptr;  // TVApp
  zl::TreeView* Folders = nullptr;   // TVPath
  zl::TreeView* WebPages = nullptr;  // TVDoc
};

struct FilingHooks {
  // The image of a program's node (may add the program's icon to the image list).
  std::function<int(const std::string& Path, const std::string& Title)> ProgramImage;
  // Records the filed document at the top of the recent list.
  std::function<void(const std::string& Path, const std::string& Name)> AddRecent;
};

// Images of the trees' image list that the filing gives out.
enum DocImage {
  diFolder = 0, diMissingProgram = 1, diWebPage = 2, diPicture = 3, diNetwork = 5,
  diMyComputer = 6, diMyDocuments = 8, diDesktop = 9, diArchive = 9, diFirstProgramIcon = 11,
};

// Appends the document to Docs and adds its nodes, unless it is not to be filed (see
// PlanFiling) or is already in the history. Date empty: today.
void FileDocument(const DocTrees& Trees, const FilingHooks& Hooks, const std::string& Url,
                  const std::string& Title, bool IsApp, const std::string& Date);

// Whether the location, in its canonical form, is a drive root or already in Docs.
bool IsKnownLocation(const std::string& Location);
bool GroupInHistory(const std::string& Key);

// The filing keeps indexes of the history's locations and group keys and of the trees'
// node texts; what it files itself keeps them in step. Whatever else deletes tree nodes,
// clears a tree or empties or rebuilds Docs calls this afterwards.
void DropFilingIndexes();

// The image of a program with no icon of its own to fetch: 1 when its file is missing,
// the special windows' pictures by title; -1 when its own icon is wanted.
int FixedProgramImage(const std::string& Path, const std::string& Title);

// Path "*|*" name at the top of RecentList and name at the top of RecentBox, unless the
// recent list already holds that path. A "file:///" path or name keeps what follows it.
void AddRecentEntry(const std::string& Path, const std::string& Name);

// While one exists, AddRecentEntry looks the recent list's paths up in a set instead of
// line by line, and the entries it adds reach RecentList and RecentBox when it ends, in
// one pass: the list and its box then hold exactly what the entries added one by one
// would have left. For a run of filings in which nothing else reads or changes the
// recent list (the stored history's load, which files thousands of documents at once).
class RecentListBatch {
 public:
  RecentListBatch();
  ~RecentListBatch();
  RecentListBatch(const RecentListBatch&) = delete;
  RecentListBatch& operator=(const RecentListBatch&) = delete;

  // Whether it takes this entry (the list and box are those it began with); false: the
  // entry goes in on its own as usual.
  bool Take(const std::string& Path, const std::string& Name);

 private:
  void Flush();
  zl::StringList* list_;
  zl::ListBox* box_;
  bool startedEmpty_;
  std::unordered_set<std::string> paths_;  // the path parts of the list's lines
  std::vector<std::pair<std::string, std::string>> added_;  // line and name, oldest first
};
