#pragma once
// The help window, a top-level window of its own (a stand-in until it is built).
#include <QWidget>

class TFOknoHelp : public QWidget {
public:
    TFOknoHelp() { setObjectName("FOknoHelp"); }
};
