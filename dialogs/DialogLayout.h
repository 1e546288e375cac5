#pragma once
// What the program's windows share: their colours, the framed bases with their border
// strips, building a window from its tables and binding its events, and button faces
// from the program's resources.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/controls/Form.h"
#include "platform/controls/Image.h"
#include "platform/controls/Layout.h"
#include "platform/controls/Panel.h"

namespace dialogs {

inline constexpr COLORREF PageColor = RGB(245, 250, 254);
inline constexpr COLORREF FrameColor = RGB(245, 254, 250);

// One table of rows after another, for windows that share some of their rows.
template <size_t N, size_t M>
constexpr std::array<zl::LayoutRow, N + M> JoinRows(const zl::LayoutRow (&a)[N], const zl::LayoutRow (&b)[M]) {
  std::array<zl::LayoutRow, N + M> r{};
  for (size_t i = 0; i < N; ++i) r[i] = a[i];
  for (size_t i = 0; i < M; ++i) r[N + i] = b[i];
  return r;
}

// A window framed by the version border strips (VersionBorderRows).
class VersionFramedForm : public zl::Form {
 public:
  zl::Image* ImgLeft = nullptr;
  zl::Image* ImgRight = nullptr;
  zl::Panel* PnlTop = nullptr;
  zl::Image* Image4 = nullptr;
  zl::Image* ImgCenter = nullptr;
  zl::Image* ImgTopRight = nullptr;
  zl::Panel* PnlBottom = nullptr;
  zl::Image* ImgBottomLeft2 = nullptr;
  zl::Image* ImgBottomLeft = nullptr;
  zl::Image* bot = nullptr;

 protected:
  using zl::Form::Form;
};

// The border strips of the about box and the help window: sides docked left and right
// first, so they run the full height, then the top and bottom edges with their corners.
inline constexpr zl::LayoutRow VersionBorderRows[] = {
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(VersionFramedForm, ImgLeft), .Dock = zl::Align::Left, .Width = 10,
     .Height = 200, .Picture = "VerImgLeft"},
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(VersionFramedForm, ImgRight), .Dock = zl::Align::Right, .Width = 14,
     .Height = 200, .Picture = "VerImgRight"},
    {.Kind = zl::ControlKind::Panel, ZL_MEMBER(VersionFramedForm, PnlTop), .Dock = zl::Align::Top, .Width = 200,
     .Height = 15, .Color = FrameColor},
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(VersionFramedForm, Image4), .Parent = "PnlTop", .Dock = zl::Align::Left,
     .Width = 14, .Height = 15, .Picture = "VerImage4"},
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(VersionFramedForm, ImgTopRight), .Parent = "PnlTop",
     .Dock = zl::Align::Right, .Width = 14, .Height = 15, .Picture = "VerImgTopRight"},
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(VersionFramedForm, ImgCenter), .Parent = "PnlTop",
     .Dock = zl::Align::Client, .Width = 100, .Height = 15, .Picture = "VerImgCenter"},
    {.Kind = zl::ControlKind::Panel, ZL_MEMBER(VersionFramedForm, PnlBottom), .Dock = zl::Align::Bottom, .Width = 200,
     .Height = 11, .Color = FrameColor},
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(VersionFramedForm, ImgBottomLeft2), .Parent = "PnlBottom",
     .Dock = zl::Align::Left, .Width = 14, .Height = 11, .Picture = "VerImgBottomLeft2"},
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(VersionFramedForm, bot), .Parent = "PnlBottom", .Dock = zl::Align::Right,
     .Width = 14, .Height = 11, .Picture = "VerBot"},
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(VersionFramedForm, ImgBottomLeft), .Parent = "PnlBottom",
     .Dock = zl::Align::Client, .Width = 100, .Height = 11, .Picture = "VerImgBottomLeft"},
};

