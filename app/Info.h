#pragma once
// The information window, a top-level window of its own (a stand-in until it is built).
#include <QWidget>

class TFInfo : public QWidget {
public:
    TFInfo() { setObjectName("FInfo"); }
};
