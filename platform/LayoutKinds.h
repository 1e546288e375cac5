#pragma once
// Makers and events of the layout kinds whose controls live outside the layout builder:
// list box, tree view, web browser and the shell views, and the
// application-events component. Forms that use them call this
// before building (it runs once).
namespace zl {
void RegisterLayoutKinds();
}
