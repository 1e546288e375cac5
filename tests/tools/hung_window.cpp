// A program whose window stops answering: it shows an ordinary top-level window, lets
// it paint, and then its only thread sleeps without handling any message. The tests end
// it by its process handle; it ends by itself after ten minutes in any case.
#include <windows.h>

int main() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "ZlHungWindow";
  if (!RegisterClassA(&wc)) return 1;
  HWND wnd = CreateWindowExA(0, wc.lpszClassName, "不响应的窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 160,
                             nullptr, nullptr, wc.hInstance, nullptr);
  if (!wnd) return 1;
  UpdateWindow(wnd);
  // Whatever arrived while the window was made is handled; from here on nothing is.
  MSG msg;
  for (int i = 0; i < 50; ++i) {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(10);
  }
  Sleep(10 * 60 * 1000);
  return 0;
}
