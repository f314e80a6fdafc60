#pragma once
// A button made of a picture from the store. Its object name is the control's name, so
// shared hover handlers can tell buttons apart. The picture is drawn at the control's size.
#include <QLabel>
#include <QString>

class PictureButton : public QLabel {
    Q_OBJECT
public:
    PictureButton(const QString& nazwa, QWidget* rodzic);
    // A button of a skinned screen at its place; it never takes the keyboard focus (the
    // screens walk their buttons with the keys themselves).
    PictureButton(const QString& nazwa, const QRect& miejsce, QWidget* rodzic);

    // Shows the store's picture of this name.
    void UstawObraz(const QString& nazwaObrazu);
    const QString& NazwaObrazu() const { return nazwaObrazu_; }

signals:
    void clicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QString nazwaObrazu_;
    bool wcisniety_ = false;
};
