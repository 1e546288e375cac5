// The filing rules on their own: which locations are filed, as what, in which group,
// and the one form in which a location is recognised again.
#include <gtest/gtest.h>

#include <set>

#include "documents/Filing.h"

namespace {

struct PlanCase {
  const char* url;
  const char* title;
  bool isApp;
  bool filed;
  int type;
  const char* key;
  const char* path;
  const char* name;
  const char* child;
};

const PlanCase kPlans[] = {
  // web pages: grouped by host; only http pages below the host's own address get a node
  {"http://www.a.com/x.html", "页面X", false, true, 1, "www.a.com", "http://www.a.com/x.html", "页面X", "页面X"},
  {"http://www.a.com", "A", false, true, 1, "www.a.com", "http://www.a.com", "A", ""},
  {"http://www.a.com/", "A", false, true, 1, "www.a.com", "http://www.a.com/", "A", ""},
  {"http://host:8080/p", "P", false, true, 1, "host:8080", "http://host:8080/p", "P", "P"},
  {"https://secure.b.com/login", "登录", false, true, 1, "secure.b.com", "https://secure.b.com/login", "登录", ""},
  {"  http://www.a.com/y  ", "  Y\r\n ", false, true, 1, "www.a.com", "http://www.a.com/y", "Y", "Y"},
  {"http://www.a.com/t", "上\r\n下", false, true, 1, "www.a.com", "http://www.a.com/t", "上  下", "上  下"},
  {"about:blank", "空白", false, false},
  {"C:\\plain\\path.txt", "path", false, false},
  {"res://ieframe.dll/navcancl.htm", "x", false, false},
  {"RES://shdoclc.dll/x", "x", false, false},
  {"http://www.a.com/x", "   ", false, false},
  {"", "title", false, false},
  // files and folders: the backslash path is path, name and node text
  {"file:///C:/Program%20Files/App/readme.txt", "file:///C:/Program%20Files/App/readme.txt", false, true, 3,
   "C:\\Program Files", "C:\\Program Files\\App\\readme.txt", "C:\\Program Files\\App\\readme.txt",
   "C:\\Program Files\\App\\readme.txt"},
  {"file:///D:/Music", "file:///D:/Music", false, true, 3, "D:\\Music", "D:\\Music", "D:\\Music", ""},
  {"file:///D:/Music/Rock", "t", false, true, 3, "D:\\Music", "D:\\Music\\Rock", "D:\\Music\\Rock", "D:\\Music\\Rock"},
  {"file:///D:\\Music\\Rock", "t", false, true, 3, "D:\\Music", "D:\\Music\\Rock", "D:\\Music\\Rock", "D:\\Music\\Rock"},
  {"file:///D://Music//Rock", "t", false, true, 3, "D:\\Music", "D:\\Music\\Rock", "D:\\Music\\Rock", "D:\\Music\\Rock"},
  {"file:///C:/Windows/System32", "t", false, true, 3, "C:\\Windows", "C:\\Windows\\System32", "C:\\Windows\\System32", "C:\\Windows\\System32"},
  {"file:///K:/", "t", false, true, 3, "K:\\", "K:\\", "K:\\", ""},
  {"file:///E:/文档/嘰/报告.doc", "t", false, true, 3, "E:\\文档", "E:\\文档\\嘰\\报告.doc", "E:\\文档\\嘰\\报告.doc", "E:\\文档\\嘰\\报告.doc"},
  // "file:///" counts only at the start: this is a web page of host x
  {"http://x/?u=file:///C:/a", "链接", false, true, 1, "x", "http://x/?u=file:///C:/a", "链接", "链接"},
  // a "file:///" location is a file whatever the caller says
  {"file:///F:/Games/run.exe", "t", true, true, 3, "F:\\Games", "F:\\Games\\run.exe", "F:\\Games\\run.exe", ""},
  // programs: no group, no child
  {"C:\\Tools\\App.exe", "我的程序", true, true, 2, "", "C:\\Tools\\App.exe", "我的程序", ""},
  {"C:\\Tools\\App.exe", "", true, false},
};

TEST(Filing, PlansEachKindOfLocation) {
  for (const PlanCase& c : kPlans) {
    FilingPlan p = PlanFiling(c.url, c.title, c.isApp, nullptr);
    SCOPED_TRACE(c.url);
    ASSERT_EQ(p.File, c.filed);
    if (!c.filed) continue;
    EXPECT_EQ(p.DocType, c.type);
    EXPECT_EQ(p.GroupKey, c.key);
    EXPECT_EQ(p.Path, c.path);
    EXPECT_EQ(p.Name, c.name);
    EXPECT_EQ(p.ChildText, c.child);
  }
}

TEST(Filing, DriveRootsCToJAreNeverFiled) {
  for (char d = 'A'; d <= 'L'; ++d) {
    bool root = d >= 'C' && d <= 'J';
    const std::string drive{d, ':'};
    const std::string lower{static_cast<char>(d - 'A' + 'a'), ':'};
    for (const std::string& loc : {drive, lower + "\\", "file:///" + drive, "file:///" + drive + "/",
                                   "file:///" + drive + "//", "FILE:///" + lower}) {
      SCOPED_TRACE(loc);
      EXPECT_EQ(IsDriveRoot(loc) || IsDriveRoot(CanonicalLocation(loc)), root);
      if (root) {
        EXPECT_FALSE(PlanFiling(loc, "t", false, nullptr).File);
        EXPECT_FALSE(PlanFiling(loc, "t", true, nullptr).File);
      } else if (loc.rfind("file:///", 0) == 0) {
        EXPECT_TRUE(PlanFiling(loc, "t", false, nullptr).File);
      }
    }
  }
}

// Whatever form the shell or the settings file hand a document over in, it is
// recognised as the one already filed, so a poll never files it again.
TEST(Filing, EveryFormOfAFiledLocationIsKnown) {
  struct Forms { const char* first; std::vector<const char*> again; } cases[] = {
    {"file:///C:/Program%20Files/App/readme.txt",
     {"file:///C:/Program Files/App/readme.txt", "file:///C:/Program%20Files//App/readme.txt",
      "C:\\Program Files\\App\\readme.txt", "file:///C:\\Program Files\\App\\readme.txt",
      " file:///C:/Program%20Files/App/readme.txt\r\n"}},
    {"http://www.a.com/a%20b", {"http://www.a.com/a b", "  http://www.a.com/a%20b "}},
    {"C:\\Tools\\App.exe", {"C:\\Tools\\App.exe ", "C:\\Tools\\App.exe"}},
  };
  for (const Forms& f : cases) {
    std::set<std::string> history;
    auto known = [&](const std::string& s) { return history.count(s) > 0; };
    bool isApp = std::string(f.first).find(".exe") != std::string::npos;
    FilingPlan first = PlanFiling(f.first, "t", isApp, known);
    ASSERT_TRUE(first.File) << f.first;
    history.insert(first.Path);
    for (const char* again : f.again) {
      EXPECT_FALSE(PlanFiling(again, "t", isApp, known).File) << again;
      EXPECT_EQ(CanonicalLocation(again), first.Path) << again;
    }
  }
}

TEST(Filing, FilterWordsKeepAddressesOut) {
  FilterWords = {"  AdServer ", "", "   "};
  EXPECT_TRUE(IsFilteredUrl("http://adserver.example/x"));
  EXPECT_FALSE(IsFilteredUrl("http://www.example/x"));
  EXPECT_FALSE(PlanFiling("http://ADSERVER.example/", "t", false, nullptr).File);
  FilterWords.clear();
  EXPECT_TRUE(PlanFiling("http://ADSERVER.example/", "t", false, nullptr).File);
}

TEST(Filing, GroupKeysKeepCaseAndDoubleByteNames) {
  EXPECT_EQ(DocGroupKey("http://WWW.A.com/x"), "WWW.A.com");
  EXPECT_NE(DocGroupKey("http://WWW.A.com/x"), DocGroupKey("http://www.a.com/x"));
  EXPECT_EQ(DocGroupKey("ftp://h"), "h");
  EXPECT_EQ(DocGroupKey("file:///C:/嘰/x"), "C:\\嘰");  // 嘰's trail byte is a backslash
  EXPECT_EQ(DocGroupKey("file:///C:/癮a/x"), "C:\\癮a");
  EXPECT_EQ(DocGroupKey("C:\\Dir\\App.exe"), "");
}

TEST(Filing, RecentListTextDropsTheFilePrefix) {
  EXPECT_EQ(RecentListText("file:///C:/a b"), "C:/a b");
  EXPECT_EQ(RecentListText("http://x/"), "http://x/");
  // Only at the start, as the classification reads it: the rest is no file location.
  EXPECT_EQ(RecentListText("abcfile:///D:/x"), "abcfile:///D:/x");
  EXPECT_EQ(RecentListText("http://x/?u=file:///C:/a"), "http://x/?u=file:///C:/a");
}

}  // namespace
