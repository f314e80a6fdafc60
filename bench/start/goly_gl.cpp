// The yardstick of the start-up benchmark: a bare Qt program with one maximised
// QOpenGLWidget. It prints when its first frame reached the screen and its peak memory,
// in the same "key value" lines as the game's harness, and ends.
#include <QApplication>
#include <QFile>
#include <QOpenGLWidget>
#include <QTimer>
#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication aplikacja(argc, argv);
    QOpenGLWidget okno;
    QObject::connect(&okno, &QOpenGLWidget::frameSwapped, &okno, [&okno] {
        QObject::disconnect(&okno, &QOpenGLWidget::frameSwapped, nullptr, nullptr);
        const auto teraz = std::chrono::system_clock::now().time_since_epoch();
        std::printf("drawn_ns %lld\n", static_cast<long long>(std::chrono::nanoseconds(teraz).count()));
        QFile status("/proc/self/status");
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& wiersz : status.readAll().split('\n'))
                if (wiersz.startsWith("VmHWM:"))
                    std::printf("peak_kb %s\n", wiersz.mid(6).trimmed().split(' ').value(0).constData());
        std::fflush(stdout);
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    });
    okno.showMaximized();
    return QApplication::exec();
}
