/*
 * Hands the layout builder its factories for list boxes, tree views, the web browser and the shell
 * views. BuildForm calls one for each row of its kind, so registration must come before the build.
 * A factory returns a control without a parent; the builder then names, places and parents it.
 */
#include "platform/controls/LayoutKinds.h"

#include "platform/controls/Layout.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ShellViews.h"
#include "platform/controls/TreeView.h"
#include "platform/controls/WebBrowser.h"

namespace zl {

void RegisterLayoutKinds() {
  static bool done = false;
  // Later calls change nothing, so a factory put in place of one of these after the first call is
  // not overwritten.
  if (done) return;
  done = true;

  RegisterControlKind(ControlKind::ListBox, [](Component* owner, const LayoutRow& r) -> Control* {
    auto* b = new ListBox(owner);
    b->SetBorder(!(r.Flags & lfNoBorder));
    b->SetFlat(r.Flags & lfFlat);
    b->SetMultiSelect(r.Flags & lfMultiSelect);
    return b;
  });
  RegisterControlKind(ControlKind::TreeView, [](Component* owner, const LayoutRow& r) -> Control* {
    auto* t = new TreeView(owner);
    t->SetBorder(!(r.Flags & lfNoBorder));
    t->SetMultiSelect(r.Flags & lfMultiSelect);
    t->SetReadOnly(r.Flags & lfReadOnly);
    // The flag says keep where the setter says hide, hence the negation.
    t->SetHideSelection(!(r.Flags & lfKeepSelection));
    if (r.Indent > 0) t->SetIndent(r.Indent);
    return t;
  });
  RegisterControlKind(ControlKind::WebBrowser,
                      [](Component* owner, const LayoutRow&) -> Control* { return new WebBrowser(owner); });
  RegisterControlKind(ControlKind::ShellTreeView, [](Component* owner, const LayoutRow& r) -> Control* {
    auto* t = new ShellTreeView(owner);
    if (r.Indent > 0) t->SetIndent(r.Indent);
    return t;
  });
  RegisterControlKind(ControlKind::ShellListView,
                      [](Component* owner, const LayoutRow&) -> Control* { return new ShellListView(owner); });
}

}  // namespace zl
