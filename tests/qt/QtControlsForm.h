/*
 * Builds a dialog with nested containers (a panel holding a page control whose two tab sheets hold
 * a group box and further controls), placing each one through Place and wiring the notify events
 * of most of them so each firing appends the control's name to Events. QtControlsFixture creates a
 * TTestForm main window and this form through the application, makes the peers of both before
 * either one shows, routes the desktop to a RecordingSink, and clears Events so a test sees only
 * what its own actions caused. Drain returns what reached the sink, passing the main window's
 * Button1 to DrainEvents.
 */
#pragma once

// A dialog on the Qt desktop with one control of every kind the windowing layer has, built the
// way the program's dialogs build theirs, with handlers that record what reached them.

#include "QtFixture.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/RadioButton.h"
#include "ui/RadioGroup.h"
#include "ui/TrackBar.h"
#include "ui/UpDown.h"

class TControlsForm : public TForm {
public:
  TPanel* Panel1;
  TPageControl* PageControl1;
  TTabSheet *TabSheet1, *TabSheet2;
  TGroupBox* GroupBox1;
  TTrackBar* TrackBar1;
  TEditRight* Edit1;
  TUpDown* UpDown1;
  TEdit* Edit2;
  TCheckBox* CheckBox1;
  TCheckBox95* CheckBox2;
  TRadioButton *RadioButton1, *RadioButton2;
  TRadioButton95* RadioButton3;
  TRadioGroup* RadioGroup1;
  TComboBox* ComboBox1;
  TMemo* Memo1;
  TLabel* Label1;
  TButton *OkButton, *CancelButton;

  // Control names in the order their handlers fired; the up-down adds its own name because its
  // OnClick has a different signature from the other handlers.
  std::vector<std::string> Events;

  explicit TControlsForm(TComponent* owner) : TForm(owner) {
    SetName("ControlsForm");
    SetCaption("Controls");
    SetBorderStyle(TBorderStyle::bsDialog);
    SetBorderIcons(biSystemMenu);
    TControl::SetBounds(100, 80, 460, 330);

    Panel1 = Place(new TPanel(this), this, "Panel1", 0, 0, 460, 290);
    Panel1->SetBevelOuter(TBevelCut::bvLowered);
    PageControl1 = Place(new TPageControl(this), Panel1, "PageControl1", 4, 4, 300, 280);
    // Sheet attaches each sheet to PageControl1, so the page control has to be placed before these
    // calls.
    TabSheet1 = Sheet("TabSheet1", "First");
    TabSheet2 = Sheet("TabSheet2", "Second");
    GroupBox1 = Place(new TGroupBox(this), TabSheet1, "GroupBox1", 4, 4, 280, 120);
    GroupBox1->SetCaption("Group");
    TrackBar1 = Place(new TTrackBar(this), GroupBox1, "TrackBar1", 8, 20, 200, 30);
    TrackBar1->SetMax(20);
    Edit1 = Place(new TEditRight(this), GroupBox1, "Edit1", 8, 60, 60, 21);
    UpDown1 = Place(new TUpDown(this), GroupBox1, "UpDown1", 68, 60, 16, 21);
    // The up-down is tied to Edit1 with a range up to 10 and starts at position 5.
    UpDown1->SetAssociate(Edit1);
    UpDown1->SetMax(10);
    UpDown1->SetPosition(5);
    Edit2 = Place(new TEdit(this), GroupBox1, "Edit2", 100, 60, 120, 21);
    CheckBox1 = Place(new TCheckBox(this), TabSheet1, "CheckBox1", 4, 130, 120, 20);
    CheckBox1->SetCaption("Check");
    CheckBox2 = Place(new TCheckBox95(this), TabSheet1, "CheckBox2", 130, 130, 80, 24);
    CheckBox2->SetCaption("Push");
    RadioButton1 = Place(new TRadioButton(this), TabSheet1, "RadioButton1", 4, 160, 80, 20);
    RadioButton1->SetCaption("One");
    RadioButton2 = Place(new TRadioButton(this), TabSheet1, "RadioButton2", 90, 160, 80, 20);
    RadioButton2->SetCaption("Two");
    RadioButton3 = Place(new TRadioButton95(this), TabSheet1, "RadioButton3", 180, 160, 80, 24);
    RadioButton3->SetCaption("Three");
    RadioGroup1 = Place(new TRadioGroup(this), TabSheet2, "RadioGroup1", 4, 4, 200, 100);
    RadioGroup1->SetItems({"Red", "Green", "Blue"});
    ComboBox1 = Place(new TComboBox(this), TabSheet2, "ComboBox1", 4, 110, 150, 22);
    ComboBox1->SetItems({"Small", "Large"});
    Memo1 = Place(new TMemo(this), Panel1, "Memo1", 310, 4, 140, 200);
    Memo1->SetReadOnly(true);
    Memo1->SetScrollBars(TScrollStyle::ssVertical);
    Label1 = Place(new TLabel(this), Panel1, "Label1", 310, 210, 0, 0);
    Label1->SetCaption("Label");
    OkButton = Place(new TButton(this), this, "OkButton", 290, 298, 75, 25);
    OkButton->SetCaption("OK");
    // These modal results are what ShowModal returns when OK or Cancel closes the dialog; Default
    // and Cancel also tie them to the Enter and Escape keys.
    OkButton->SetDefault(true);
    OkButton->SetModalResult(mrOk);
    CancelButton = Place(new TButton(this), this, "CancelButton", 374, 298, 75, 25);
    CancelButton->SetCaption("Cancel");
    CancelButton->SetCancel(true);
    CancelButton->SetModalResult(mrCancel);

    Record(*TrackBar1, TrackBar1->OnChange);
    Record(*Edit1, Edit1->OnChange);
    Record(*Edit2, Edit2->OnChange);
    Record(*CheckBox1, CheckBox1->OnClick);
    Record(*CheckBox2, CheckBox2->OnClick);
    Record(*RadioButton1, RadioButton1->OnClick);
    Record(*RadioButton2, RadioButton2->OnClick);
    Record(*RadioButton3, RadioButton3->OnClick);
    Record(*RadioGroup1, RadioGroup1->OnClick);
    Record(*ComboBox1, ComboBox1->OnChange);
    Record(*PageControl1, PageControl1->OnChange);
    Record(*OkButton, OkButton->OnClick);
    Record(*CancelButton, CancelButton->OnClick);
    UpDown1->OnClick = [this](TObject*, TUpDown::TUDBtnType) { Events.push_back("UpDown1"); };
  }

private:
  // Sets the name, the parent and then the bounds, and returns the pointer with its own type so
  // the caller keeps the derived class.
  template <class T>
  T* Place(T* control, TControl* parent, const char* name, int left, int top, int width,
           int height) {
    control->SetName(name);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
  }