// A window framed as the main window is, by the strips of MainFrameRows.
class MainFramedForm : public zl::Form {
 public:
  zl::Image* ImgLeft = nullptr;
  zl::Image* ImgRight = nullptr;
  zl::Panel* PnlTop = nullptr;
  zl::Image* Image3 = nullptr;
  zl::Image* ImgCenter = nullptr;
  zl::Image* ImgTopRight = nullptr;
  zl::Panel* PnlBottom = nullptr;
  zl::Image* Image6 = nullptr;
  zl::Image* Image4 = nullptr;
  zl::Image* Image5 = nullptr;

 protected:
  using zl::Form::Form;
};

// The main window's border strips, the first rows of every window framed like it: the
// sides, then the top and bottom edges with their corners. The docks stretch them to the
// window; the sizes given are those of the main window as laid out.
inline constexpr zl::LayoutRow MainFrameRows[] = {
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(MainFramedForm, ImgLeft), .Dock = zl::Align::Left, .Width = 10,
     .Height = 596, .Picture = "ImgLeft"},
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(MainFramedForm, ImgRight), .Dock = zl::Align::Right, .X = 896,
     .Width = 3, .Height = 596, .Picture = "ImgRight"},
    {.Kind = zl::ControlKind::Panel, ZL_MEMBER(MainFramedForm, PnlTop), .Dock = zl::Align::Top, .Width = 899,
     .Height = 13, .Color = FrameColor},
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(MainFramedForm, Image3), .Parent = "PnlTop", .Dock = zl::Align::Left,
     .Width = 14, .Height = 13, .Picture = "Image3"},
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(MainFramedForm, ImgCenter), .Parent = "PnlTop",
     .Dock = zl::Align::Client, .X = 14, .Width = 874, .Height = 13, .Picture = "ImgCenter"},
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(MainFramedForm, ImgTopRight), .Parent = "PnlTop",
     .Dock = zl::Align::Right, .X = 888, .Width = 11, .Height = 13, .Picture = "ImgTopRight"},
    {.Kind = zl::ControlKind::Panel, ZL_MEMBER(MainFramedForm, PnlBottom), .Dock = zl::Align::Bottom, .Y = 609,
     .Width = 899, .Height = 10, .Color = FrameColor},
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(MainFramedForm, Image6), .Parent = "PnlBottom", .Dock = zl::Align::Left,
     .Width = 14, .Height = 10, .Picture = "Image6"},
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(MainFramedForm, Image4), .Parent = "PnlBottom",
     .Dock = zl::Align::Client, .X = 14, .Width = 874, .Height = 10, .Picture = "Image4"},
    {.Kind = zl::ControlKind::Image, ZL_MEMBER(MainFramedForm, Image5), .Parent = "PnlBottom",
     .Dock = zl::Align::Right, .X = 888, .Width = 11, .Height = 10, .Picture = "Image5"},
};

// The window itself: caption, outer bounds, page colour and font.
struct WindowSettings {
  const char* Name;
  const char* Caption;
  int Left, Top, Width, Height;
  COLORREF Color = zl::clDefault;  // clDefault: the system's face colour
  zl::FontSpec Font = {};
  bool Minimize = true, Maximize = true;
};

// Sets the window up from `settings` (tooltips off) and builds `layout` onto it. Returns what did not
// build (empty when the tables are sound).
std::vector<std::string> BuildWindow(zl::Form& form, const WindowSettings& settings, const zl::FormLayout& layout);

// The same, then binds `bindings`.
template <class F>
std::vector<std::string> BuildWindow(F& form, const WindowSettings& settings, const zl::FormLayout& layout,
                                     std::span<const zl::Binding<std::type_identity_t<F>>> bindings) {
  std::vector<std::string> problems = BuildWindow(static_cast<zl::Form&>(form), settings, layout);
  for (std::string& p : zl::BindEvents(form, bindings)) problems.push_back(std::move(p));
  return problems;
}

// Puts the "bmp" resource `resName` on a picture button; a missing resource leaves the
// face as it was. For zl::SpeedButton and zl::Button.
template <class B>
void LoadFace(B* button, const std::string& resName);

}  // namespace dialogs
