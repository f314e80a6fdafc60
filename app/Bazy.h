#pragma once
// The online data module (a stand-in until the online service client is built).
#include <QObject>

class TFBazy : public QObject {
public:
    TFBazy() { setObjectName("FBazy"); }
};
