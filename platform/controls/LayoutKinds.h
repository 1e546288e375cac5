#pragma once
// Makers of the layout kinds whose controls live outside the layout builder: list box,
// tree view, web browser and the shell views. Forms that use them call this before
// building (it runs once).
namespace zl {
void RegisterLayoutKinds();
}
