// The message and UI text tables, the maker's addresses, and the main window's captions
// as the UI text table holds them.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "foundations/Texts.h"
#include "mainwindow/MainForm.h"
#include "platform/base/Text936.h"
#include "platform/controls/Menus.h"
#include "platform/controls/RadioGroup.h"
#include "support/MainWindowHarness.h"

namespace {

// The messages are globals reached through the table's pointers, and they keep what an earlier
// test loaded. Without this, FilledMessages would also count leftovers from another language.
void ClearMessages() {
  for (std::string* slot : MessageTable) slot->clear();
}

int FilledMessages() {
  int n = 0;
  for (const std::string* slot : MessageTable) n += !slot->empty();
  return n;
}

// Here filled is the number of non-empty slots expected after loading lang into a cleared table.
struct LanguageCase {
  int lang;
  int filled;
  const char* confirmExit;
};

class SelectLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(SelectLanguageTest, FillsItsColumnOnly) {
  const LanguageCase& c = GetParam();
  ClearMessages();
  SelectLanguage(c.lang);
  EXPECT_EQ(FilledMessages(), c.filled);
  EXPECT_EQ(MsgConfirmExit, c.confirmExit);
}

// The numbers 3 and -1 expect the same text and count as 0, so a language outside 0 to 2 falls
// back to it. Language 2 fills six slots more than the others.
INSTANTIATE_TEST_SUITE_P(
    Languages, SelectLanguageTest,
    testing::Values(LanguageCase{0, 22, "\xD2\xAA\xCD\xCB\xB3\xF6\xCF\xB5\xCD\xB3\xC2\xF0?"},
                    LanguageCase{3, 22, "\xD2\xAA\xCD\xCB\xB3\xF6\xCF\xB5\xCD\xB3\xC2\xF0?"},
                    LanguageCase{-1, 22, "\xD2\xAA\xCD\xCB\xB3\xF6\xCF\xB5\xCD\xB3\xC2\xF0?"},
                    LanguageCase{1, 22, "\xD2\xAA\xCD\xCB\xB3\xF6\xCF\xB5\xBD\x79\x86\xE1?"},
                    LanguageCase{2, 28, "Confirm to exit system?"}));

// Escapes fix the exact bytes, whatever character set the literals are compiled to. Language 0 has
// no text for MsgAbout, which is empty here only because the table was cleared first.
TEST(MessageTable, SimplifiedChineseBytes) {
  ClearMessages();
  SelectLanguage(0);
  // Full-width colon (A3 BA) before the argument; the question mark of the exit prompt is ASCII.
  EXPECT_EQ(MsgPathNotFound, "\xB4\xCB\xC2\xB7\xBE\xB6\xB2\xBB\xB4\xE6\xD4\xDA\xA3\xBA%s");
  EXPECT_EQ(MsgCurrentFile, "\xB5\xB1\xC7\xB0\xCE\xC4\xBC\xFE\xA3\xBA%s");
  EXPECT_EQ(MsgConfirmExit.back(), '?');
  EXPECT_EQ(MsgAbout, "");  // the about box is captioned " ZorLumvo"
  EXPECT_EQ(MsgCurrentPath, "当前路径");
}

// There is no clearing between the two loads. The second one overwrites its 22 slots and leaves
// the remaining six in English, so the count stays at 28.
TEST(MessageTable, ChineseFillersKeepTheEnglishOnlySlots) {
  ClearMessages();
  SelectLanguage(2);
  SelectLanguage(0);
  EXPECT_EQ(MsgAbout, "About");
  EXPECT_EQ(MsgRightClickMore, "Right click mouse right button for more ...");
  EXPECT_EQ(MsgDirectInputHint,
            "Direct input file name\xA3\xACpress enter key,the new path wile automatically generated");
  EXPECT_EQ(MsgSavedTo, "saved to %s");
  EXPECT_EQ(MsgConfirmDelete, "Sure you want to delte it\xA3\xBF");
  EXPECT_EQ(MsgReminder, "Riminder");
  EXPECT_EQ(MsgPathNotFound, "此路径不存在：%s");  // and the shared slots are Chinese again
  EXPECT_EQ(FilledMessages(), 28);
}

TEST(UiTexts, AllNinetyFiveInDeclaredOrder) {
  LoadUiTexts();
  for (int i = 0; i < UiTextCount; ++i) EXPECT_FALSE(UiTextTable[i]->empty()) << "entry " << i + 1;
  // This compares addresses, not texts, so it pins which variable sits at the index even if two
  // entries held equal strings.
  EXPECT_EQ(UiTextTable[0], &ProductName);
  EXPECT_EQ(ProductName, "ZorLumvo");
  EXPECT_EQ(UiTextTable[FirstMainWindowCaption], &CbFavEditCaption);
  EXPECT_EQ(UiTextTable[UiTextCount - 1], &MnQXExitCaption);
  EXPECT_EQ(MnQXExitCaption, "\xCD\xCB\xB3\xF6(&E)");
  EXPECT_EQ(FavPathHintPrefix, "\xCB\xF9\xD4\xDA\xC2\xB7\xBE\xB6\xA1\xBA");  // ends in 『
  EXPECT_EQ(FavHintPrefix, "所在路径:");                                      // ASCII colon
  EXPECT_EQ(MsgPathNotFound, "此路径不存在：%s");
}

// The caption and the format are separate strings: filling the format with 15 must give the
// caption byte for byte, so a change to one needs the same change to the other.
TEST(UiTexts, IntervalLabelMatchesItsFormatAtFifteenSeconds) {
  LoadUiTexts();
  EXPECT_EQ(zl::FormatText(RefreshIntervalFmt.c_str(), 15), LbQXCheckTimeCaption);
}

// The main window's captions kept in the UI text table: which control or menu item shows
// which entry (item: the radio item of RgAutorOpenType it names), in the table's order.
struct ShownCaption {
  const char* component;
  std::string* entry;
  int item = -1;
};
const ShownCaption kMainWindowCaptions[] = {
    {"CbFavEdit", &CbFavEditCaption},
    {"GbQXFavEdit", &GbQXFavEditCaption},
    {"LblQXFavName", &LblQXFavNameCaption},
    {"LblQXFavPath", &LblQXFavPathCaption},
    {"GbQXFavList", &GbQXFavListCaption},
    {"CbQXOnTop", &CbQXOnTopCaption},
    {"MnQXAutoRun", &MnQXAutoRunCaption},
    {"GBQXNavSet", &GBQXNavSetCaption},
    {"CbQXRefresh", &CbQXRefreshCaption},
    {"LbQXCheckTime", &LbQXCheckTimeCaption},
    {"GbQXAutoRundDoc", &GbQXAutoRundDocCaption},
    {"CbQueryAutoRunDoc", &CbQueryAutoRunDocCaption},
    {"CbAutoRunDocs", &CbAutoRunDocsCaption},
    {"RgAutorOpenType", &RgAutorOpenTypeCaption},
    {"RgAutorOpenType", &RgAutorOpenTypeItem0, 0},
    {"RgAutorOpenType", &RgAutorOpenTypeItem1, 1},
    {"RgAutorOpenType", &RgAutorOpenTypeItem2, 2},
    {"MyMyLove", &MyMyLoveCaption},
    {"MnAddToRunList", &MnAddToRunListCaption},
    {"MnExpandAll", &MnExpandAllCaption},
    {"MnOpenDIr", &MnOpenDIrCaption},
    {"MnRefresh", &MnRefreshCaption},
    {"MnDeleteAllDocs", &MnDeleteAllDocsCaption},
    {"MnDeleteSelected", &MnDeleteSelectedCaption},
    {"MnOpenMyFavDoc", &MnOpenMyFavDocCaption},
    {"MyDeleteFav", &MyDeleteFavCaption},
    {"MnQXAddToRun", &MnQXAddToRunCaption},
    {"MnQXDeleteNotExistsDoc", &MnQXDeleteNotExistsDocCaption},
    {"MnNewToFav", &MnNewToFavCaption},
    {"MnUpdateFav", &MnUpdateFavCaption},
    {"MnShowFavEdit", &MnShowFavEditCaption},
    {"MnOpenLumvo", &MnOpenLumvoCaption},
    {"MnQXWeb", &MnQXWebCaption},
    {"MnQXDir", &MnQXDirCaption},
    {"MnSoftware", &MnSoftwareCaption},
    {"MnDayCalify", &MnDayCalifyCaption},
    {"MnToday", &MnTodayCaption},
    {"MnYesday", &MnYesdayCaption},
    {"MnPre3days", &MnPre3daysCaption},
    {"MnPreWeek", &MnPreWeekCaption},
    {"MnQXAll", &MnQXAllCaption},
    {"PmAutoRun", &PmAutoRunCaption},
    {"MnSystemUse", &MnSystemUseCaption},
    {"MnMyComputer", &MnMyComputerCaption},
    {"MnQXMyDoc", &MnQXMyDocCaption},
    {"MnMyDesk", &MnMyDeskCaption},
    {"MnQXControl", &MnQXControlCaption},
    {"MnQXRecycle", &MnQXRecycleCaption},
    {"MnQXTask", &MnQXTaskCaption},
    {"MnQXRecent", &MnQXRecentCaption},
    {"MnQXRun", &MnQXRunCaption},
    {"PmRecent", &PmRecentCaption},
    {"PmMyDocs", &PmMyDocsCaption},
    {"MnQXExit", &MnQXExitCaption},
};

// What the window shows for one of them: the menu item's caption, the radio item's
// button, the control's caption.
std::string Shown(TFrmMain& form, const ShownCaption& c) {
  zl::Component* found = form.FindComponent(c.component);
  if (auto* item = dynamic_cast<zl::MenuItem*>(found)) return item->Caption;
  if (c.item >= 0) {
    auto* group = dynamic_cast<zl::RadioGroup*>(found);
    zl::Control* button = group ? group->Button(c.item) : nullptr;
    return button ? button->Caption() : "(no radio item)";
  }
  auto* control = dynamic_cast<zl::Control*>(found);
  return control ? control->Caption() : "(not built)";
}

TEST(UiTexts, TheMainWindowShowsEachCaptionFromItsEntry) {
  static_assert(std::size(kMainWindowCaptions) == UiTextCount - FirstMainWindowCaption);
  for (int i = 0; i < UiTextCount - FirstMainWindowCaption; ++i)
    EXPECT_EQ(kMainWindowCaptions[i].entry, UiTextTable[FirstMainWindowCaption + i])
        << "entry " << FirstMainWindowCaption + i + 1;

  zltest::MainWindowHarness window;  // the texts filled first, as at start
  TFrmMain& form = *window.form;
  form.ApplyTextsAndImages();
  for (const ShownCaption& c : kMainWindowCaptions) EXPECT_EQ(Shown(form, c), *c.entry) << c.component << " " << c.item;

  // An edited entry is what the window shows: each made unlike every other (several
  // entries share a text, "刷新" or "最近使用"), so a control showing another entry's
  // text, or a copy of its own, fails.
  std::vector<std::string> kept;
  for (const ShownCaption& c : kMainWindowCaptions) {
    kept.push_back(*c.entry);
    *c.entry = "编辑" + std::to_string(kept.size()) + *c.entry;
  }
  const std::string product = ProductName;
  ProductName = "产品";
  form.ApplyTextsAndImages();
  for (const ShownCaption& c : kMainWindowCaptions) EXPECT_EQ(Shown(form, c), *c.entry) << c.component << " " << c.item;
  EXPECT_EQ(form.Caption(), "产品 2.5");
  ProductName = product;
  for (size_t i = 0; i < kept.size(); ++i) *kMainWindowCaptions[i].entry = kept[i];
}

// The draw handed to PickSiteUrl, and the index in SiteUrls it must lead to.
struct DrawCase {
  int r;
  int base;
};

class PickSiteUrlTest : public testing::TestWithParam<DrawCase> {};

// The three bases differ, so the result tells which index was picked, and the starting text
// matches none of them, so a call that wrote nothing fails. SiteUrls is global and stays changed
// afterwards.
TEST_P(PickSiteUrlTest, DrawPicksBase) {
  SiteUrls[0] = "https://a.example/";
  SiteUrls[1] = "https://b.example/";
  SiteUrls[2] = "https://c.example/";
  std::string url = "unchanged";
  PickSiteUrl(url, GetParam().r);
  EXPECT_EQ(url, SiteUrls[GetParam().base]);
}

// Both ends of each range: 0 to 33 gives the first base, 34 to 67 the second and 68 to 99 the
// third, which is 34, 34 and 32 draws out of a hundred.
INSTANTIATE_TEST_SUITE_P(Boundaries, PickSiteUrlTest,
                         testing::Values(DrawCase{0, 0}, DrawCase{33, 0}, DrawCase{34, 1},
                                         DrawCase{67, 1}, DrawCase{68, 2}, DrawCase{99, 2}));

bool IsSiteBase(const std::string& url) {
  return url == SiteUrls[0] || url == SiteUrls[1] || url == SiteUrls[2];
}

// The sizes are compared first because the subtraction is unsigned and would wrap for a text
// shorter than the tail.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(MakerAddresses, AllOnTheWebHostOverHttps) {
  LoadUiTexts();
  ASSERT_FALSE(MakerWebHost().empty());
  const std::string home = "https://" + std::string(MakerWebHost()) + "/";
  EXPECT_EQ(HomePageUrl, home);
  EXPECT_EQ(HelpPageUrl, home + "demo/qx/");
  for (const std::string& base : SiteUrls) {
    EXPECT_EQ(base.rfind(home, 0), 0u) << base;
    EXPECT_TRUE(EndsWith(base, "/")) << base;
  }
  const struct {
    const std::string* url;
    const char* path;
  } derived[] = {{&AdFirstUrl, "gg/qx/first/"}, {&AdNowUrl, "gg/qx/now/"},
                 {&AdNextUrl, "gg/qx/next/"}, {&SoftListUrl, "soft/"}};
  // Which base an address was built on is not fixed, so the known path is cut off and the rest may
  // be any of the three. The ASSERT has to come first: it guarantees that the address is at least
  // as long as the path being cut.
  for (const auto& d : derived) {
    ASSERT_TRUE(EndsWith(*d.url, d.path)) << *d.url;
    EXPECT_TRUE(IsSiteBase(d.url->substr(0, d.url->size() - std::string(d.path).size()))) << *d.url;
  }
  EXPECT_EQ(MakerPageUrl("search/"), home + "search/");
}

TEST(MakerAddresses, NoHostMeansNoAddresses) {
  InitSiteUrls("");
  AssignUiTexts("");
  for (const std::string& base : SiteUrls) EXPECT_EQ(base, "");
  for (const std::string* url :
       {&HomePageUrl, &HelpPageUrl, &AdFirstUrl, &AdNowUrl, &AdNextUrl, &SoftListUrl})
    EXPECT_EQ(*url, "");
  EXPECT_EQ(MakerPageUrl("", "search/"), "");
  // This form takes the host as an argument, so it builds a full address even while the loaded
  // ones are empty.
  EXPECT_EQ(MakerPageUrl("h.example", "mail/reg/"), "https://h.example/mail/reg/");
  EXPECT_EQ(ProductName, "ZorLumvo");  // the texts do not depend on the host
}

}  // namespace
