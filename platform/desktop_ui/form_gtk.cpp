// The GTK 3 backend: each form is a fixed-layout window run in its own main
// loop until it ends; a 10 ms poll drives timers and the script.
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/ce/text.h"
#include "platform/desktop_ui/form_step.h"

// After the core's headers: GTK defines TRUE and FALSE as macros.
#include <gtk/gtk.h>

namespace deskui {

namespace {

// The GTK backend's record, reached through Form::native; it lives on RunGtk's stack only while
// the form's loop runs.
struct GtkForm {
  GtkWidget* window = nullptr;
  std::map<int, GtkWidget*> widgets;  // id -> the widget that shows it
  // Handed to StepForm on every 10 ms poll.
  StepState step;
  // Set when gtk_main_quit has been called, so the loop is quit once.
  bool quit = false;
};

GtkForm* Native(Form* form) { return static_cast<GtkForm*>(form->native); }

std::string Utf8(const std::u16string& text) { return ce::WideToUtf8(text); }

// Installs the style sheet for the whole screen once per process; the screen holds its own
// reference to the provider, so this one is dropped at once.
void ApplyStyle() {
  static bool done = false;
  if (done) return;
  done = true;
  GtkCssProvider* css = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css,
                                  "* { font-family: Tahoma, 'DejaVu Sans', sans-serif; font-size: 9pt; }"
                                  "progressbar trough, progressbar progress { min-height: 14px; }"
                                  // Compact controls, so that they keep to their dialog-unit boxes.
                                  "entry { min-height: 18px; padding-top: 1px; padding-bottom: 1px; }"
                                  "button { min-height: 18px; padding: 1px 8px; }",
                                  -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
}

// Mirrors texts[id] into the widget according to its type. The [] lookups create empty entries for
// an id without a widget, which the null check then passes over.
void SetText(Form* form, int id) {
  GtkWidget* w = Native(form)->widgets[id];
  std::string text = Utf8(form->texts[id]);
  if (!w) return;
  if (GTK_IS_ENTRY(w))
    gtk_entry_set_text(GTK_ENTRY(w), text.c_str());
  else if (GTK_IS_TEXT_VIEW(w))
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(w)), text.c_str(), -1);
  else if (GTK_IS_BUTTON(w))
    gtk_button_set_label(GTK_BUTTON(w), text.c_str());
  else if (GTK_IS_LABEL(w))
    gtk_label_set_text(GTK_LABEL(w), text.c_str());
}

// Only an entry answers with its live contents; any other control falls back to the stored text.
std::u16string ReadText(Form* form, int id) {
  GtkWidget* w = Native(form)->widgets[id];
  if (w && GTK_IS_ENTRY(w)) return ce::Utf8ToWide(gtk_entry_get_text(GTK_ENTRY(w)));
  return form->texts[id];
}

// GTK takes a fraction: 40 percent becomes 0.4.
void SetProgressBar(Form* form, int id, int percent) {
  GtkWidget* w = Native(form)->widgets[id];
  if (w && GTK_IS_PROGRESS_BAR(w)) gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(w), percent / 100.0);
}

// Only queues a redraw; OnDrawPicture paints form->picture when GTK next draws the area.
void RedrawPicture(Form* form, int id) {
  if (GtkWidget* w = Native(form)->widgets[id]) gtk_widget_queue_draw(w);
}

// The whole screen, so that a message box above the form is in the picture.
bool Shot(Form*, const std::string& path) {
  // Let the windows draw what they were told before the screen is read back.
  for (int i = 0; i < 200 && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
  // Reads back the root window, so false when there is none or the pixels cannot be taken.
  GdkWindow* win = gdk_get_default_root_window();
  if (!win) return false;
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(win, 0, 0, gdk_window_get_width(win), gdk_window_get_height(win));
  if (!pixbuf) return false;
  bool ok = gdk_pixbuf_save(pixbuf, path.c_str(), "png", nullptr, nullptr);
  g_object_unref(pixbuf);
  return ok;
}

// The timers_changed slot is null here: the 10 ms poll looks at the timers itself.
const FormBackend kGtkBackend{SetText, ReadText, SetProgressBar, RedrawPicture, nullptr, Shot};

// Carries a button's form and id to OnClicked; the signal keeps a pointer to it, so it must not
// move while the window lives.
struct Binding {
  Form* form;
  int id;
};

void OnClicked(GtkButton*, gpointer data) {
  auto* b = static_cast<Binding*>(data);
  Dispatch(b->form, FormEventKind::kCommand, b->id);
}

// The window is not destroyed here; RunGtk destroys it after its loop ends.
gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
  Dispatch(static_cast<Form*>(data), FormEventKind::kCommand, kCancelCommand);
  return TRUE;  // the handler decides whether the form ends
}

