#include "about/help.h"

#include "about/HelpText.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* owner) : TForm(owner) {
  SetName("Form4");
  SetCaption("ヘルプ");
  SetBorderStyle(TBorderStyle::bsDialog);
  SetBorderIcons(biSystemMenu);
  SetClientSize(489, 331);

  Memo1 = new TMemo(this);
  Memo1->SetName("Memo1");
  Memo1->SetBounds(0, 0, 489, 331);
  Memo1->SetParent(this);
  TFont font;
  font.Height = 15;
  Memo1->SetFont(font);
  // The window's background, not the usual white of a text box: the text is only to be read.
  Memo1->SetParentColor(true);
  Memo1->SetReadOnly(true);
  Memo1->SetScrollBars(TScrollStyle::ssVertical);
  Memo1->SetWordWrap(true);
  Memo1->SetLines(HelpText());

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

void TForm4::FormCreate(TObject*) {
  CenterOnScreen();
}
