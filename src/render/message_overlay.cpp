#include "engine/form_vorn.h"

void FormVorn::ShowMessage(const QString &, std::int16_t) {}
void FormVorn::LayoutMessage() {}
void FormVorn::ClearMessageText() { LabelMessage->setText(QString()); }