// Fills the area grey, copies the picture row by row into a Cairo RGB24 surface (its 0x00RRGGBB
// words match the stored pixels, but rows may be padded out to stride bytes) and centres it: a
// 100x50 picture in a 120x60 area is drawn at (10, 5). A picture larger than the area gets a
// negative offset and is clipped.
gboolean OnDrawPicture(GtkWidget* widget, cairo_t* cr, gpointer data) {
  Form* form = static_cast<Form*>(data);
  int w = gtk_widget_get_allocated_width(widget), h = gtk_widget_get_allocated_height(widget);
  cairo_set_source_rgb(cr, 0.83, 0.83, 0.83);
  cairo_paint(cr);
  if (form->picture.empty()) return TRUE;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, form->picture_width, form->picture_height);
  // Cairo wants the surface flushed before its memory is written directly and marked dirty
  // afterwards.
  cairo_surface_flush(s);
  unsigned char* data_out = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < form->picture_height; ++y)
    std::memcpy(data_out + y * stride, form->picture.data() + static_cast<size_t>(y) * form->picture_width,
                static_cast<size_t>(form->picture_width) * 4);
  cairo_surface_mark_dirty(s);
  cairo_set_source_surface(cr, s, (w - form->picture_width) / 2, (h - form->picture_height) / 2);
  cairo_paint(cr);
  cairo_surface_destroy(s);
  return TRUE;
}

// Runs every 10 ms; once the form has ended it quits the main loop once and removes itself.
gboolean OnPoll(gpointer data) {
  Form* form = static_cast<Form*>(data);
  GtkForm* g = Native(form);
  StepForm(form, g->step);
  if (form->ended && !g->quit) {
    g->quit = true;
    gtk_main_quit();
    return G_SOURCE_REMOVE;
  }
  return form->ended ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

// The poll above does not run again while a handler it called waits in a
// message box (a source is not re-entered); this one takes the screen
// pictures the script asks for meanwhile.
gboolean OnShotPoll(gpointer data) {
  Form* form = static_cast<Form*>(data);
  if (form->dispatching && !form->ended) TakeDueShots(form);
  return G_SOURCE_CONTINUE;  // removed when the form's loop ends
}

// Builds one control's widget. A button's Binding is appended to bindings and its address given to
// the clicked signal, so the vector must not grow past its reserved room, which RunGtk sets to one
// entry per control.
GtkWidget* MakeWidget(Form* form, const ControlSpec& c, std::vector<Binding>* bindings) {
  std::string text = Utf8(c.text);
  switch (c.kind) {
    case ControlKind::kLabel: {
      GtkWidget* w = gtk_label_new(text.c_str());
      // Left-aligned and wrapped within the fixed width of the template.
      gtk_label_set_xalign(GTK_LABEL(w), 0.0f);
      gtk_label_set_line_wrap(GTK_LABEL(w), TRUE);
      return w;
    }
    case ControlKind::kReadOnlyText: {
      GtkWidget* view = gtk_text_view_new();
      gtk_text_view_set_editable(GTK_TEXT_VIEW(view), FALSE);
      gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(view), FALSE);
      gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_WORD);
      gtk_text_view_set_left_margin(GTK_TEXT_VIEW(view), 4);
      gtk_text_view_set_right_margin(GTK_TEXT_VIEW(view), 4);
      gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), text.c_str(), -1);
      return view;
    }
    case ControlKind::kGroup:
      return gtk_frame_new(text.c_str());
    case ControlKind::kEdit:
    case ControlKind::kPasswordEdit: {
      GtkWidget* w = gtk_entry_new();
      gtk_entry_set_text(GTK_ENTRY(w), text.c_str());
      // A password edit hides its characters; Enter in any entry activates the window's default
      // button.
      gtk_entry_set_visibility(GTK_ENTRY(w), c.kind == ControlKind::kEdit);
      gtk_entry_set_activates_default(GTK_ENTRY(w), TRUE);
      // A natural width of one character, so the template's size request sets the entry's width.
      gtk_entry_set_width_chars(GTK_ENTRY(w), 1);
      return w;
    }
    case ControlKind::kButton:
    case ControlKind::kDefaultButton: {
      GtkWidget* w = gtk_button_new_with_label(text.c_str());
      bindings->push_back(Binding{form, c.id});
      g_signal_connect(w, "clicked", G_CALLBACK(OnClicked), &bindings->back());
      // Only a default button may take the window's default, which RunGtk grabs after showing the
      // window.
      if (c.kind == ControlKind::kDefaultButton) gtk_widget_set_can_default(w, TRUE);
      return w;
    }
    case ControlKind::kProgress:
      return gtk_progress_bar_new();
    case ControlKind::kPicture: {
      GtkWidget* w = gtk_drawing_area_new();
      g_signal_connect(w, "draw", G_CALLBACK(OnDrawPicture), form);
      return w;
    }
  }
  // RunGtk skips a control for which no widget was made.
  return nullptr;
}

}  // namespace

