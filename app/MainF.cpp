#include "MainF.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    SetCaption(QStringLiteral("Brivane"));
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetClientSize(456, 346);
    SetPosition(TPosition::poScreenCenter);
}
