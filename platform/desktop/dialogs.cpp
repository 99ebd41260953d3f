// Message boxes and modeless dialogs: GTK 3 in a window session, script
// answers and the trace headless.
#include "platform/desktop/dialogs.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "platform/headless/script.h"

namespace desk {

// Holds the GTK window, which stays null headless, and the caption, kept for the hide trace.
struct ModelessDialog {
  GtkWidget* window = nullptr;
  std::string caption;
};

namespace {

// StartDialogs sets both once; g_visible is true only with a display and a working GTK.
bool g_started = false;
bool g_visible = false;
// HeadlessBox takes answers under this lock, so boxes from several threads each consume a
// different one.
std::mutex g_answersLock;
std::deque<int> g_answers;  // the script's answers, in order

// Reads TEEL_SCRIPT and keeps only its answer events; a parse error is reported on stderr and
// leaves no answers, so every box falls back to its first button.
void LoadAnswers() {
  const char* path = std::getenv("TEEL_SCRIPT");
  if (!path || !*path) return;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<ce::headless::ScriptEvent> events;
  std::string error;
  if (!ce::headless::ParseScript(text.str(), &events, &error)) {
    std::fprintf(stderr, "dialogs: %s\n", error.c_str());
    return;
  }
  for (auto& e : events)
    if (e.action == ce::headless::Action::Answer) g_answers.push_back(e.answer);
}

// Each box consumes the next scripted answer whatever its buttons; once they run out FirstButton
// chooses from type.
int HeadlessBox(ce::HWND, ce::LPCWSTR, ce::LPCWSTR, ce::UINT type) {
  std::lock_guard<std::mutex> hold(g_answersLock);
  if (g_answers.empty()) return ce::FirstButton(type);
  int answer = g_answers.front();
  g_answers.pop_front();
  return answer;
}

// Bits 0xF0 of the type select the icon; any other value shows as information.
GtkMessageType IconOf(ce::UINT type) {
  switch (type & 0xF0) {
    case ce::MB_ICONERROR:
      return GTK_MESSAGE_ERROR;
    case ce::MB_ICONQUESTION:
      return GTK_MESSAGE_QUESTION;
    case ce::MB_ICONWARNING:
      return GTK_MESSAGE_WARNING;
    default:
      return GTK_MESSAGE_INFO;
  }
}

// Button ids are the message box results, so gtk_dialog_run returns them directly as the answer;
// an unknown button set gets a lone OK.
void AddButtons(GtkWidget* box, ce::UINT type) {
  struct B {
    const char* label;
    int id;
  };
  std::vector<B> buttons;
  switch (type & ce::MB_TYPEMASK) {
    case ce::MB_OKCANCEL:
      buttons = {{"OK", ce::IDOK}, {"Cancel", ce::IDCANCEL}};
      break;
    case ce::MB_ABORTRETRYIGNORE:
      buttons = {{"Abort", ce::IDABORT}, {"Retry", ce::IDRETRY}, {"Ignore", ce::IDIGNORE}};
      break;
    case ce::MB_YESNOCANCEL:
      buttons = {{"Yes", ce::IDYES}, {"No", ce::IDNO}, {"Cancel", ce::IDCANCEL}};
      break;
    case ce::MB_YESNO:
      buttons = {{"Yes", ce::IDYES}, {"No", ce::IDNO}};
      break;
    case ce::MB_RETRYCANCEL:
      buttons = {{"Retry", ce::IDRETRY}, {"Cancel", ce::IDCANCEL}};
      break;
    default:
      buttons = {{"OK", ce::IDOK}};
      break;
  }
  for (auto& b : buttons) gtk_dialog_add_button(GTK_DIALOG(box), b.label, b.id);
}

int GtkBox(ce::HWND, ce::LPCWSTR text, ce::LPCWSTR caption, ce::UINT type) {
  std::string t = ce::WideToUtf8(text ? text : u""), c = ce::WideToUtf8(caption ? caption : u"");
  GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, IconOf(type), GTK_BUTTONS_NONE, "%s", t.c_str());
  gtk_window_set_title(GTK_WINDOW(box), c.c_str());
  gtk_window_set_keep_above(GTK_WINDOW(box), TRUE);
  AddButtons(box, type);
  // Runs modally until a button or the frame closes the box; the pump afterwards lets the
  // destroyed window leave the screen.
  int answer = gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
  PumpDialogs();
  // Closing the box by its frame is its cancel (or its only button).
  if (answer < 0) answer = (type & ce::MB_TYPEMASK) == ce::MB_OK ? ce::IDOK : ce::IDCANCEL;
  return answer;
}

}  // namespace

// Decides once, and later calls return the first result. TEEL_HEADLESS starting with 1 forces
// headless, as does having no X or Wayland display or a failed gtk_init_check; only headless loads
// the script's answers.
bool StartDialogs() {
  if (g_started) return g_visible;
  g_started = true;
  const char* headless = std::getenv("TEEL_HEADLESS");
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  bool wanted = !(headless && *headless == '1') && ((display && *display) || (wayland && *wayland));
  g_visible = wanted && gtk_init_check(nullptr, nullptr);
  if (!g_visible) LoadAnswers();
  ce::SetMessageBoxHandler(g_visible ? GtkBox : HeadlessBox);
  return g_visible;
}

bool DialogsVisible() { return g_visible; }

// Headless still returns a record, with a null window, so the trace gets both show and hide.
ModelessDialog* ShowModelessDialog(ce::LPCWSTR caption, ce::LPCWSTR text) {
  auto* d = new ModelessDialog;
  d->caption = ce::WideToUtf8(caption ? caption : u"");
  std::string t = ce::WideToUtf8(text ? text : u"");
  ce::Trace("dialog-show \"%s\" \"%s\"", d->caption.c_str(), t.c_str());
  if (g_visible) {
    d->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(d->window), d->caption.c_str());
    gtk_window_set_position(GTK_WINDOW(d->window), GTK_WIN_POS_CENTER);
    gtk_window_set_deletable(GTK_WINDOW(d->window), FALSE);
    GtkWidget* label = gtk_label_new(t.c_str());
    gtk_widget_set_margin_start(label, 24);
    gtk_widget_set_margin_end(label, 24);
    gtk_widget_set_margin_top(label, 18);
    gtk_widget_set_margin_bottom(label, 18);
    gtk_container_add(GTK_CONTAINER(d->window), label);
    gtk_widget_show_all(d->window);
    PumpDialogs();
  }
  return d;
}

// Takes ownership: the record is deleted here, after its window is destroyed and pending events
// have run.
void HideModelessDialog(ModelessDialog* dialog) {
  if (!dialog) return;
  ce::Trace("dialog-hide \"%s\"", dialog->caption.c_str());
  if (dialog->window) gtk_widget_destroy(dialog->window);
  PumpDialogs();
  delete dialog;
}

// Runs at most 1000 pending events without blocking, and does nothing headless.
void PumpDialogs() {
  if (!g_visible) return;
  // Only what is waiting now; a dialog never holds the program here.
  for (int i = 0; i < 1000 && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
}

}  // namespace desk
