// Shows the desktop's real dialogs (and, headless, opens a page) on the display it is given (Xvfb in the
// test): a modeless dialog, photographed, and a message box that a timer
// answers "No" as a person would click it.
#include "platform/ce/msgbox.h"
#include "platform/desktop/dialogs.h"
#include "platform/desktop/shell.h"

// After the platform headers: GTK defines TRUE and FALSE as macros.
#include <gtk/gtk.h>

#include <cstdio>

namespace {

gboolean ClickNo(gpointer) {
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_MESSAGE_DIALOG(w->data)) gtk_dialog_response(GTK_DIALOG(w->data), ce::IDNO);
  g_list_free(windows);
  return G_SOURCE_REMOVE;
}

void Settle() {
  // Lets the window manager-less X server map and draw the window.
  for (int i = 0; i < 50; ++i) {
    desk::PumpDialogs();
    g_usleep(10000);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  bool visible = desk::StartDialogs();
  std::printf("visible %d\n", visible ? 1 : 0);
  auto* dialog = desk::ShowModelessDialog(u"ORVANE Tallyo Auto Upate",
                                          u"Downloading a new version of Tallyo.\r\n\r\nPlease wait...");
  Settle();
  if (visible) {
    GdkWindow* root = gdk_get_default_root_window();
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
    std::printf("shot %d\n", shot && gdk_pixbuf_save(shot, argv[1], "png", nullptr, nullptr) ? 1 : 0);
    if (shot) g_object_unref(shot);
  }
  desk::HideModelessDialog(dialog);
  g_timeout_add(300, ClickNo, nullptr);
  int answer = ce::MessageBoxW(nullptr, u"Synchronise the scores now?", u"Tallyo", ce::MB_YESNO | ce::MB_ICONQUESTION);
  std::printf("answer %d\n", answer);
  // Headless only: in a window session this would start the browser.
  if (!visible)
    std::printf("open %d\n", int(desk::ShellExecuteW(nullptr, u"open", u"http://127.0.0.1:8080/sign_up.asp", nullptr,
                                                     nullptr, desk::SW_SHOWNORMAL) > 32));
  return 0;
}
