#pragma once
// The chat window, a top-level window of its own (a stand-in until the chat is built).
#include <QWidget>

class TFOknoChat : public QWidget {
public:
    TFOknoChat() { setObjectName("FOknoChat"); }
};
