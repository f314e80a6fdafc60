#pragma once
// What the front-end screen tests share: a chosen profile and a key press.
#include <string>

class QWidget;

// Makes the profile (unless the name is empty) and chooses it in the settings file.
void WybierzProfil(const std::string& nazwa);
// One key press sent to the widget.
void Klawisz(QWidget* w, int klawisz);
