#include "documents/Filing.h"

#include <windows.h>

#include "platform/base/Text936.h"

std::vector<std::string> FilterWords;

namespace {
constexpr std::string_view kFilePrefix = "file:///";

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
}  // namespace

bool IsFileLocation(std::string_view location) { return StartsWith(location, kFilePrefix); }

std::string FileLocationPath(std::string_view location) {
  std::string_view rest = IsFileLocation(location) ? location.substr(kFilePrefix.size()) : location;
  std::string p = zl::ReplaceAll(rest, "///", "\\");
  p = zl::ReplaceAll(p, "//", "\\");
  return zl::ReplaceAll(p, "/", "\\");
}

std::string CanonicalLocation(std::string_view location) {
  std::string s = zl::ReplaceAll(zl::Trim(zl::Blank(location)), "%20", " ");
  if (IsFileLocation(s)) s = FileLocationPath(s);
  return zl::Trim(s);
}

bool IsDriveRoot(std::string_view location) {
  std::string s = zl::ReplaceAll(zl::UpperCase(location), "/", "\\");
  for (char d = 'C'; d <= 'J'; ++d) {
    const std::string drive{d, ':'};
    if (s == drive || s == drive + "\\" || s == "FILE:\\\\\\" + drive || s == "FILE:\\\\\\" + drive + "\\")
      return true;
  }
  return false;
}

bool IsFilteredUrl(std::string_view location) {
  std::string s = zl::LowerCase(location);
  if (zl::Contains(s, "res://")) return true;
  for (const std::string& w : FilterWords) {
    std::string word = zl::Trim(zl::LowerCase(w));
    if (!word.empty() && zl::Contains(s, word)) return true;
  }
  return false;
}

std::string DocGroupKey(std::string_view location) {
  std::string s = zl::Trim(location);
  if (IsFileLocation(s)) {
    // Worked out on the backslash path, so that doubled slashes or a stored backslash
    // path give the same group as the shell's own form.
    std::string p = FileLocationPath(s);
    std::string drive;
    std::string_view rest = p;
    if (p.size() >= 2 && p[1] == ':' && zl::CharLen(p, 0) == 1) {
      drive = p.substr(0, 2);
      rest.remove_prefix(2);
    }
    while (!rest.empty() && rest.front() == '\\') rest.remove_prefix(1);
    size_t sep = zl::FindChar(rest, '\\');
    return drive + "\\" + std::string(rest.substr(0, sep));
  }
  size_t scheme = s.find("://");
  if (scheme != std::string::npos) {
    std::string_view after = std::string_view(s).substr(scheme + 3);
    return std::string(after.substr(0, zl::FindChar(after, '/')));
  }
  return {};
}

FilingPlan PlanFiling(std::string_view url, std::string_view title, bool isApp,
                      const std::function<bool(const std::string&)>& isKnown) {
  FilingPlan plan;
  // A CR or LF in a title would split a line of the recent list file.
  std::string u = zl::Trim(zl::Blank(url));
  std::string t = zl::Trim(zl::Blank(title));
  if (u.empty() || t.empty()) return plan;
  u = zl::ReplaceAll(u, "%20", " ");
  if (IsFilteredUrl(u)) return plan;
  std::string canonical = CanonicalLocation(u);
  if (IsDriveRoot(u) || IsDriveRoot(canonical) || (isKnown && isKnown(canonical))) return plan;
  std::string key = zl::Trim(DocGroupKey(u));
  if (key.empty() && !isApp) return plan;

  plan.File = true;
  plan.Url = u;
  plan.Title = t;
  plan.GroupKey = key;
  if (IsFileLocation(u)) {
    plan.DocType = dkFile;
    plan.Path = plan.Name = canonical;
  } else {
    plan.DocType = isApp ? dkProgram : dkWebPage;
    plan.Path = u;
    plan.Name = t;
  }
  if (isApp) return plan;  // a program is its own node; nothing goes under it

  // A document that is its group's own location gets no node under the group.
  if (plan.DocType == dkFile) {
    if (plan.Path != key) plan.ChildText = zl::Trim(plan.Path);
  } else if (u != "http://" + key && u != "http://" + key + "/") {
    // Only "http://" pages get a node of their own under the host.
    size_t http = u.find("http://");
    if (http != std::string::npos && !zl::Trim(std::string_view(u).substr(http + 7)).empty())
      plan.ChildText = t;
  }
  return plan;
}

std::string RecentListText(std::string_view text) {
  return std::string(IsFileLocation(text) ? text.substr(kFilePrefix.size()) : text);
}

std::string TodayText() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return zl::FormatText("%04u-%02u-%02u", st.wYear, st.wMonth, st.wDay);
}