// Decided once per process: TEEL_HEADLESS=1 forces headless; otherwise GTK has to initialise,
// which needs a reachable display. Every later form reuses the answer.
bool GtkAvailable() {
  static const bool available = [] {
    const char* headless = std::getenv("TEEL_HEADLESS");
    if (headless && std::strcmp(headless, "1") == 0) return false;
    return gtk_init_check(nullptr, nullptr) == TRUE;
  }();
  return available;
}

int RunGtk(Form* form) {
  ApplyStyle();
  GtkForm g;
  const char* script = std::getenv("TEEL_SCRIPT");
  // The second field says whether TEEL_SCRIPT is set and non-empty; the headless loop always
  // passes true.
  g.step = StepState{Clock::now(), script && *script};
  // Both point into this stack frame and are cleared before RunGtk returns.
  form->native = &g;
  form->backend = &kGtkBackend;

  g.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(g.window), Utf8(form->spec.caption).c_str());
  gtk_window_set_resizable(GTK_WINDOW(g.window), FALSE);
  gtk_window_set_position(GTK_WINDOW(g.window), GTK_WIN_POS_CENTER);
  gtk_window_set_default_size(GTK_WINDOW(g.window), form->spec.width, form->spec.height);
  g_signal_connect(g.window, "delete-event", G_CALLBACK(OnDelete), form);
  GtkWidget* fixed = gtk_fixed_new();
  gtk_widget_set_size_request(fixed, form->spec.width, form->spec.height);
  gtk_container_add(GTK_CONTAINER(g.window), fixed);

  // The bindings' addresses must not move while the window lives.
  std::vector<Binding> bindings;
  bindings.reserve(form->spec.controls.size());
  GtkWidget* default_button = nullptr;
  GtkWidget* first_edit = nullptr;
  for (const ControlSpec& c : form->spec.controls) {
    GtkWidget* w = MakeWidget(form, c, &bindings);
    if (!w) continue;
    GtkWidget* placed = w;
    // Read-only text sits in a scrolled window with a vertical scrollbar as needed; the scrolled
    // window takes the template's box, while widgets[id] keeps the inner text view so SetText
    // reaches its buffer.
    if (c.kind == ControlKind::kReadOnlyText) {
      placed = gtk_scrolled_window_new(nullptr, nullptr);
      gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(placed), GTK_SHADOW_IN);
      gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(placed), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
      gtk_container_add(GTK_CONTAINER(placed), w);
    }
    gtk_widget_set_size_request(placed, c.width, c.height);
    gtk_fixed_put(GTK_FIXED(fixed), placed, c.x, c.y);
    if (c.id != -1) g.widgets[c.id] = w;
    // The last default button in the template gets the default; the first edit gets the focus, the
    // same edit RunForm chose for focused.
    if (c.kind == ControlKind::kDefaultButton) default_button = w;
    if (!first_edit && (c.kind == ControlKind::kEdit || c.kind == ControlKind::kPasswordEdit)) first_edit = w;
  }
  gtk_widget_show_all(g.window);
  if (default_button) gtk_widget_grab_default(default_button);
  if (first_edit) gtk_widget_grab_focus(first_edit);

  // The handler may end the form on its init event; then no main loop runs at all.
  Dispatch(form, FormEventKind::kInit, 0);
  if (!form->ended) {
    g_timeout_add(10, OnPoll, form);
    guint shots = g_timeout_add(50, OnShotPoll, form);
    gtk_main();
    // The shot poll never removes itself, so it is removed here before its form goes away.
    g_source_remove(shots);
  }
  gtk_widget_destroy(g.window);
  // Lets GTK handle at most 100 pending events left by the destruction before the record on this
  // stack is gone.
  for (int i = 0; i < 100 && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
  form->native = nullptr;
  form->backend = nullptr;
  return form->code;
}

// Packs 0x00RRGGBB words into unpadded 3-byte RGB: 0x00123456 becomes the bytes 0x12, 0x34, 0x56.
bool WritePicturePng(const std::string& path, const uint32_t* pixels, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return false;
  std::vector<guchar> rgb(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    rgb[i * 3] = static_cast<guchar>(pixels[i] >> 16);
    rgb[i * 3 + 1] = static_cast<guchar>(pixels[i] >> 8);
    rgb[i * 3 + 2] = static_cast<guchar>(pixels[i]);
  }
  GdkPixbuf* pixbuf =
      gdk_pixbuf_new_from_data(rgb.data(), GDK_COLORSPACE_RGB, FALSE, 8, width, height, width * 3, nullptr, nullptr);
  bool ok = pixbuf && gdk_pixbuf_save(pixbuf, path.c_str(), "png", nullptr, nullptr);
  if (pixbuf) g_object_unref(pixbuf);
  return ok;
}

}  // namespace deskui
