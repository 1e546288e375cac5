#pragma once
// Forms as data. A form's controls, popup menus and timers come from const tables, in
// creation order with parents first; the builder creates each row by its kind, sets it
// up, places it on its parent, names it and keeps it in the form's member the row names.
// A caption the program keeps in a text table is not copied into the row: the row points
// at the table's entry, and ApplyTexts sets it again once the table is filled.
// Events are wired from a second table whose rows hold pointers: the member, its event
// and the form's handler, so a wrong name or a handler of the wrong type does not
// compile.
#include <windows.h>

#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/Form.h"
#include "platform/controls/Timer.h"

namespace zl {

// What a pointer to a member is made of: its class and the member's type.
template <class T>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
  using Class = C;
  using Type = T;
};

// The kind a member holds: zl::TreeView for &TFrmMain::TVDocs.
template <auto Member>
using KindOf = std::remove_pointer_t<typename MemberOf<decltype(Member)>::Type>;

// A row's member of the form. Keep puts a built component in it and returns what is
// wrong when it cannot (a form without the member, a member of another kind), nullptr
// when it is kept; Held gives what the member holds (nullptr: nothing, or no such member).
struct MemberSlot {
  const char* (*Keep)(Form& form, Component* built) = nullptr;
  Component* (*Held)(Form& form) = nullptr;
  explicit constexpr operator bool() const { return Keep != nullptr; }
};

template <auto Member>
const char* KeepInMember(Form& form, Component* built) {
  using Owner = typename MemberOf<decltype(Member)>::Class;
  static_assert(std::is_base_of_v<Component, KindOf<Member>>, "a row's member holds a component");
  auto* owner = dynamic_cast<Owner*>(&form);
  if (!owner) return "the form has no such member";
  auto* kept = dynamic_cast<KindOf<Member>*>(built);
  if (!kept) return "its member holds another kind";
  owner->*Member = kept;
  return nullptr;
}

template <auto Member>
Component* HeldInMember(Form& form) {
  using Owner = typename MemberOf<decltype(Member)>::Class;
  auto* owner = dynamic_cast<Owner*>(&form);
  return owner ? owner->*Member : nullptr;
}

template <auto Member>
inline constexpr MemberSlot SlotOf{&KeepInMember<Member>, &HeldInMember<Member>};

// A row's name and member in one: {.Kind = K::TreeView, ZL_MEMBER(TFrmMain, TVDocs), ...}.
#define ZL_MEMBER(FormClass, member) .Name = #member, .Member = ::zl::SlotOf<&FormClass::member>

enum class ControlKind {
  Panel, ScrollBox, Label, Edit, Memo, CheckBox, GroupBox, RadioGroup, ScrollBar, ProgressBar,
  Image, Shape, Splitter, SpeedButton, Button, PageControl, TabSheet,
  // Made by factories their own code registers (RegisterControlKind).
  ListBox, TreeView, WebBrowser, ShellTreeView, ShellListView,
};

// Kind-specific switches of a row (LayoutRow::Flags).
enum LayoutFlag : unsigned {
  lfShowHint = 1u << 0,       // tooltips on for this control (and children that follow it)
  lfNoShowHint = 1u << 1,     // tooltips off, not taken from the parent
  lfRaised = 1u << 2,         // Panel: raised bevel (default: none)
  lfNoBorder = 1u << 3,       // Edit, Memo, ListBox, TreeView: no border of its own
  lfFlat = 1u << 4,           // SpeedButton: flat; ListBox: one-line border; shell views: flat
  lfTransparent = 1u << 5,    // Label, Image: the parent shows through
  lfStretch = 1u << 6,        // Image: scaled to the control
  lfTile = 1u << 7,           // Image: repeated over the control
  lfCenter = 1u << 8,         // Image: centred
  lfAlignRight = 1u << 9,     // Label: text right-aligned
  lfAlignCenter = 1u << 10,   // Label: text centred
  lfChecked = 1u << 11,       // CheckBox: ticked
  lfMultiSelect = 1u << 12,   // ListBox, TreeView: several items can be selected
  lfOwnerDraw = 1u << 13,     // PageControl: tabs drawn by OnDrawTab
  lfReadOnly = 1u << 14,      // Edit, Memo, TreeView (node texts cannot be edited)
  lfKeepSelection = 1u << 15, // ListBox/TreeView/shell views: selection stays visible unfocused
  lfVertical = 1u << 16,      // ScrollBar: vertical (default: horizontal)
  lfSorted = 1u << 17,        // ListBox, shell list
  lfAutoScroll = 1u << 18,    // ScrollBox: scroll bars when the children do not fit (unused)
};

