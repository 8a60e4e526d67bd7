#pragma once

#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"

// The information window: four captioned boxes, two by two, each with one value. The main
// window's two views write all eight texts; the design's own texts are placeholders.
class TForm3 : public TForm {
public:
  explicit TForm3(TComponent* owner);

  TGroupBox* GroupBox1;
  TLabel* Label1;
  TGroupBox* GroupBox2;
  TLabel* Label2;
  TGroupBox* GroupBox3;
  TLabel* Label3;
  TGroupBox* GroupBox4;
  TLabel* Label4;

  // Centres the window on the screen, once.
  void FormCreate(TObject* sender);
};

extern TForm3* Form3;
