#pragma once
// What the front-end tests share: a fresh data folder per test, so nothing touches the
// real one, and small file helpers.
#include <QTemporaryDir>
#include <filesystem>
#include <string>

// Points XDG_DATA_HOME and HOME at a new temporary folder for the test's life.
class KTymczasoweDane {
public:
    KTymczasoweDane();
    ~KTymczasoweDane();
    std::filesystem::path Folder() const { return folder_.path().toStdString(); }
    std::filesystem::path Xdg() const { return Folder() / "xdg"; }

private:
    QTemporaryDir folder_;
    QByteArray poprzedniXdg_;
    QByteArray poprzedniHome_;
};

std::string CzytajPlik(const std::filesystem::path& plik);
void ZapiszPlik(const std::filesystem::path& plik, const std::string& tresc);