// A font in a row; Name nullptr means the parent's font.
struct LayoutFont {
  const char* Name = nullptr;
  int Height = 0;  // character height in pixels
  int Charset = GB2312_CHARSET;
  COLORREF Color = RGB(0, 0, 0);
  bool Bold = false;
  bool Underline = false;
};

// One control. Positions are pixels at 96 dpi, relative to the parent's client area.
struct LayoutRow {
  ControlKind Kind = ControlKind::Panel;
  const char* Name = "";
  MemberSlot Member = {};    // none: found by its name only
  const char* Parent = "";   // "" : the form itself
  Align Dock = Align::None;
  int X = 0, Y = 0, Width = 0, Height = 0;
  const char* Caption = "";
  // The caption kept in an entry of a text table instead: read when the row is built and
  // again by ApplyTexts, so the entry is the only place that holds it.
  const std::string* Text = nullptr;
  const char* Hint = "";
  bool Visible = true;
  LayoutFont Font = {};
  COLORREF Color = clDefault;  // clDefault: the parent's colour
  const char* Items = "";      // RadioGroup items, Memo lines: separated by '\n'
  std::span<const std::string* const> ItemTexts = {};  // RadioGroup items kept in text entries
  const char* Picture = "";    // Image, SpeedButton, Button: name of a "bmp" resource (or,
                               // for a large picture, of a "jpg" one)
  const char* PopupMenu = "";  // name of a popup menu of the menu table
  unsigned Flags = 0;          // LayoutFlag bits
  // ScrollBar: Min, Max, Position, Step = PageSize. ProgressBar: Min, Max, Position, Step.
  // Max 0 with Min 0 keeps the control's own range.
  int Min = 0, Max = 0, Position = 0, Step = 0;
  int Index = -1;  // RadioGroup: ItemIndex; PageControl: ActivePageIndex
  int Indent = 0;  // TreeView: indent in pixels (0: the control's own)
};

// Popup menus and their items. A row whose Parent is "" is a popup menu; any other row
// is an item appended to the menu or item named by Parent.
enum MenuFlag : unsigned {
  mfChecked = 1u << 0,
  mfAutoCheck = 1u << 1,  // the item inverts its tick by itself when clicked
};
struct MenuRow {
  const char* Name = "";
  MemberSlot Member = {};
  const char* Parent = "";
  const char* Caption = "";   // "-" : a separator; & marks the accelerator
  const std::string* Text = nullptr;  // the caption kept in a text entry instead (LayoutRow::Text)
  const char* ShortCut = "";  // "Del", "Ctrl+X", "F5"...
  bool Visible = true;
  unsigned Flags = 0;         // MenuFlag bits
  const char* Hint = "";
};

struct TimerRow {
  const char* Name = "";
  MemberSlot Member = {};
  unsigned Interval = 1000;
  bool Enabled = true;
};

struct FormLayout {
  std::span<const MenuRow> Menus;      // built first: controls refer to them
  std::span<const LayoutRow> Controls;
  std::span<const TimerRow> Timers;
};

// Builds every row onto `form` (the owner of all it creates). Returns the rows it could
// not build as it should (unknown parent or kind, a name used twice, an unknown popup
// menu or picture, a member it cannot be kept in): an empty list when the tables are
// sound. Rows that fail are skipped or built without the missing part; the rest of the
// form is still built.
std::vector<std::string> BuildForm(Form& form, const FormLayout& layout);

// Sets again every caption and radio item that a row of `layout` keeps in a text entry,
// as the entry holds it now: for a form built before its texts were filled. A row that
// was not built is passed over (BuildForm reported it).
void ApplyTexts(Form& form, const FormLayout& layout);

// Makers of the kinds whose code lives elsewhere (ListBox, TreeView, the browser and the
// shell views): the factory creates the control owned by `owner` and applies the row's
// kind-specific fields; the builder does the common ones (name, bounds, dock, caption,
// hint, visibility, font, colour, popup menu, parent).
using ControlFactory = std::function<Control*(Component* owner, const LayoutRow& row)>;
void RegisterControlKind(ControlKind kind, ControlFactory factory);

// Events. A binding holds the member (nullptr: the form itself), one of the events of the
// kind it holds and a handler of the form, all as pointers; Bind accepts them only when
// the handler takes exactly the event's arguments.

// How a binding sets an event: most are slots it assigns.
template <auto Event>
struct EventOf {
  using Target = typename MemberOf<decltype(Event)>::Class;
  using Type = typename MemberOf<decltype(Event)>::Type;
  static void Set(Target& target, Type handler) { target.*Event = std::move(handler); }
};
// A timer's goes through its setter, as the handler decides whether the timer runs.
template <>
struct EventOf<&Timer::OnTimer> {
  using Target = Timer;
  using Type = NotifyEvent;
  static void Set(Timer& timer, NotifyEvent handler) { timer.SetOnTimer(std::move(handler)); }
};