  // The sheet is owned by the form and joins PageControl1 in the order the calls are made, so
  // TabSheet1 is the first tab.
  TTabSheet* Sheet(const char* name, const char* caption) {
    auto* sheet = new TTabSheet(this);
    sheet->SetName(name);
    sheet->SetCaption(caption);
    sheet->SetPageControl(PageControl1);
    return sheet;
  }

  // The handler is assigned into the control's event, replacing any handler already there. It
  // captures the control by reference and reads its name only when the event fires, so the control
  // has to outlive the handler, which holds here because the form owns both.
  void Record(TControl& control, TNotifyEvent& event) {
    event = [this, &control](TObject*) { Events.push_back(control.Name()); };
  }
};

class QtControlsFixture : public ::testing::Test {
protected:
  void SetUp() override {
    app.CreateForm(main);
    app.CreateForm(form);
    // The tests reach the widgets before the windows show: their peers are made now, as when
    // a window's handle is asked for.
    main->CreatePeers();
    form->CreatePeers();
    desktop.SetSink(&sink);
    // Drops any entries added while the forms were built and their peers made.
    form->Events.clear();
  }

  template <class W> W* WidgetOf(const TControl& control) {
    // The result is null when the widget is missing or is not a W, because qobject_cast returns
    // null on a mismatch.
    return qobject_cast<W*>(desktop.WidgetOf(control));
  }

  // Everything that reached the sink from what has happened so far.
  std::vector<std::string> Drain() { return DrainEvents(desktop, sink, *main->Button1); }

  // Members are constructed in declaration order: the application takes the desktop and the sink
  // takes the application, so this order has to be kept.
  QtDesktop desktop;
  TApplication app{desktop};
  RecordingSink sink{app};
  // Both pointers are null until SetUp, where CreateForm sets them.
  TTestForm* main = nullptr;
  TControlsForm* form = nullptr;
};
