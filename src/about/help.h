#pragma once

#include "ui/Form.h"
#include "ui/Memo.h"

// The help window: the built-in help text in a read-only memo. It is shown modeless.
class TForm4 : public TForm {
public:
  explicit TForm4(TComponent* owner);

  TMemo* Memo1;

  void FormCreate(TObject* sender);
};

extern TForm4* Form4;
