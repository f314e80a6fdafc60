#pragma once
// The progress window, shown without blocking while a long step runs.
#include <QProgressBar>

#include "OknoSkorki.h"
#include "PictureButton.h"

class TFModalOknoProgress : public OknoSkorki {
  Q_OBJECT
 public:
  explicit TFModalOknoProgress(QWidget* wlasciciel = nullptr);

  // option 1 shows Cancel, any other hides it; style 0 a normal bar, 1 a running bar,
  // any other leaves the bar as it is.
  void Inicjuj(int opcja, const QString& opis, int styl);

  QLabel* lOpis;
  QLabel* lTresc;
  QProgressBar* pbProgress;
  PictureButton* pAnuluj;  // hover only, no action

 protected:
  void showEvent(QShowEvent* e) override;
};
