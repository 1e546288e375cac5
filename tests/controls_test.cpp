// The controls under Wine, in real windows: what the user does and what code does to
// them, the events that follow, docking inside containers, and what they paint.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Shape.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Splitter.h"
#include "platform/controls/Tooltips.h"
#include "support/WindowCapture.h"

using namespace zl;
using zltest::Capture;
using zltest::SolidBitmap;
using zltest::TestForm;

namespace {

template <class T>
T* Make(Control* parent, int x, int y, int w, int h, Align a = Align::None) {
  auto* c = new T(parent);
  c->SetBounds(x, y, w, h);
  c->SetAlign(a);
  c->SetParent(parent);
  return c;
}

Bitmap Solid(int w, int h, COLORREF fill, RECT spotRect = {0, 0, 0, 0}, COLORREF spot = 0) {
  Bitmap b;
  b.Assign(SolidBitmap(w, h, fill, spotRect, spot));
  return b;
}

LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

const COLORREF kPage = RGB(245, 250, 254);

}  // namespace

TEST(CheckBox, CodeFiresOnlyOnChangeAndAUserClickToggles) {
  TestForm f;
  auto* cb = Make<CheckBox>(&f, 5, 5, 120, 17);
  cb->SetCaption("刷新");
  int clicks = 0;
  cb->OnClick = [&](Component* s) { EXPECT_EQ(s, cb); ++clicks; };
  cb->SetChecked(false);  // no change
  EXPECT_EQ(clicks, 0);
  cb->SetChecked(true);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(SendMessageA(cb->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  cb->SetChecked(true);
  EXPECT_EQ(clicks, 1);
  // The user's click: the system sends BN_CLICKED; the tick follows once.
  SendMessageA(cb->Handle(), BM_CLICK, 0, 0);
  EXPECT_FALSE(cb->Checked());
  EXPECT_EQ(SendMessageA(cb->Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(clicks, 2);
  // A tick set before the window exists is in the new window.
  auto* late = new CheckBox(&f);
  late->SetChecked(true);
  late->SetParent(&f);
  EXPECT_EQ(SendMessageA(late->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST(ScrollBar, PositionStaysInRangeAndOnChangeFiresOnlyWhenItMoves) {
  TestForm f;
  auto* sb = Make<ScrollBar>(&f, 6, 46, 163, 17);
  int changes = 0;
  sb->OnChange = [&](Component*) { ++changes; };
  sb->SetParams(15, 10, 100);
  EXPECT_EQ(changes, 1);  // 0 -> 15
  EXPECT_EQ(GetScrollPos(sb->Handle(), SB_CTL), 15);
  sb->SetPosition(15);
  EXPECT_EQ(changes, 1);
  sb->LargeChange = 10;
  // What the user's scrolling sends the parent, case by case, from position 15.
  struct Case { WORD code; int track; int pos; int fired; } cases[] = {
    {SB_LINERIGHT, 0, 16, 1}, {SB_LINELEFT, 0, 15, 1}, {SB_PAGERIGHT, 0, 25, 1}, {SB_PAGELEFT, 0, 15, 1},
    {SB_RIGHT, 0, 100, 1},    {SB_LINERIGHT, 0, 100, 0}, {SB_LEFT, 0, 10, 1},   {SB_LINELEFT, 0, 10, 0},
    {SB_ENDSCROLL, 0, 10, 0},
  };
  for (auto& k : cases) {
    int before = changes;
    SendMessageA(f.Handle(), WM_HSCROLL, MAKEWPARAM(k.code, k.track), reinterpret_cast<LPARAM>(sb->Handle()));
    EXPECT_EQ(sb->Position(), k.pos) << "code " << k.code;
    EXPECT_EQ(changes - before, k.fired) << "code " << k.code;
    EXPECT_EQ(GetScrollPos(sb->Handle(), SB_CTL), k.pos) << "code " << k.code;
  }
  // Out of range from code is clamped; a range the wrong way round collapses to Min.
  sb->SetPosition(1000);
  EXPECT_EQ(sb->Position(), 100);
  sb->SetParams(50, 60, 20);
  EXPECT_EQ(sb->Min(), 60);
  EXPECT_EQ(sb->Max(), 60);
  EXPECT_EQ(sb->Position(), 60);
}

TEST(ProgressBar, StepItWrapsPastMaxLikeTheSystemControl) {
  TestForm f;
  auto* pb = Make<ProgressBar>(&f, 0, 0, 200, 11, Align::Bottom);
  pb->SetStep(30);
  struct Case { int pos; } steps[] = {{30}, {60}, {90}, {20}, {50}};
  for (auto& s : steps) {
    pb->StepIt();
    EXPECT_EQ(pb->Position(), s.pos);
    EXPECT_EQ(SendMessageA(pb->Handle(), PBM_GETPOS, 0, 0), s.pos);
  }
  pb->SetRange(5, 5);  // an empty range: no division by zero, the position sits at Min
  pb->StepIt();
  EXPECT_EQ(pb->Position(), 5);
}

TEST(Edit, OnChangeFollowsTypingAndCodeButNotWindowRecreation) {
  TestForm f;
  auto* e = Make<Edit>(&f, 12, 2, 234, 19);
  std::vector<std::string> seen;
  e->OnChange = [&](Component*) { seen.push_back(e->Text()); };
  e->SetText("文档");
  SendMessageA(e->Handle(), WM_CHAR, 'x', 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "文档");
  EXPECT_EQ(seen[1], "x文档");  // the caret starts at the front
  // Border on and off is the window's sunken edge; the text survives the new window.
  EXPECT_TRUE(GetWindowLongA(e->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  e->SetBorder(false);
  EXPECT_FALSE(GetWindowLongA(e->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_FALSE(GetWindowLongA(e->Handle(), GWL_STYLE) & WS_BORDER);
  EXPECT_EQ(e->Text(), "x文档");
  EXPECT_EQ(seen.size(), 2u);
}

// The modified flag says whether the text changed since it was set clear: typed in
// the window or set by code, not the text a new window is given. It outlives the window.
TEST(Edit, ModifiedByTypingOrCodeNotByANewWindow) {
  TestForm f;
  auto* e = new Edit(&f);
  int changes = 0;
  e->OnChange = [&](Component*) { ++changes; };
  e->SetText("载入的文字");
  e->SetModified(false);
  e->SetParent(&f);
  ASSERT_NE(e->HandleIfAllocated(), nullptr);
  EXPECT_FALSE(e->Modified());
  EXPECT_EQ(changes, 0) << "the new window's text is no change";
  SendMessageA(e->Handle(), WM_CHAR, 'x', 0);
  EXPECT_TRUE(e->Modified());
  e->RecreateWnd();
  EXPECT_TRUE(e->Modified()) << "lost with the old window";
  e->SetModified(false);
  EXPECT_FALSE(e->Modified());
  e->SetText("代码给的");
  EXPECT_TRUE(e->Modified());
}

// A text from outside the program reaches a control's new window whole, whatever its
// first byte (as a window name, 0xFF starts a resource number to Wine) and length.
TEST(Control, TextReachesTheNewWindowWholeWhateverItsFirstByteAndLength) {
  const std::string texts[] = {"\xFF\x01\x02 尾巴", "\xFE\x50\xFE\x51 笔记", std::string("\xFF\xFE" "a\x01 b"),
                               "\xFF" + std::string(20 * 1024, 'x'), "\xFF" + std::string(40 * 1024, 'y')};
  for (const std::string& t : texts) {
    SCOPED_TRACE(t.substr(0, 8) + "... " + std::to_string(t.size()) + " bytes");
    TestForm f;
    struct Kind { const char* name; Control* c; } kinds[] = {
        {"edit", new Edit(&f)}, {"memo", new Memo(&f)}, {"check box", new CheckBox(&f)},
        {"button", new Button(&f)}, {"label", new Label(&f)}, {"group box", new GroupBox(&f)}};
    for (const Kind& k : kinds) {
      k.c->SetCaption(t);
      k.c->SetParent(&f);
      HWND h = k.c->Handle();
      std::string got(t.size() + 16, '\0');
      got.resize(static_cast<size_t>(GetWindowTextA(h, got.data(), static_cast<int>(got.size()))));
      EXPECT_TRUE(got == t) << k.name << ": " << got.size() << " bytes, first " << got.substr(0, 8);
    }
  }
}

TEST(Memo, LinesAndTextAgree) {
  TestForm f;
  auto* m = Make<Memo>(&f, 0, 0, 0, 0, Align::Client);
  EXPECT_TRUE(GetWindowLongA(m->Handle(), GWL_STYLE) & ES_MULTILINE);
  m->SetLines({"第一行", "", "嘰\\癮a"});
  EXPECT_EQ(m->Text(), "第一行\r\n\r\n嘰\\癮a");
  struct Case { const char* text; std::vector<std::string> lines; } cases[] = {
    {"", {}}, {"a\r\nb\r\n", {"a", "b"}}, {"a\nb", {"a", "b"}}, {"\r\n", {""}}, {"一\r\n\r\n二", {"一", "", "二"}},
  };
  for (auto& k : cases) {
    m->SetText(k.text);
    EXPECT_EQ(m->Lines(), k.lines) << k.text;
  }
}

// Notes set before the memo has a window, and kept while its window is made again, come
// back whole however long they are.
TEST(Memo, LongTextSurvivesTheMakingOfItsWindow) {
  for (size_t lines : {10u, 1000u}) {
    SCOPED_TRACE(lines);
    std::vector<std::string> text;
    for (size_t i = 0; i < lines; ++i) text.push_back("笔记" + std::to_string(i) + std::string(80, '.'));
    TestForm f;
    auto* m = new Memo(&f);
    m->SetLines(text);
    m->SetParent(&f);
    ASSERT_NE(m->Handle(), nullptr);
    EXPECT_EQ(m->Lines(), text);
    m->DestroyHandle();
    ASSERT_NE(m->Handle(), nullptr);
    EXPECT_EQ(m->Lines(), text);
  }
}

TEST(GroupBox, DockedChildrenStayBelowTheCaptionAndInsideTheFrame) {
  TestForm f;
  auto* g = Make<GroupBox>(&f, 10, 10, 200, 100);
  g->SetFont(FontSpec{"宋体", 13});
  g->SetCaption("收藏夹");
  auto* fill = Make<Panel>(g, 0, 0, 0, 0, Align::Client);
  RECT r = fill->BoundsRect();
  HDC dc = GetDC(nullptr);
  SelectObject(dc, GetFontHandle(g->Font()));
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  ReleaseDC(nullptr, dc);
  EXPECT_EQ(r.top, tm.tmHeight + 2);  // the caption's line, then the frame
  EXPECT_EQ(r.left, 2);
  EXPECT_EQ(r.right, 198);
  EXPECT_EQ(r.bottom, 98);
  // A child placed on the top edge (as a check box over the caption) keeps its place.
  auto* onEdge = Make<CheckBox>(g, 72, 0, 153, 17);
  EXPECT_EQ(onEdge->Top(), 0);
}

TEST(RadioGroup, ItemsItemIndexAndTheUsersChoice) {
  TestForm f;
  auto* rg = Make<RadioGroup>(&f, 5, 5, 180, 90);
  rg->SetCaption("启动后自动打开");
  rg->SetItems({"上一次所有文档", "收藏中的文档", "所有历史文档"});
  int clicks = 0;
  rg->OnClick = [&](Component*) { ++clicks; };
  rg->SetItemIndex(0);
  EXPECT_EQ(clicks, 0);
  auto checked = [&](int i) { return SendMessageA(rg->Button(i)->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; };
  EXPECT_TRUE(checked(0));
  SendMessageA(rg->Button(2)->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(rg->ItemIndex(), 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(checked(0));
  EXPECT_TRUE(checked(2));
  SendMessageA(rg->Button(2)->Handle(), BM_CLICK, 0, 0);  // already chosen
  EXPECT_EQ(clicks, 1);
  // The buttons are stacked inside the frame, in item order, with their captions.
  EXPECT_LT(rg->Button(0)->Top(), rg->Button(1)->Top());
  EXPECT_LE(rg->Button(2)->Top() + rg->Button(2)->Height(), rg->Height());
  char text[64];
  GetWindowTextA(rg->Button(1)->Handle(), text, sizeof text);
  EXPECT_STREQ(text, "收藏中的文档");
  rg->SetItemIndex(7);
  EXPECT_EQ(rg->ItemIndex(), -1);
  rg->SetItems({"一"});
  EXPECT_EQ(rg->Button(1), nullptr);
}

TEST(Label, AutoSizeAlignmentAndTransparency) {
  TestForm f;
  f.SetColor(kPage);
  auto* l = Make<Label>(&f, 65, 20, 0, 0);
  l->SetCaption("每15秒刷新一次");
  // 4 double-byte characters and 2 digits of a 13-pixel font.
  SIZE want;
  HDC dc = GetDC(nullptr);
  SelectObject(dc, GetFontHandle(l->Font()));
  GetTextExtentPoint32A(dc, "每15秒刷新一次", 14, &want);
  ReleaseDC(nullptr, dc);
  EXPECT_EQ(l->Width(), want.cx);
  EXPECT_EQ(l->Height(), want.cy);
  l->SetCaption("每100秒刷新一次");
  EXPECT_GT(l->Width(), want.cx);
  // Right-aligned in a fixed width: the ink ends at the right edge.
  auto* r = Make<Label>(&f, 28, 6, 60, 13);
  r->SetAutoSize(false);
  r->SetAlignment(TextAlign::Right);
  r->SetCaption("名称");
  r->SetColor(RGB(255, 255, 255));
  Capture c(r);
  auto inkInColumns = [&](int from, int to) {
    for (int x = from; x < to; ++x)
      for (int y = 0; y < c.Height(); ++y)
        if (c.At(x, y) == RGB(0, 0, 0)) return true;
    return false;
  };
  EXPECT_TRUE(inkInColumns(50, 60));
  EXPECT_FALSE(inkInColumns(0, 30));
  // Transparent: the parent's colour shows, not the label's own.
  auto* p = Make<Panel>(&f, 200, 100, 100, 50);
  p->SetColor(RGB(10, 200, 30));
  auto* t = Make<Label>(p, 5, 5, 0, 0);
  t->SetColor(RGB(255, 0, 0));
  t->SetTransparent(true);
  t->SetCaption("  ");
  EXPECT_EQ(Capture(t).At(1, 1), RGB(10, 200, 30));
  t->SetTransparent(false);
  EXPECT_EQ(Capture(t).At(1, 1), RGB(255, 0, 0));
}

TEST(Image, UnscaledStretchedTiledAndTransparent) {
  TestForm f;
  auto* p = Make<Panel>(&f, 0, 0, 200, 200);
  p->SetColor(RGB(0, 0, 255));
  auto* img = Make<Image>(p, 10, 10, 40, 40);
  img->SetColor(RGB(0, 255, 0));
  // 10 x 10 of red with a white 5 x 5 quarter at the bottom right.
  img->SetPicture(Solid(10, 10, RGB(255, 0, 0), RECT{5, 5, 10, 10}, RGB(255, 255, 255)));
  struct Case { BitmapFit fit; bool transparent; POINT pt; COLORREF want; } cases[] = {
    {BitmapFit::Unscaled, false, {1, 1}, RGB(255, 0, 0)},  {BitmapFit::Unscaled, false, {7, 7}, RGB(255, 255, 255)},
    {BitmapFit::Unscaled, false, {20, 20}, RGB(0, 255, 0)}, {BitmapFit::Unscaled, true, {20, 20}, RGB(0, 0, 255)},
    {BitmapFit::Stretch, false, {30, 30}, RGB(255, 255, 255)}, {BitmapFit::Stretch, false, {10, 10}, RGB(255, 0, 0)},
    {BitmapFit::Tile, false, {17, 17}, RGB(255, 255, 255)}, {BitmapFit::Tile, false, {12, 12}, RGB(255, 0, 0)},
    {BitmapFit::Center, false, {17, 17}, RGB(255, 0, 0)},  {BitmapFit::Center, false, {23, 23}, RGB(255, 255, 255)},
    {BitmapFit::Center, false, {2, 2}, RGB(0, 255, 0)},
  };
  for (auto& k : cases) {
    img->SetFit(k.fit);
    img->SetTransparent(k.transparent);
    EXPECT_EQ(Capture(img).At(k.pt.x, k.pt.y), k.want) << int(k.fit) << " at " << k.pt.x << "," << k.pt.y;
  }
}

TEST(Shape, OutlineInThePenColourAndAWhiteInside) {
  TestForm f;
  auto* s = Make<Shape>(&f, 9, 0, 312, 23);
  s->SetPenColor(RGB(51, 102, 153));
  Capture c(s);
  EXPECT_EQ(c.At(0, 0), RGB(51, 102, 153));
  EXPECT_EQ(c.At(311, 22), RGB(51, 102, 153));
  EXPECT_EQ(c.At(150, 11), RGB(255, 255, 255));
  EXPECT_EQ(c.At(1, 1), RGB(255, 255, 255));
}

TEST(Splitter, DragResizesTheControlDockedBeforeItWithinLimits) {
  TestForm f(400, 200);
  auto* tree = Make<Panel>(&f, 0, 0, 161, 0, Align::Left);
  auto* split = Make<Splitter>(&f, 161, 0, 3, 0, Align::Left);
  auto* list = Make<Panel>(&f, 0, 0, 0, 0, Align::Client);
  ASSERT_EQ(split->Target(), tree);
  HWND h = split->Handle();
  auto drag = [&](int dx) {
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, At(1, 10));
    SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, At(1 + dx, 10));
    SendMessageA(h, WM_LBUTTONUP, 0, At(1 + dx, 10));
  };
  drag(40);
  EXPECT_EQ(tree->Width(), 201);
  EXPECT_EQ(split->Left(), 201);
  EXPECT_EQ(list->Left(), 204);
  drag(-500);
  EXPECT_EQ(tree->Width(), 30);
  drag(1000);
  EXPECT_EQ(list->Width(), 30);  // the filling control keeps its minimum
  EXPECT_EQ(tree->Width() + 3 + list->Width(), 400);
  // Moving without a press changes nothing.
  int w = tree->Width();
  SendMessageA(h, WM_MOUSEMOVE, 0, At(50, 10));
  EXPECT_EQ(tree->Width(), w);
}

// Two flat buttons that overlap over one picture (the system page has such a pair):
// each must show the part of the picture beneath itself, not its neighbour's.
TEST(SpeedButton, OverlappingFlatButtonsEachShowTheirOwnPartOfThePicture) {
  TestForm f;
  auto* back = Make<Image>(&f, 0, 0, 200, 40);
  // Green on the left, blue from x = 100 on.
  back->SetPicture(Solid(200, 40, RGB(0, 128, 0), RECT{100, 0, 200, 40}, RGB(0, 0, 200)));
  auto* left = Make<SpeedButton>(&f, 10, 5, 93, 25);   // reaches 3 px into the right one
  auto* right = Make<SpeedButton>(&f, 100, 5, 90, 25);
  left->SetFlat(true);
  right->SetFlat(true);
  f.Handle();
  EXPECT_EQ(Capture(left).At(20, 10), RGB(0, 128, 0));
  EXPECT_EQ(Capture(right).At(1, 10), RGB(0, 0, 200));
  EXPECT_EQ(Capture(right).At(50, 10), RGB(0, 0, 200));
}

TEST(SpeedButton, HoverPressAndClickAndATransparentFace) {
  TestForm f;
  auto* back = Make<Image>(&f, 0, 0, 200, 100);
  back->SetPicture(Solid(200, 100, RGB(0, 128, 0)));
  auto* b = Make<SpeedButton>(&f, 10, 10, 60, 25);
  b->SetFlat(true);
  int clicks = 0;
  b->OnClick = [&](Component* s) { EXPECT_EQ(s, b); ++clicks; };
  HWND h = b->Handle();
  EXPECT_EQ(GetWindow(h, GW_HWNDNEXT), back->Handle());  // the later control lies above
  // Flat and without a face, the picture beneath shows through.
  EXPECT_EQ(Capture(b).At(30, 12), RGB(0, 128, 0));
  SendMessageA(h, WM_MOUSEMOVE, 0, At(5, 5));
  EXPECT_TRUE(b->Hot());
  SendMessageA(h, WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(b->Hot());
  struct Case { POINT up; int clicks; } cases[] = {{{5, 5}, 1}, {{100, 5}, 0}, {{59, 24}, 1}};
  for (auto& k : cases) {
    int before = clicks;
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    EXPECT_TRUE(b->Pressed());
    SendMessageA(h, WM_LBUTTONUP, 0, At(k.up.x, k.up.y));
    EXPECT_FALSE(b->Pressed());
    EXPECT_EQ(clicks - before, k.clicks) << k.up.x;
  }
  EXPECT_NE(GetFocus(), h);  // it never takes the focus
  // A face: its bottom-left colour is transparent, the label's colour is drawn.
  b->SetGlyph(Solid(56, 25, RGB(255, 0, 255), RECT{20, 8, 36, 16}, RGB(0, 0, 0)));
  Capture c(b);
  EXPECT_EQ(c.At(30, 12), RGB(0, 0, 0));
  EXPECT_EQ(c.At(4, 3), RGB(0, 128, 0));
}

TEST(Button, PushButtonAndPictureFace) {
  TestForm f;
  auto* b = Make<Button>(&f, 417, 119, 79, 24);
  b->SetCaption("Button1");
  int clicks = 0;
  b->OnClick = [&](Component*) { ++clicks; };
  EXPECT_EQ(GetWindowLongA(b->Handle(), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
  SendMessageA(b->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
  b->SetGlyph(Solid(80, 25, RGB(200, 30, 30)));
  EXPECT_EQ(GetWindowLongA(b->Handle(), GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
  SendMessageA(b->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 2);
  // The owner-drawn face shows when the button paints itself.
  EXPECT_EQ(Capture(b).At(40, 12), RGB(200, 30, 30));
}

TEST(PageControl, TabsSizedByCaptionsUserClicksAndCodeSwitches) {
  TestForm f(600, 400);
  auto* pc = Make<PageControl>(&f, 0, 0, 0, 0, Align::Client);
  pc->SetFont(FontSpec{"宋体", 16});
  const char* captions[] = {"全部   ", "收藏   ", "系统   ", "设置  ", "常用    ", "笔记"};
  std::vector<TabSheet*> pages;
  for (const char* c : captions) {
    auto* t = new TabSheet(&f);
    t->SetCaption(c);
    t->SetParent(pc);
    pages.push_back(t);
  }
  auto* fill = Make<Panel>(pages[5], 0, 0, 0, 0, Align::Client);
  // Widths follow the captions with their blanks, in the page control's 16-pixel font.
  HDC dc = GetDC(nullptr);
  SelectObject(dc, GetFontHandle(pc->Font()));
  int x = pc->TabRect(0).left;
  for (int i = 0; i < 6; ++i) {
    SIZE sz;
    GetTextExtentPoint32A(dc, captions[i], static_cast<int>(strlen(captions[i])), &sz);
    RECT r = pc->TabRect(i);
    EXPECT_EQ(r.left, x) << i;
    EXPECT_EQ(r.right - r.left, sz.cx + 12) << i;
    x = r.right;
  }
  SIZE blank;
  GetTextExtentPoint32A(dc, "   ", 3, &blank);
  ReleaseDC(nullptr, dc);
  EXPECT_EQ((pc->TabRect(0).right - pc->TabRect(0).left) - (pc->TabRect(5).right - pc->TabRect(5).left), blank.cx);
  EXPECT_EQ(pc->IndexOfTabAt(pc->TabRect(6).left, 5), -1);

  std::string log;
  pc->OnChanging = [&](Component*, bool& allow) { log += "?" + std::to_string(pc->ActivePageIndex()); };
  pc->OnChange = [&](Component*) { log += "!" + std::to_string(pc->ActivePageIndex()); };
  EXPECT_EQ(pc->ActivePageIndex(), 0);
  pc->SetActivePageIndex(3);  // from code: silent
  EXPECT_EQ(log, "");
  EXPECT_TRUE(pages[3]->Visible());
  EXPECT_FALSE(pages[0]->Visible());
  auto click = [&](int i) {
    RECT r = pc->TabRect(i);
    SendMessageA(pc->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(r.right - 2, r.top + 3));
    SendMessageA(pc->Handle(), WM_LBUTTONUP, 0, At(r.right - 2, r.top + 3));
  };
  click(5);
  EXPECT_EQ(log, "?3!5");
  EXPECT_TRUE(GetWindowLongA(pages[5]->Handle(), GWL_STYLE) & WS_VISIBLE);
  EXPECT_FALSE(GetWindowLongA(pages[3]->Handle(), GWL_STYLE) & WS_VISIBLE);
  click(5);  // the active tab: nothing
  EXPECT_EQ(log, "?3!5");
  pc->OnChanging = [&](Component*, bool& allow) { allow = false; log += "x"; };
  click(1);
  EXPECT_EQ(log, "?3!5x");
  EXPECT_EQ(pc->ActivePageIndex(), 5);
  pc->SetActivePageIndex(9);  // out of range: kept
  EXPECT_EQ(pc->ActivePageIndex(), 5);
  // Pages fill the display area, and follow the page control's size.
  RECT d = pc->DisplayRect();
  EXPECT_EQ(pages[5]->Width(), d.right - d.left);
  EXPECT_EQ(fill->Height(), d.bottom - d.top);
  f.SetClientSize(700, 450);
  EXPECT_EQ(pages[5]->Width(), 700 - 8);
  EXPECT_EQ(fill->Width(), 700 - 8);
}

// A row drawn as a picture gives its tabs' widths: they start at x = 0, where the picture
// does, whatever the captions measure in the font; a tab past the list is sized by its
// caption. A click finds the tab the picture shows there.
TEST(PageControl, GivenTabWidthsPlaceTheTabsWhateverTheFont) {
  TestForm f(600, 400);
  auto* pc = Make<PageControl>(&f, 0, 0, 0, 0, Align::Client);
  pc->SetFont(FontSpec{"宋体", 16});
  pc->OwnerDraw = true;
  for (const char* c : {"全部   ", "笔记", "网页历史  ", "x"}) {
    auto* t = new TabSheet(&f);
    t->SetCaption(c);
    t->SetParent(pc);
  }
  pc->SetTabWidths({68, 44, 92});
  const int edges[] = {0, 68, 112, 204};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pc->TabRect(i).left, edges[i]);
    EXPECT_EQ(pc->TabRect(i).right, edges[i + 1]);
    EXPECT_EQ(pc->IndexOfTabAt(edges[i], 10), i);
    EXPECT_EQ(pc->IndexOfTabAt(edges[i + 1] - 1, 10), i);
  }
  HDC dc = GetDC(nullptr);
  SelectObject(dc, GetFontHandle(pc->Font()));
  SIZE x;
  GetTextExtentPoint32A(dc, "x", 1, &x);
  ReleaseDC(nullptr, dc);
  EXPECT_EQ(pc->TabRect(3).left, 204);
  EXPECT_EQ(pc->TabRect(3).right, 204 + x.cx + 12);
  SendMessageA(pc->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(111, 10));
  SendMessageA(pc->Handle(), WM_LBUTTONUP, 0, At(111, 10));
  EXPECT_EQ(pc->ActivePageIndex(), 1);
}

TEST(PageControl, WithoutAnActivePageNoPageShowsUntilOneIsChosen) {
  TestForm f(400, 300);
  auto* pc = Make<PageControl>(&f, 0, 0, 0, 0, Align::Client);
  std::vector<TabSheet*> pages;
  for (const char* c : {"a", "b", "c"}) {
    auto* t = new TabSheet(&f);
    t->SetCaption(c);
    t->SetParent(pc);
    pages.push_back(t);
  }
  pc->ClearActivePage();
  f.SetClientSize(420, 310);  // a realign chooses nothing either
  EXPECT_EQ(pc->ActivePageIndex(), -1);
  EXPECT_EQ(pc->ActivePage(), nullptr);
  for (TabSheet* t : pages) EXPECT_FALSE(GetWindowLongA(t->Handle(), GWL_STYLE) & WS_VISIBLE) << t->Caption();
  int changes = 0;
  pc->OnChange = [&](Component*) { ++changes; };
  RECT r = pc->TabRect(1);
  SendMessageA(pc->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(r.left + 3, r.top + 3));
  SendMessageA(pc->Handle(), WM_LBUTTONUP, 0, At(r.left + 3, r.top + 3));
  EXPECT_EQ(pc->ActivePageIndex(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(GetWindowLongA(pages[1]->Handle(), GWL_STYLE) & WS_VISIBLE);
}

TEST(PageControl, OwnerDrawnTabsAreLeftToOnDrawTabInTheTabRow) {
  TestForm f(500, 300);
  auto* pc = Make<PageControl>(&f, 0, 0, 0, 0, Align::Client);
  pc->SetFont(FontSpec{"宋体", 16});
  pc->OwnerDraw = true;
  for (const char* c : {"全部", "软件", "文件夹 "}) {
    auto* t = new TabSheet(&f);
    t->SetCaption(c);
    t->SetParent(pc);
  }
  pc->SetActivePageIndex(1);
  std::vector<std::pair<int, bool>> calls;
  pc->OnDrawTab = [&](Control* s, int i, const RECT& r, bool active, HDC dc) {
    EXPECT_EQ(s, pc);
    RECT want = pc->TabRect(i);
    EXPECT_TRUE(EqualRect(&r, &want));
    calls.emplace_back(i, active);
    RECT all{0, 0, 2000, 2000};  // the whole strip, whatever the tab, as the program draws it
    FillRect(dc, &all, GetSolidBrush(RGB(255, 0, 0)));
  };
  Capture c(pc);
  std::vector<std::pair<int, bool>> want{{0, false}, {2, false}, {1, true}};
  EXPECT_EQ(calls, want);  // the active tab last
  EXPECT_EQ(c.At(450, 3), RGB(255, 0, 0));  // beyond the last tab, still the row
  EXPECT_NE(c.At(450, pc->TabRowHeight() + 1), RGB(255, 0, 0));
  // No handler: nothing drawn there, no failure.
  pc->OnDrawTab = nullptr;
  Capture quiet(pc);
  EXPECT_NE(quiet.At(10, 5), RGB(255, 0, 0));
}

TEST(ImageList, StripsWithAMaskColourAndIcons) {
  ImageList il(nullptr);
  EXPECT_EQ(il.Count(), 0);
  // Three 16 x 16 images; magenta is the mask colour.
  Bitmap strip = Solid(48, 16, RGB(255, 0, 255), RECT{0, 0, 8, 8}, RGB(0, 0, 255));
  EXPECT_EQ(il.Add(strip, RGB(255, 0, 255)), 0);
  EXPECT_EQ(il.Count(), 3);
  // The strip itself is untouched.
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, strip.Handle());
  EXPECT_EQ(GetPixel(mem, 20, 12), RGB(255, 0, 255));
  SelectObject(mem, old);
  // Drawn transparently on green, masked pixels leave the green.
  HBITMAP canvas = SolidBitmap(16, 16, RGB(0, 255, 0));
  old = SelectObject(mem, canvas);
  ImageList_Draw(il.Handle(), 0, mem, 0, 0, ILD_TRANSPARENT);
  EXPECT_EQ(GetPixel(mem, 12, 12), RGB(0, 255, 0));
  EXPECT_EQ(GetPixel(mem, 2, 2), RGB(0, 0, 255));
  SelectObject(mem, old);
  DeleteObject(canvas);
  DeleteDC(mem);
  EXPECT_EQ(il.AddIcon(LoadIconA(nullptr, IDI_APPLICATION)), 3);
  EXPECT_EQ(il.Count(), 4);
  EXPECT_EQ(il.AddIcon(nullptr), -1);
  EXPECT_EQ(il.Add(Bitmap(), RGB(0, 0, 0)), -1);
  EXPECT_EQ(il.Count(), 4);
}

TEST(Tooltips, OnlyControlsThatShowHintsHaveToolsAndHintsFollow) {
  TestForm f;
  f.SetShowHint(false);
  auto* pages = Make<Panel>(&f, 0, 0, 200, 200);
  pages->SetShowHint(true);
  auto* inside = Make<Edit>(pages, 5, 5, 100, 20);
  inside->SetHint("鼠标右键有更多功能");
  auto* outside = Make<Edit>(&f, 250, 5, 100, 20);
  outside->SetHint("请输入你要查找的关键字");
  Tooltips* t = Tooltips::Of(f, false);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->HasTool(inside));
  EXPECT_FALSE(t->HasTool(outside));
  EXPECT_EQ(t->ToolText(inside), "鼠标右键有更多功能");
  inside->SetHint("C:\\文档\\a.txt");
  EXPECT_EQ(t->ToolText(inside), "C:\\文档\\a.txt");
  // A control created later under the hinting panel gets its tool with its window.
  auto* late = new Label(&f);
  late->SetHint("启动");
  late->SetBounds(5, 40, 50, 13);
  late->SetParent(pages);
  EXPECT_TRUE(t->HasTool(late));
  pages->SetShowHint(false);
  EXPECT_FALSE(t->HasTool(inside));
  EXPECT_FALSE(t->HasTool(late));
  Tooltips::CancelHint();  // nothing shown: harmless
}