// A handler of an event whose last argument is an answer (bool&), for the events that
// come after the fact and are answered by nobody: NoAnswer<&TFrmMain::TVDocsExpanded>{}.
template <auto Method>
struct NoAnswer {};

template <class T>
struct HandlerOf;
template <class C, class... A>
struct HandlerOf<void (C::*)(A...)> {
  using Class = C;
  using Event = std::function<void(A...)>;
  template <auto Method, class F>
  static Event Make(F* form) {
    return [form](A... a) { (form->*Method)(std::forward<A>(a)...); };
  }
};
template <class C, class... A, void (C::*Method)(A...)>
struct HandlerOf<NoAnswer<Method>> {
  using Class = C;
  using Event = std::function<void(A..., bool&)>;
  template <auto, class F>
  static Event Make(F* form) {
    return [form](A... a, bool&) { (form->*Method)(std::forward<A>(a)...); };
  }
};
template <auto Handler>
using HandlerTraits = HandlerOf<std::remove_cv_t<decltype(Handler)>>;

// What a binding of form F sets an event on: the component its member holds, or the form.
template <class F, auto Member>
struct TargetOf {
  static_assert(std::is_base_of_v<typename MemberOf<decltype(Member)>::Class, F>, "a member of the form");
  using Type = KindOf<Member>;
  static Type* In(F& form) { return form.*Member; }
};
template <class F>
struct TargetOf<F, nullptr> {
  using Type = F;
  static F* In(F& form) { return &form; }
};

template <class F, auto Member, auto Event, auto Handler>
concept Bindable = std::is_base_of_v<typename EventOf<Event>::Target, typename TargetOf<F, Member>::Type> &&
                   std::is_base_of_v<typename HandlerTraits<Handler>::Class, F> &&
                   std::is_same_v<typename EventOf<Event>::Type, typename HandlerTraits<Handler>::Event>;

template <class F>
struct Binding {
  // The names, for messages and for comparing the table with a list.
  const char* Component;  // "" : the form itself
  const char* Event;
  const char* Handler;
  // Sets the event; false when the member holds nothing.
  bool (*Apply)(F& form);
};

template <class F, auto Member, auto Event, auto Handler>
bool ApplyBinding(F& form) {
  auto* target = TargetOf<F, Member>::In(form);
  if (!target) return false;
  EventOf<Event>::Set(*target, HandlerTraits<Handler>::template Make<Handler>(&form));
  return true;
}

template <class F, auto Member, auto Event, auto Handler>
  requires Bindable<F, Member, Event, Handler>
constexpr Binding<F> Bind(const char* component, const char* event, const char* handler) {
  return {component, event, handler, &ApplyBinding<F, Member, Event, Handler>};
}

// A row of a form's binding table, by the names of the member, its event and the handler:
// ZL_BIND(TFrmMain, TVDocs, OnDblClick, TVDocsDblClick). The event is looked up in the kind
// the member holds.
#define ZL_BIND(FormClass, member, event, handler)                                      \
  ::zl::Bind<FormClass, &FormClass::member, &::zl::KindOf<&FormClass::member>::event, \
             &FormClass::handler>(#member, #event, #handler)
// An event of the form itself: ZL_BIND_FORM(TFrmMain, OnCreate, FormCreate).
#define ZL_BIND_FORM(FormClass, event, handler) \
  ::zl::Bind<FormClass, nullptr, &FormClass::event, &FormClass::handler>("", #event, #handler)
// An event after the fact whose answer the handler leaves: ZL_BIND_NO_ANSWER(TFrmMain,
// TVDocs, OnExpanded, TVDocsExpanded).
#define ZL_BIND_NO_ANSWER(FormClass, member, event, handler)                            \
  ::zl::Bind<FormClass, &FormClass::member, &::zl::KindOf<&FormClass::member>::event, \
             ::zl::NoAnswer<&FormClass::handler>{}>(#member, #event, #handler)

// Sets every event of the table; returns one line per row whose member holds nothing.
template <class F>
std::vector<std::string> BindEvents(F& form, std::span<const Binding<std::type_identity_t<F>>> bindings) {
  std::vector<std::string> problems;
  for (const Binding<F>& b : bindings)
    if (!b.Apply(form))
      problems.push_back(std::string(b.Component) + "." + b.Event + " = " + b.Handler + ": not built");
  return problems;
}

}  // namespace zl
