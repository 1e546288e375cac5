/*
 * Turns a settings struct and layout tables into a finished form, and puts resource bitmaps on
 * buttons through a template instantiated here for two button types.
 */
#include "dialogs/DialogLayout.h"

#include "foundations/ShellHelpers.h"
#include "platform/controls/Button.h"
#include "platform/controls/LayoutKinds.h"
#include "platform/controls/SpeedButton.h"

namespace dialogs {

std::vector<std::string> BuildWindow(zl::Form& form, const WindowSettings& settings, const zl::FormLayout& layout) {
  form.Name = settings.Name;
  form.SetCaption(settings.Caption);
  form.SetBounds(settings.Left, settings.Top, settings.Width, settings.Height);
  form.SetBorderStyle(zl::BorderStyle::Sizeable);
  form.SystemMenu = true;
  form.Minimize = settings.Minimize;
  form.Maximize = settings.Maximize;
  // With clDefault no colour is set, so the form keeps the one it has.
  if (settings.Color != zl::clDefault) form.SetColor(settings.Color);
  form.SetFont(settings.Font);
  form.SetShowHint(false);  // tooltips only where a row switches them on
  zl::RegisterLayoutKinds();
  return zl::BuildForm(form, layout);
}

template <class B>
void LoadFace(B* button, const std::string& resName) {
  if (!button) return;
  zl::Bitmap face;
  LoadBitmapResource(face, resName, "bmp");
  if (!face.Empty()) button->SetGlyph(std::move(face));
}

// The template's body is visible only in this file, so a further button type needs its own line
// here to link.
template void LoadFace<zl::SpeedButton>(zl::SpeedButton*, const std::string&);
template void LoadFace<zl::Button>(zl::Button*, const std::string&);

}  // namespace dialogs
