#pragma once

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Timer.h"
#include "ui/UrlLabel.h"

// The about window: a borderless panel with the title, the year and author, a Close button and
// four links. It is shown modally.
class TForm2 : public TForm {
public:
  explicit TForm2(TComponent* owner);

  TPanel* Panel1;
  TLabel* Label1;
  TLabel* Label2;
  TButton* Button1;
  TGroupBox* GroupBox1;
  TUrlLabel* UrlLabel1;
  TUrlLabel* UrlLabel2;
  TUrlLabel* UrlLabel3;
  TUrlLabel* UrlLabel4;

  void Button1Click(TObject* sender);
  void FormCreate(TObject* sender);
};

extern TForm2* Form2;
