/*
 * Builds the about window in code rather than from a stored form. A raised, bevelled panel fills
 * the client area and holds a title label, a second label, a Close button and a group box with
 * four link labels. Every control is made by the same placement helper, so the form owns it while
 * the panel or group box decides where it is drawn. The constructor only lays things out and wires
 * the handlers. FormCreate then fits the window to the panel and centres it, and the button closes
 * it.
 */
#include "about/info.h"

TForm2* Form2 = nullptr;

namespace {

// Ownership goes to the form, which frees the control, while parent, the panel or the group box,
// holds it on screen. Name and bounds are set before the parent, the same way for every control
// here.
template <typename T>
T* Place(TForm2* form, TControl* parent, const std::string& name, int left, int top, int width,
         int height) {
  T* control = new T(form);
  control->SetName(name);
  control->SetBounds(left, top, width, height);
  control->SetParent(parent);
  return control;
}

// An italic font of the given height, underlined on request. Every label but the title, the button
// and the group box take their font from here, so only height and underline differ among them.
TFont Gothic(int height, bool underline) {
  TFont font;
  font.Height = height;
  font.Italic = true;
  font.Underline = underline;
  return font;
}

TUrlLabel* Link(TForm2* form, TControl* parent, const std::string& name, int left, int top,
                int width, const std::string& caption, const std::string& url) {
  // Sized to its text, like every label here, so the installed font never clips it.
  auto* link = Place<TUrlLabel>(form, parent, name, left, top, width, 20);
  // Links differ from the other labels only in height 20, underline and blue.
  TFont font = Gothic(20, true);
  font.Color = clBlue;
  link->SetFont(font);
  link->SetCaption(caption);
  link->SetURL(url);
  return link;
}

} // namespace

TForm2::TForm2(TComponent* owner) : TForm(owner) {
  SetName("Form2");
  SetCaption("このプログラムについて");
  SetBorderStyle(TBorderStyle::bsNone);
  // The stored size; creation gives the window the panel's size.
  SetClientSize(427, 251);

  Panel1 = Place<TPanel>(this, this, "Panel1", 0, 0, 425, 249);
  Panel1->SetBevelOuter(TBevelCut::bvRaised);
  Panel1->SetBevelWidth(5);

  Label1 = Place<TLabel>(this, Panel1, "Label1", 8, 8, 409, 33);
  TFont title;
  title.Name = "ＭＳ Ｐ明朝";
  title.Height = 33;
  title.Bold = true;
  title.Italic = true;
  Label1->SetFont(title);
  Label1->SetCaption("Velmora Ver0.11");

  Label2 = Place<TLabel>(this, Panel1, "Label2", 176, 56, 241, 27);
  Label2->SetFont(Gothic(27, false));
  Label2->SetCaption("2026  N.Hoshizora");

  Button1 = Place<TButton>(this, Panel1, "Button1", 8, 56, 161, 25);
  Button1->SetFont(Gothic(20, false));
  Button1->SetCaption("Close");
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };

  GroupBox1 = Place<TGroupBox>(this, Panel1, "GroupBox1", 56, 96, 305, 137);
  GroupBox1->SetFont(Gothic(20, true));
  GroupBox1->SetCaption("Internet Address (Click and Link!!) ");

  UrlLabel1 = Link(this, GroupBox1, "UrlLabel1", 8, 32, 155, "Private HomePage",
                   "http://www.example.org/~hoshizora/");
  UrlLabel2 = Link(this, GroupBox1, "UrlLabel2", 80, 56, 137, "Private MailBox ",
                   "mailto:hoshizora@example.org");
  UrlLabel3 = Link(this, GroupBox1, "UrlLabel3", 8, 88, 180, "HomePage at School ",
                   "http://www.example.com/students/hoshizora/");
  UrlLabel4 = Link(this, GroupBox1, "UrlLabel4", 80, 112, 156, "MailBox at School ",
                   "mailto:hoshizora@students.example.com");

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

void TForm2::FormCreate(TObject*) {
  // Without a frame the window is then exactly the panel.
  SetWidth(Panel1->Width());
  SetHeight(Panel1->Height());
  // Centring comes after the resize, so the 425 x 249 panel is centred and not the stored 427 x
  // 251 client size.
  CenterOnScreen();
}

// With bsNone the window has no title bar, so this button is the window's own way to close.
void TForm2::Button1Click(TObject*) {
  Close();
}
