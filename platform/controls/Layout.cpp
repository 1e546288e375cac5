#include "platform/controls/Layout.h"

#include <map>

#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Form.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Picture.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollBox.h"
#include "platform/controls/Shape.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Splitter.h"
#include "platform/controls/Timer.h"
#include "platform/controls/Tooltips.h"

namespace zl {

namespace {

// The map is created on first use, so a factory can be registered even while other files' static
// objects are still being initialised.
std::map<ControlKind, ControlFactory>& Factories() {
  static std::map<ControlKind, ControlFactory> m;
  return m;
}

std::string Where(const char* name) { return std::string("\"") + name + "\""; }

Bitmap LoadPicture(const char* name, bool& ok) {
  Bitmap b;
  const void* data = nullptr;
  size_t size = 0;
  ok = FindResourceData(name, "bmp", data, size) && b.LoadFromMemory(data, size);
  // A large picture is kept as a JPEG.
  if (!ok) ok = FindResourceData(name, "jpg", data, size) && DecodeJpeg(data, size, b);
  return b;
}

// Empty parts are kept: "a\n\nb" gives three lines and "a\n" gives two, the second empty. Null or
// empty text gives no lines at all.
std::vector<std::string> SplitLines(const char* s) {
  std::vector<std::string> v;
  std::string t = s ? s : "";
  if (t.empty()) return v;
  size_t start = 0;
  for (;;) {
    size_t nl = t.find('\n', start);  // never a trail byte in code page 936
    v.push_back(t.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return v;
}

// A row's texts: from its text entries where it names them, else its own.
std::string CaptionOf(const LayoutRow& r) { return r.Text ? *r.Text : r.Caption; }
std::string CaptionOf(const MenuRow& r) { return r.Text ? *r.Text : r.Caption; }
std::vector<std::string> ItemsOf(const LayoutRow& r) {
  if (r.ItemTexts.empty()) return SplitLines(r.Items);
  std::vector<std::string> v;
  for (const std::string* t : r.ItemTexts) v.push_back(t ? *t : std::string());
  return v;
}

// An edit's caption is its text.
void SetCaptionOf(Control* c, const std::string& caption) {
  if (auto* e = dynamic_cast<Edit*>(c)) e->SetText(caption);
  else c->SetCaption(caption);
}

// A null result means that the kind needs a registered factory; BuildForm reports it and skips the
// row.
Control* CreateBuiltIn(Component* owner, ControlKind k) {
  switch (k) {
    case ControlKind::Panel: return new Panel(owner);
    case ControlKind::ScrollBox: return new ScrollBox(owner);
    case ControlKind::Label: return new Label(owner);
    case ControlKind::Edit: return new Edit(owner);
    case ControlKind::Memo: return new Memo(owner);
    case ControlKind::CheckBox: return new CheckBox(owner);
    case ControlKind::GroupBox: return new GroupBox(owner);
    case ControlKind::RadioGroup: return new RadioGroup(owner);
    case ControlKind::ScrollBar: return new ScrollBar(owner);
    case ControlKind::ProgressBar: return new ProgressBar(owner);
    case ControlKind::Image: return new Image(owner);
    case ControlKind::Shape: return new Shape(owner);
    case ControlKind::Splitter: return new Splitter(owner);
    case ControlKind::SpeedButton: return new SpeedButton(owner);
    case ControlKind::Button: return new Button(owner);
    case ControlKind::PageControl: return new PageControl(owner);
    case ControlKind::TabSheet: return new TabSheet(owner);
    default: return nullptr;
  }
}

// The row's kind-specific fields, before the control has a parent.
void SetUpKind(Control* c, const LayoutRow& r, std::vector<std::string>& problems) {
  unsigned f = r.Flags;
  auto picture = [&]() -> Bitmap {
    if (!*r.Picture) return Bitmap();
    bool ok = false;
    Bitmap b = LoadPicture(r.Picture, ok);
    if (!ok) problems.push_back(Where(r.Name) + ": no picture " + Where(r.Picture));
    return b;
  };
  if (auto* p = dynamic_cast<Panel*>(c)) {
    p->SetBevelOuter(f & lfRaised ? Bevel::Raised : Bevel::None);
    if (f & lfAlignRight) p->SetAlignment(TextAlign::Right);
    else if (f & lfAlignCenter) p->SetAlignment(TextAlign::Center);
  }
  if (auto* l = dynamic_cast<Label*>(c)) {
    l->SetTransparent(f & lfTransparent);
    l->SetAlignment(f & lfAlignRight ? TextAlign::Right : f & lfAlignCenter ? TextAlign::Center : TextAlign::Left);
  }
  if (auto* e = dynamic_cast<Edit*>(c)) {
    e->SetBorder(!(f & lfNoBorder));
    e->SetFlat(f & lfFlat);
    e->SetReadOnly(f & lfReadOnly);
  }
  if (auto* m = dynamic_cast<Memo*>(c))
    if (*r.Items) m->SetLines(SplitLines(r.Items));
  if (auto* k = dynamic_cast<CheckBox*>(c)) k->SetChecked(f & lfChecked);
  if (auto* g = dynamic_cast<RadioGroup*>(c)) {
    g->SetItems(ItemsOf(r));
    g->SetItemIndex(r.Index);
  }
  if (auto* s = dynamic_cast<ScrollBar*>(c)) {
    s->SetVertical(f & lfVertical);
    if (r.Min != 0 || r.Max != 0) {
      s->SetPageSize(0);
      s->SetParams(r.Position, r.Min, r.Max);
      s->SetPageSize(r.Step);
    }
  }
  if (auto* p = dynamic_cast<ProgressBar*>(c)) {
    if (r.Min != 0 || r.Max != 0) p->SetRange(r.Min, r.Max);
    p->SetPosition(r.Position);
    if (r.Step) p->SetStep(r.Step);
  }
  if (auto* i = dynamic_cast<Image*>(c)) {
    i->SetPicture(picture());
    i->SetTransparent(f & lfTransparent);
    i->SetFit(f & lfStretch ? BitmapFit::Stretch : f & lfTile ? BitmapFit::Tile : f & lfCenter ? BitmapFit::Center
                                                                                          : BitmapFit::Unscaled);
  }
  if (auto* s = dynamic_cast<Shape*>(c)) {
    if (r.Color != clDefault) s->SetPenColor(r.Color);  // a shape's colour is its outline
  }
  if (auto* b = dynamic_cast<SpeedButton*>(c)) {
    b->SetGlyph(picture());
    b->SetFlat(f & lfFlat);
  }
  if (auto* b = dynamic_cast<Button*>(c)) b->SetGlyph(picture());
  if (auto* p = dynamic_cast<PageControl*>(c)) p->OwnerDraw = f & lfOwnerDraw;
}

}  // namespace

// Registering a kind again replaces its earlier factory. BuildForm looks here before it tries the
// built-in kinds, so a factory can also take over one of those.
void RegisterControlKind(ControlKind kind, ControlFactory factory) { Factories()[kind] = std::move(factory); }


std::vector<std::string> BuildForm(Form& form, const FormLayout& layout) {
  std::vector<std::string> problems;
  auto keep = [&](const char* name, MemberSlot member, Component* built) {
    if (!member) return;
    if (const char* wrong = member.Keep(form, built)) problems.push_back(Where(name) + ": " + wrong);
  };
  auto taken = [&](const char* name) {
    if (!*name) return false;
    if (form.FindComponent(name)) {
      problems.push_back(Where(name) + ": name used twice");
      return true;
    }
    return false;
  };

  for (const MenuRow& r : layout.Menus) {
    if (taken(r.Name)) continue;
    if (!*r.Parent) {
      auto* m = new PopupMenu(&form);
      m->Name = r.Name;
      keep(r.Name, r.Member, m);
      continue;
    }
    Component* p = form.FindComponent(r.Parent);
    MenuItem* parent = nullptr;
    if (auto* pm = dynamic_cast<PopupMenu*>(p)) parent = pm->Items();
    else parent = dynamic_cast<MenuItem*>(p);
    if (!parent) {
      problems.push_back(Where(r.Name) + ": no menu or item " + Where(r.Parent));
      continue;
    }
    auto* item = new MenuItem(&form);
    item->Name = r.Name;
    item->Caption = CaptionOf(r);
    item->ShortCutKey = TextToShortCut(r.ShortCut);
    if (*r.ShortCut && !item->ShortCutKey) problems.push_back(Where(r.Name) + ": no shortcut " + Where(r.ShortCut));
    item->Visible = r.Visible;
    item->Checked = r.Flags & mfChecked;
    item->AutoCheck = r.Flags & mfAutoCheck;
    item->Hint = r.Hint;
    parent->Add(item);
    keep(r.Name, r.Member, item);
  }

  for (const LayoutRow& r : layout.Controls) {
    Control* parent = &form;
    if (*r.Parent) {
      parent = dynamic_cast<Control*>(form.FindComponent(r.Parent));
      if (!parent) {
        problems.push_back(Where(r.Name) + ": no parent " + Where(r.Parent));
        continue;
      }
    }
    if (taken(r.Name)) continue;
    Control* c = nullptr;
    auto f = Factories().find(r.Kind);
    if (f != Factories().end()) c = f->second(&form, r);
    else c = CreateBuiltIn(&form, r.Kind);
    if (!c) {
      problems.push_back(Where(r.Name) + ": no maker for its kind");
      continue;
    }
    c->Name = r.Name;
    keep(r.Name, r.Member, c);
    c->SetBounds(r.X, r.Y, r.Width, r.Height);
    c->SetAlign(r.Dock);
    if (r.Font.Name)
      c->SetFont(FontSpec{r.Font.Name, r.Font.Height, r.Font.Charset, r.Font.Color, r.Font.Bold, r.Font.Underline});
    if (r.Color != clDefault && r.Kind != ControlKind::Shape) c->SetColor(r.Color);
    if (r.Flags & lfShowHint) c->SetShowHint(true);
    else if (r.Flags & lfNoShowHint) c->SetShowHint(false);
    c->SetHint(r.Hint);
    c->SetVisible(r.Visible);
    if (*r.PopupMenu) {
      c->Popup = dynamic_cast<PopupMenu*>(form.FindComponent(r.PopupMenu));
      if (!c->Popup) problems.push_back(Where(r.Name) + ": no popup menu " + Where(r.PopupMenu));
    }
    SetUpKind(c, r, problems);
    SetCaptionOf(c, CaptionOf(r));
    c->SetParent(parent);
    // What depends on the inherited font can be worked out only now.
    if (auto* l = dynamic_cast<Label*>(c)) l->AdjustSize();
    if (auto* t = dynamic_cast<TabSheet*>(c))
      if (PageControl* pc = t->PageControlOf(); pc && r.Index >= 0) pc->SetActivePageIndex(r.Index);
    if (auto* p = dynamic_cast<PageControl*>(c); p && r.Index >= 0) p->SetActivePageIndex(r.Index);
  }
  // Page controls named their first page before their pages existed: apply it again.
  for (const LayoutRow& r : layout.Controls)
    if (r.Kind == ControlKind::PageControl && r.Index >= 0)
      if (auto* p = dynamic_cast<PageControl*>(form.FindComponent(r.Name))) p->SetActivePageIndex(r.Index);

  for (const TimerRow& r : layout.Timers) {
    if (taken(r.Name)) continue;
    auto* t = new Timer(&form);
    t->Name = r.Name;
    t->SetInterval(r.Interval);
    t->SetEnabled(r.Enabled);
    keep(r.Name, r.Member, t);
  }
  Tooltips::Of(form, false);  // links the tooltips in, so hints follow the controls
  return problems;
}

void ApplyTexts(Form& form, const FormLayout& layout) {
  auto held = [&form](const char* name, const MemberSlot& member) {
    return member ? member.Held(form) : form.FindComponent(name);
  };
  for (const MenuRow& r : layout.Menus)
    if (r.Text)
      if (auto* item = dynamic_cast<MenuItem*>(held(r.Name, r.Member))) item->Caption = *r.Text;
  for (const LayoutRow& r : layout.Controls) {
    if (!r.Text && r.ItemTexts.empty()) continue;
    auto* c = dynamic_cast<Control*>(held(r.Name, r.Member));
    if (!c) continue;
    if (r.Text) SetCaptionOf(c, *r.Text);
    // New items keep the chosen one.
    if (auto* g = dynamic_cast<RadioGroup*>(c); g && !r.ItemTexts.empty()) g->SetItems(ItemsOf(r));
  }
}

}  // namespace zl
